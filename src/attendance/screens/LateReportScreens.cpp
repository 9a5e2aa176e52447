#include "attendance/LateEntries.h"
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/LateScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using AttendanceReports::Focus;

// ---- frmreportoflate ----

frmreportoflate::frmreportoflate(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Report of Late Employee"_s);
    employee = std::make_unique<EmployeeCriteriaControls>(this, EmployeeCriteriaControls::Captions {});
    chkDate = checkBox(this, "chkDate", u"&Date"_s);
    dtp1 = named(new DatePicker(this), "dtp1");
    dtp2 = named(new DatePicker(this), "dtp2");
    chkTime = checkBox(this, "chkTime", u"&Time"_s);
    dtptime1 = named(new QTimeEdit(this), "dtptime1");
    dtptime2 = named(new QTimeEdit(this), "dtptime2");
    chkReason = checkBox(this, "chkReason", u"Reason"_s);
    cmbreason = combo(this, "cmbreason", false);
    chkRemark = checkBox(this, "chkRemark", u"Remark"_s);
    txtremark = named(new QLineEdit(this), "txtremark");
    chkShiftID = checkBox(this, "chkShiftID", u"S&hiftID"_s);
    cmbshiftid = combo(this, "cmbshiftid", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    for (QTimeEdit *t : {dtptime1, dtptime2})
        t->setDisplayFormat(u"HH:mm"_s);
    for (DatePicker *d : {dtp1, dtp2})
        d->setValue(clock().today());

    CriteriaRows rows(this);
    employee->addNameRows(rows);
    rows.range(chkDate, dtp1, dtp2);
    rows.range(chkTime, dtptime1, dtptime2);
    rows.single(chkReason, cmbreason);
    rows.single(chkRemark, txtremark);
    rows.single(chkShiftID, cmbshiftid);
    employee->addPlaceRows(rows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Late Employee's Report"_s, this));
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        employee->fill();
        FormHelpers::FillTwoLists(db(), u"tblltreason"_s, cmbreason, u"ltr_reason"_s, u"ltr_id"_s);
        FormHelpers::FillListDistinct(db(), u"tbllateemp"_s, cmbshiftid, u"lt_ShiftID"_s);
        cmbreason->setCurrentIndex(-1);
        cmbshiftid->setCurrentIndex(-1);
        FormHelpers::AutoCompleteColumn(txtremark, db(), u"lt_remark"_s, u"tbllateemp"_s);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

AttendanceReports::LateRequest frmreportoflate::request() const
{
    AttendanceReports::LateRequest r;
    r.employee = employee->criteria();
    r.byDate = chkDate->isChecked();
    r.dateFrom = dtp1->value();
    r.dateTo = dtp2->value();
    r.byTime = chkTime->isChecked();
    r.timeFrom = dtptime1->time();
    r.timeTo = dtptime2->time();
    r.byReason = chkReason->isChecked();
    r.reasonId = FormHelpers::SelectedId(cmbreason);
    r.byRemark = chkRemark->isChecked();
    r.remark = txtremark->text();
    r.byShift = chkShiftID->isChecked();
    r.shift = chosenText(cmbshiftid);
    return r;
}

void frmreportoflate::search()
{
    const AttendanceReports::Result result = AttendanceReports::searchLate(db(), prompter(), request());
    if (result.refused) {
        QWidget *box = employee->control(result.focus);
        if (result.focus == Focus::Dates)
            box = dtp1;
        else if (result.focus == Focus::Reason)
            box = cmbreason;
        else if (result.focus == Focus::Shift)
            box = cmbshiftid;
        if (box)
            box->setFocus();
        return;
    }
    if (!result.found()) {
        if (auto *open = host().find<frmgridoflate>())
            open->showResult(result);
        return;
    }
    QPointer<frmreportoflate> criteria(this);
    Database *database = &db();
    auto *list = host().show<frmgridoflate>();
    list->showSearch(
        [criteria, database, asSearched = request()](Prompter &quiet) {
            return AttendanceReports::searchLate(*database, quiet,
                                                 criteria ? criteria->request() : asSearched);
        },
        result);
    list->M->setCurrent(1, 0);
}

// ---- frmgridoflate ----

frmgridoflate::frmgridoflate(ScreenHost &host)
    : AttendanceResultScreen(host, u"Report of Late Employees"_s, "M")
{
    setEscPrompt(u"Do you want to EXIT?????"_s);
    M = resultGrid();
    cmdModify = actionButton("cmdModify", u"&Modify"_s, [this] { modify(); });
    cmdDelete = actionButton("cmdDelete", u"&Delete"_s, [this] { deleteSelected(); });
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    allowChanges({cmdModify, cmdDelete});
    doubleClickRuns(cmdModify);
    enterRuns(cmdModify);
}

void frmgridoflate::activated()
{
    allowChanges({cmdModify, cmdDelete});
    AttendanceResultScreen::activated();
}

void frmgridoflate::modify()
{
    const int row = M->row();
    if (row < 1 || M->text(row, M->col()).trimmed().isEmpty())
        return;
    if (const int lateId = currentRecord(); lateId > 0)
        host().show<frmmodifylateemp>()->openLate(lateId);
}

void frmgridoflate::deleteSelected()
{
    if (LateEntries::remove(db(), prompter(), selectedRecords()) > 0)
        refresh();
}
