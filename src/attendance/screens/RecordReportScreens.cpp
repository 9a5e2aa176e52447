#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/frmempdiscmain.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- frmreportofdesipline ----

frmreportofdesipline::frmreportofdesipline(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Search For Employee's Record"_s);
    setEnterSendsTab(false);
    EmployeeCriteriaControls::Captions captions;
    captions.province = u"P&rovince"_s;
    employee = std::make_unique<EmployeeCriteriaControls>(this, captions);
    chkRecordDate = checkBox(this, "chkRecordDate", u"Emp Record  &Date"_s);
    dtp1 = named(new DatePicker(this), "dtp1");
    dtp2 = named(new DatePicker(this), "dtp2");
    chkActionDate = checkBox(this, "chkActionDate", u"&Action Date"_s);
    dtpaction1 = named(new DatePicker(this), "dtpaction1");
    dtpaction2 = named(new DatePicker(this), "dtpaction2");
    chkRecordCode = checkBox(this, "chkRecordCode", u"Emp Record &code"_s);
    cmbreason = combo(this, "cmbreason", false);
    chkRecordType = checkBox(this, "chkRecordType", u"Employee's Record"_s);
    cmbdisctype = combo(this, "cmbdisctype", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    for (DatePicker *d : {dtp1, dtp2, dtpaction1, dtpaction2})
        d->setValue(clock().today());

    CriteriaRows rows(this);
    employee->addNameRows(rows);
    rows.range(chkRecordDate, dtp1, dtp2);
    rows.range(chkActionDate, dtpaction1, dtpaction2);
    rows.single(chkRecordCode, cmbreason);
    rows.single(chkRecordType, cmbdisctype);
    employee->addPlaceRows(rows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Employee's Record Report"_s, this));
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        employee->fill();
        FormHelpers::FillTwoLists(db(), u"tblDiscCode"_s, cmbreason, u"dc_Reason"_s, u"dc_ID"_s);
        FormHelpers::FillTwoLists(db(), u"tblDiscType"_s, cmbdisctype, u"dt_DiscType"_s, u"dt_ID"_s);
        cmbreason->setCurrentIndex(-1);
        cmbdisctype->setCurrentIndex(-1);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

AttendanceReports::RecordRequest frmreportofdesipline::request() const
{
    AttendanceReports::RecordRequest r;
    r.employee = employee->criteria();
    r.byDate = chkRecordDate->isChecked();
    r.dateFrom = dtp1->value();
    r.dateTo = dtp2->value();
    r.byActionDate = chkActionDate->isChecked();
    r.actionFrom = dtpaction1->value();
    r.actionTo = dtpaction2->value();
    r.byRecordCode = chkRecordCode->isChecked();
    r.recordCodeId = FormHelpers::SelectedId(cmbreason);
    r.byRecordType = chkRecordType->isChecked();
    r.recordTypeId = FormHelpers::SelectedId(cmbdisctype);
    return r;
}

void frmreportofdesipline::search()
{
    const AttendanceReports::Result result = AttendanceReports::searchRecords(db(), prompter(), request());
    if (result.refused) {
        if (result.focus == AttendanceReports::Focus::Reason)
            cmbreason->setFocus();
        else if (result.focus == AttendanceReports::Focus::RecordType)
            cmbdisctype->setFocus();
        else if (QWidget *box = employee->control(result.focus))
            box->setFocus();
        return;
    }
    // Nothing found: no message, and the list is left as it is.
    if (!result.found())
        return;
    QPointer<frmreportofdesipline> criteria(this);
    Database *database = &db();
    host().show<frmreportgridofdisc>()->showSearch(
        [criteria, database, asSearched = request()](Prompter &quiet) {
            return AttendanceReports::searchRecords(*database, quiet,
                                                    criteria ? criteria->request() : asSearched);
        },
        result);
}

// ---- frmreportgridofdisc ----

frmreportgridofdisc::frmreportgridofdisc(ScreenHost &host)
    : AttendanceResultScreen(host, u"Employee's Record Report"_s, "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmdModify = actionButton("cmdModify", u"&Modify"_s, [this] { modify(); });
    // Records are never deleted from the list.
    cmdDelete = actionButton("cmdDelete", u"&Delete"_s, [] {});
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmreportgridofdisc"_s), this);
    layout()->addWidget(shortcuts);
    allowChanges({cmdModify, cmdDelete});
    enterRuns(cmdModify);
}

void frmreportgridofdisc::activated()
{
    allowChanges({cmdModify, cmdDelete});
    shortcuts->refreshEnabled();
    AttendanceResultScreen::activated();
}

void frmreportgridofdisc::modify()
{
    // The record of the current row, by its own number: never another record of the employee.
    const int row = MSHFlexGrid1->row();
    if (row < 1 || MSHFlexGrid1->text(row, 1).trimmed().isEmpty())
        return;
    if (const int recordId = currentRecord(); recordId > 0)
        host().show<frmempdiscmain>()->openRecord(recordId);
}
