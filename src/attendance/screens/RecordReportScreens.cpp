/*
 * Builds the employee-record search screen and the result list it opens. frmreportofdesipline
 * combines the shared employee criteria with its own rows for record date, action date, record
 * code and record type into a RecordRequest, then runs AttendanceReports::searchRecords. When the
 * search is refused, the focus moves to the box the result names. When records are found,
 * frmreportgridofdisc receives a repeatable search, the first result and the data version read
 * before the search. The list opens the current record in frmempdiscmain for changes, and its
 * Delete button does nothing.
 */
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/frmempdiscmain.h"
#include "kits/EmployeeShortcutPanel.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"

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
    setWindowTitle(tr("Search For Employee's Record"));
    setEnterSendsTab(false);
    EmployeeCriteriaControls::Captions captions;
    // Province is the only caption set here, so the other employee rows keep the defaults of
    // Captions.
    captions.province = tr("P&rovince");
    employee = std::make_unique<EmployeeCriteriaControls>(this, captions);
    using C = CriteriaForm;
    // The control names given here ("dtp1", "cmbreason" and the rest) are the keys that request()
    // and search() later pass to own to read or focus each box.
    own =
        &employee->addOwnRows({C::dateRange("chkRecordDate", tr("Emp Record  &Date"), "dtp1", "dtp2"),
                               C::dateRange("chkActionDate", tr("&Action Date"), "dtpaction1", "dtpaction2"),
                               C::codeList("chkRecordCode", tr("Emp Record &code"), "cmbreason",
                                           u"tblDiscCode"_s, u"dc_Reason"_s, u"dc_ID"_s),
                               C::codeList("chkRecordType", tr("Employee's Record"), "cmbdisctype",
                                           u"tblDiscType"_s, u"dt_DiscType"_s, u"dt_ID"_s)});
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // The date boxes start at today's date, taken from the screen's clock.
    own->setDates(clock().today());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Employee's Record Report"), this));
    layout->addLayout(employee->layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // The employee lists are filled inside guarded, as is each search the button starts.
    guarded([this] { employee->fill(); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Every box is read whether or not its row is ticked. The by... flags carry the ticks alongside
// the values.
AttendanceReports::RecordRequest frmreportofdesipline::request() const
{
    AttendanceReports::RecordRequest r;
    r.employee = employee->criteria();
    r.byDate = own->ticked("chkRecordDate");
    r.dateFrom = own->date("dtp1");
    r.dateTo = own->date("dtp2");
    r.byActionDate = own->ticked("chkActionDate");
    r.actionFrom = own->date("dtpaction1");
    r.actionTo = own->date("dtpaction2");
    r.byRecordCode = own->ticked("chkRecordCode");
    r.recordCodeId = own->id("cmbreason");
    r.byRecordType = own->ticked("chkRecordType");
    r.recordTypeId = own->id("cmbdisctype");
    return r;
}

void frmreportofdesipline::search()
{
    // The version is read before the search and handed to the list with the result.
    const quint64 seen = db().dataVersion();
    const AttendanceReports::Result result = AttendanceReports::searchRecords(db(), prompter(), request());
    if (result.refused) {
        // Record code and record type are this screen's own rows, so their focus is set here. Any
        // other field is looked up among the employee controls, and when none matches, the focus
        // stays where it is.
        if (result.focus == AttendanceReports::Focus::Reason)
            own->focus("cmbreason");
        else if (result.focus == AttendanceReports::Focus::RecordType)
            own->focus("cmbdisctype");
        else if (QWidget *box = employee->control(result.focus))
            box->setFocus();
        return;
    }
    // Nothing found: no message, and the list is left as it is.
    if (!result.found())
        return;
    // A repeat takes its request from this screen while it is still open, because the QPointer
    // turns null once the screen is destroyed. Otherwise it uses a copy of the request as searched
    // now.
    QPointer<frmreportofdesipline> criteria(this);
    // The database is captured by address, not through this, so a repeat still works after the
    // screen is gone.
    Database *database = &db();
    auto search = repeatableSearch([criteria, asSearched = request()] { return criteria ? criteria->request() : asSearched; },
                                   [database](Prompter &quiet, const auto &r) {
                                       // Repeats report through the Prompter the list hands in,
                                       // not through this screen's.
                                       return AttendanceReports::searchRecords(*database, quiet, r);
                                   });
    host().showWith<frmreportgridofdisc>([&](auto *grid) { grid->showSearch(std::move(search), result, seen); });
}

// ---- frmreportgridofdisc ----

frmreportgridofdisc::frmreportgridofdisc(ScreenHost &host)
    : AttendanceResultScreen(host, tr("Employee's Record Report"), "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmdModify = actionButton("cmdModify", tr("&Modify"), [this] { modify(); });
    // Records are never deleted from the list.
    cmdDelete = actionButton("cmdDelete", tr("&Delete"), [] {});
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmreportgridofdisc"_s), this);
    layout()->addWidget(shortcuts);
    // Modify and Delete are the buttons handed to allowChanges, both here and again on each
    // activation.
    allowChanges({cmdModify, cmdDelete});
    enterRuns(cmdModify);
}

void frmreportgridofdisc::activated()
{
    allowChanges({cmdModify, cmdDelete});
    // On each activation the shortcut panel rechecks which of its buttons are enabled before the
    // base class runs its own handling.
    shortcuts->refreshEnabled();
    AttendanceResultScreen::activated();
}

void frmreportgridofdisc::modify()
{
    // The record of the current row, by its own number: never another record of the employee.
    const int row = MSHFlexGrid1->row();
    // Rows below 1 and rows whose first column is blank hold no record, so nothing opens.
    if (row < 1 || MSHFlexGrid1->text(row, 1).trimmed().isEmpty())
        return;
    // A record number of 0 or less opens nothing. openRecord's result is ignored, so a record
    // removed meanwhile leaves the form shown without loading it.
    if (const int recordId = currentRecord(); recordId > 0)
        host().show<frmempdiscmain>()->openRecord(recordId);
}
