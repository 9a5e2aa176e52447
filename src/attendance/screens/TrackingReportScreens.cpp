/*
 * Builds the tracking search screen and its result list. frmreportofabsent turns the employee
 * criteria, plus its own rows for tracking date, hour and description, into a TrackingRequest and
 * runs AttendanceReports::searchTracking. A refusal focuses the employee box the result names. A
 * hit opens frmreportgridofabsent with a repeatable search, the first result and the data version
 * read beforehand. A miss only updates a list that is already open. The list opens an entry in
 * frmempabsencemain or deletes the selected entries through TrackingEntries.
 */
#include "attendance/TrackingEntries.h"
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/frmempabsencemain.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"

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
    setWindowTitle(tr("Tracking Report"));
    // Every employee row keeps its default caption.
    employee = std::make_unique<EmployeeCriteriaControls>(this, EmployeeCriteriaControls::Captions {});
    using C = CriteriaForm;
    // These control names are the keys request() reads back through own.
    own = &employee->addOwnRows({C::dateRange("chkTrackingDate", tr("Tr&acking Date "), "dtp1", "dtp2"),
                                 C::timeRange("chkHour", tr("&Hour"), "dtphour1", "dtphour2"),
                                 // descriptions; each entry's data is its code
                                 C::codeList("chkDescription", tr("Tracking Desc&rip"), "cmbabdescription",
                                             u"tblAbsentCode"_s, u"abco_AbDescription"_s, u"abco_AbCode"_s)});
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // The date boxes start at today's date, taken from the screen's clock.
    own->setDates(clock().today());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(employee->layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] { employee->fill(); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

AttendanceReports::TrackingRequest frmreportofabsent::request() const
{
    AttendanceReports::TrackingRequest r;
    r.employee = employee->criteria();
    // Each range is read even when its row is unticked; the by... flags decide whether it counts.
    r.byDate = own->ticked("chkTrackingDate");
    r.dateFrom = own->date("dtp1");
    r.dateTo = own->date("dtp2");
    r.byHour = own->ticked("chkHour");
    r.hourFrom = own->time("dtphour1");
    r.hourTo = own->time("dtphour2");
    r.byDescription = own->ticked("chkDescription");
    // The description list's data is the tracking code, so id() yields the code itself.
    r.code = own->id("cmbabdescription");
    return r;
}

void frmreportofabsent::search()
{
    const quint64 seen = db().dataVersion();
    const AttendanceReports::Result result = AttendanceReports::searchTracking(db(), prompter(), request());
    // Every refusal focus is looked up among the employee controls only. When it names no box
    // there, the focus stays where it is.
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
    // A repeat asks this screen for its current request while it is still open, and otherwise uses
    // the request as searched now.
    QPointer<frmreportofabsent> criteria(this);
    // The database is captured by address so a repeat needs nothing from this screen.
    Database *database = &db();
    auto search = repeatableSearch([criteria, asSearched = request()] { return criteria ? criteria->request() : asSearched; },
                                   [database](Prompter &quiet, const auto &r) {
                                       return AttendanceReports::searchTracking(*database, quiet, r);
                                   });
    // The list receives the repeatable search, the first result and the version read before it.
    host().showWith<frmreportgridofabsent>([&](auto *grid) { grid->showSearch(std::move(search), result, seen); });
}

// ---- frmreportgridofabsent ----

frmreportgridofabsent::frmreportgridofabsent(ScreenHost &host)
    : AttendanceResultScreen(host, tr("Tracking Report"), "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmdModify = actionButton("cmdModify", tr("&Modify"), [this] { modify(); });
    cmdDelete = actionButton("cmdDelete", tr("&Delete"), [this] { deleteSelected(); });
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    allowChanges({cmdModify, cmdDelete});
    // Double-click and Enter both lead to modify().
    doubleClickRuns(cmdModify);
    enterRuns(cmdModify);
}

void frmreportgridofabsent::modify()
{
    // A current row without an entry number gives 0 or less, and nothing opens. openEntry's result
    // is ignored.
    const int entryId = currentRecord();
    if (entryId > 0)
        host().show<frmempabsencemain>()->openEntry(entryId);
}

void frmreportgridofabsent::deleteSelected()
{
    // Deleted at once, without a question; told only when an entry went.
    if (TrackingEntries::remove(db(), selectedRecords()) == 0)
        return;
    prompter().message(tr("Record Deleted"));
    // The list is refreshed only after a deletion that removed an entry.
    refresh();
}
