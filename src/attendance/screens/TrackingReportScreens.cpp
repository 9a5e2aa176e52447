#include "attendance/TrackingEntries.h"
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/frmempabsencemain.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- frmreportofabsent ----

frmreportofabsent::frmreportofabsent(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Tracking Report"_s);
    employee = std::make_unique<EmployeeCriteriaControls>(this, EmployeeCriteriaControls::Captions {});
    chkTrackingDate = checkBox(this, "chkTrackingDate", u"Tr&acking Date "_s);
    dtp1 = named(new DatePicker(this), "dtp1");
    dtp2 = named(new DatePicker(this), "dtp2");
    chkHour = checkBox(this, "chkHour", u"&Hour"_s);
    dtphour1 = named(new QTimeEdit(this), "dtphour1");
    dtphour2 = named(new QTimeEdit(this), "dtphour2");
    chkDescription = checkBox(this, "chkDescription", u"Tracking Desc&rip"_s);
    cmbabdescription = combo(this, "cmbabdescription", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    for (QTimeEdit *t : {dtphour1, dtphour2})
        t->setDisplayFormat(u"HH:mm"_s);
    for (DatePicker *d : {dtp1, dtp2})
        d->setValue(clock().today());

    CriteriaRows rows(this);
    employee->addNameRows(rows);
    rows.range(chkTrackingDate, dtp1, dtp2);
    rows.range(chkHour, dtphour1, dtphour2);
    rows.single(chkDescription, cmbabdescription);
    employee->addPlaceRows(rows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        employee->fill();
        FormHelpers::FillTwoLists(db(), u"tblAbsentCode"_s, cmbabdescription, u"abco_AbDescription"_s,
                                  u"abco_AbCode"_s);
        cmbabdescription->setCurrentIndex(-1);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

AttendanceReports::TrackingRequest frmreportofabsent::request() const
{
    AttendanceReports::TrackingRequest r;
    r.employee = employee->criteria();
    r.byDate = chkTrackingDate->isChecked();
    r.dateFrom = dtp1->value();
    r.dateTo = dtp2->value();
    r.byHour = chkHour->isChecked();
    r.hourFrom = dtphour1->time();
    r.hourTo = dtphour2->time();
    r.byDescription = chkDescription->isChecked();
    r.code = FormHelpers::SelectedId(cmbabdescription);
    return r;
}

void frmreportofabsent::search()
{
    const AttendanceReports::Result result = AttendanceReports::searchTracking(db(), prompter(), request());
    if (result.refused) {
        if (QWidget *box = employee->control(result.focus))
            box->setFocus();
        return;
    }
    if (!result.found()) {
        // An open list shows that nothing matches any more.
        if (auto *open = host().find<frmreportgridofabsent>())
            open->showResult(result);
        return;
    }
    QPointer<frmreportofabsent> criteria(this);
    Database *database = &db();
    host().show<frmreportgridofabsent>()->showSearch(
        [criteria, database, asSearched = request()](Prompter &quiet) {
            return AttendanceReports::searchTracking(*database, quiet,
                                                     criteria ? criteria->request() : asSearched);
        },
        result);
}

// ---- frmreportgridofabsent ----

frmreportgridofabsent::frmreportgridofabsent(ScreenHost &host)
    : AttendanceResultScreen(host, u"Tracking Report"_s, "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmdModify = actionButton("cmdModify", u"&Modify"_s, [this] { modify(); });
    cmdDelete = actionButton("cmdDelete", u"&Delete"_s, [this] { deleteSelected(); });
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    allowChanges({cmdModify, cmdDelete});
    doubleClickRuns(cmdModify);
    enterRuns(cmdModify);
}

void frmreportgridofabsent::modify()
{
    const int entryId = currentRecord();
    if (entryId > 0)
        host().show<frmempabsencemain>()->openEntry(entryId);
}

void frmreportgridofabsent::deleteSelected()
{
    // Deleted at once, without a question; told only when an entry went.
    if (TrackingEntries::remove(db(), selectedRecords()) == 0)
        return;
    prompter().message(u"Record Deleted"_s);
    refresh();
}
