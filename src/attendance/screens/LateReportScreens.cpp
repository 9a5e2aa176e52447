/*
 * The late report: a criteria screen made of the shared employee rows plus the report's date,
 * time, reason, remark and shift rows, and a result list. search() turns the criteria into a
 * LateRequest and runs searchLate. On a refusal it focuses the control the result names. When
 * nothing is found it only updates a list that is already open. Otherwise it opens the list with a
 * search it can run again. The list's Modify opens frmmodifylateemp for the current row's entry,
 * and Delete removes the selected rows; both are enabled for Admin users only.
 */
#include "attendance/LateEntries.h"
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/LateScreens.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"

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
    setWindowTitle(tr("Report of Late Employee"));
    employee = std::make_unique<EmployeeCriteriaControls>(this, EmployeeCriteriaControls::Captions {});
    using C = CriteriaForm;
    // The report's rows are made after the employee rows, and own stays valid for as long as
    // employee holds that form.
    own = &employee->addOwnRows(
        {C::dateRange("chkDate", tr("&Date"), "dtp1", "dtp2"),
         C::timeRange("chkTime", tr("&Time"), "dtptime1", "dtptime2"),
         C::codeList("chkReason", tr("Reason"), "cmbreason", u"tblltreason"_s, u"ltr_reason"_s, u"ltr_id"_s),
         {"chkRemark", tr("Remark"), C::Input::Text, "txtremark", nullptr, C::Fill::None, u"tbllateemp"_s,
          u"lt_remark"_s},
         {"chkShiftID", tr("S&hiftID"), C::Input::List, "cmbshiftid", nullptr, C::Fill::Distinct,
          u"tbllateemp"_s, u"lt_ShiftID"_s}});
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    own->setDates(clock().today());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Late Employee's Report"), this));
    layout->addLayout(employee->layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // Also loads the report's rows: the reason list and the distinct shift values of tbllateemp.
    guarded([this] { employee->fill(); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

AttendanceReports::LateRequest frmreportoflate::request() const
{
    AttendanceReports::LateRequest r;
    r.employee = employee->criteria();
    r.byDate = own->ticked("chkDate");
    r.dateFrom = own->date("dtp1");
    r.dateTo = own->date("dtp2");
    r.byTime = own->ticked("chkTime");
    r.timeFrom = own->time("dtptime1");
    r.timeTo = own->time("dtptime2");
    r.byReason = own->ticked("chkReason");
    r.reasonId = own->id("cmbreason");
    r.byRemark = own->ticked("chkRemark");
    r.remark = own->text("txtremark");
    r.byShift = own->ticked("chkShiftID");
    r.shift = own->text("cmbshiftid");
    return r;
}

void frmreportoflate::search()
{
    // Read before the search, so a change made while it runs leaves the data newer than the
    // version recorded with these rows.
    const quint64 seen = db().dataVersion();
    const AttendanceReports::Result result = AttendanceReports::searchLate(db(), prompter(), request());
    if (result.refused) {
        // The employee controls give nullptr for the late report's own fields, which the checks
        // below map to its own form. For example, a refusal on Focus::Reason focuses cmbreason.
        QWidget *box = employee->control(result.focus);
        if (result.focus == Focus::Dates)
            box = own->control("dtp1");
        else if (result.focus == Focus::Reason)
            box = own->control("cmbreason");
        else if (result.focus == Focus::Shift)
            box = own->control("cmbshiftid");
        if (box)
            box->setFocus();
        return;
    }
    // An empty result clears an open list but opens no new one.
    if (!result.found()) {
        if (auto *open = host().find<frmgridoflate>())
            open->showResult(result);
        return;
    }
    QPointer<frmreportoflate> criteria(this);
    Database *database = &db();
    // Once the criteria screen is gone, the QPointer turns null and the request captured at this
    // search is used instead.
    auto search = repeatableSearch([criteria, asSearched = request()] { return criteria ? criteria->request() : asSearched; },
                                   [database](Prompter &quiet, const auto &r) {
                                       return AttendanceReports::searchLate(*database, quiet, r);
                                   });
    auto *list = host().showWith<frmgridoflate>([&](auto *grid) { grid->showSearch(std::move(search), result, seen); });
    // Row 1, column 0 is the first data row under the heading.
    list->M->setCurrent(1, 0);
}

// ---- frmgridoflate ----

frmgridoflate::frmgridoflate(ScreenHost &host)
    : AttendanceResultScreen(host, tr("Report of Late Employees"), "M")
{
    setEscPrompt(tr("Do you want to EXIT?????"));
    M = resultGrid();
    cmdModify = actionButton("cmdModify", tr("&Modify"), [this] { modify(); });
    cmdDelete = actionButton("cmdDelete", tr("&Delete"), [this] { deleteSelected(); });
    cmdexport = exportButton("cmdexport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdModify, cmdDelete, cmdexport, cmdExit});
    // Checked at construction and again in activated().
    allowChanges({cmdModify, cmdDelete});
    doubleClickRuns(cmdModify);
    enterRuns(cmdModify);
}

void frmgridoflate::activated()
{
    // Runs again at each activation so the buttons follow the user of the current session.
    allowChanges({cmdModify, cmdDelete});
    AttendanceResultScreen::activated();
}

void frmgridoflate::modify()
{
    const int row = M->row();
    // The heading row or a blank current cell opens nothing.
    if (row < 1 || M->text(row, M->col()).trimmed().isEmpty())
        return;
    if (const int lateId = currentRecord(); lateId > 0)
        host().show<frmmodifylateemp>()->openLate(lateId);
}

void frmgridoflate::deleteSelected()
{
    // The list refreshes only when at least one entry was removed.
    if (LateEntries::remove(db(), prompter(), selectedRecords()) > 0)
        refresh();
}
