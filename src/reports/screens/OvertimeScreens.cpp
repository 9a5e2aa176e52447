/*
 * Builds the overtime report's criteria screen and its result grid. The criteria screen fills its
 * employee, department and team-leader choices from the database, then turns its controls into an
 * Overtime::Request. After Overtime::search it moves focus to the control that the result points
 * at. When rows were found it opens frmOverTime1 with the table, which that screen shows and can
 * export. Both screens use the same Esc question.
 */
#include "reports/screens/OvertimeScreens.h"

#include "kits/ShiftScreenKit.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation under the OvertimeScreens context. The
// text is translated when used, by QCoreApplication::translate with that same context, so the two
// context names must match.
const char *const exitQuestion = QT_TRANSLATE_NOOP("OvertimeScreens", "Do you want to Exit???");

// Builds a list in which each click toggles an item, so several departments or team leaders can be
// chosen together.
QListWidget *multiList(QWidget *parent, const char *name)
{
    auto *list = named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

} // namespace

// ---- frmOverTime ----

frmOverTime::frmOverTime(ScreenHost &host)
    : Screen(host, Kind::Search)
    , period(
          this,
          {tr(" Particular Date"), tr(" Between 2 Dates from"), tr(" Month"), tr(" Year"), tr(" Complete")},
          ReportScreens::monthNames(), ReportScreens::years(2000, 2050), clock().today())
    , employee(this, {})
{
    setWindowTitle(tr("Report of Over Time"));
    setEscPrompt(QCoreApplication::translate("OvertimeScreens", exitQuestion));
    period.Combo1->setObjectName(u"cmbmonth1"_s);
    period.Combo6->setObjectName(u"cmbmonth2"_s);
    period.Combo2->setObjectName(u"cmbyear"_s);
    // The screen opens with the particular-date option chosen.
    period.select(DatePeriod::Kind::ParticularDate);
    chkDept = checkBox(this, "chkDept", tr("&Department"));
    lstdept = multiList(this, "lstdept");
    cmdselect1 = button(this, "cmdselect1", tr("Select all"));
    cmdclear1 = button(this, "cmdclear1", tr("Clear all"));
    chkTl = checkBox(this, "chkTl", tr("&Team Leader"));
    lstteamld = multiList(this, "lstteamld");
    cmdselect2 = button(this, "cmdselect2", tr("Select all"));
    cmdclear2 = button(this, "cmdclear2", tr("Clear all"));
    // These buttons are listed in the order of Overtime::Order's values. request() casts the
    // checked button's index to that enum, so the two orders must agree.
    const std::pair<const char *, QString> orders[] = {{"Option1_18", tr("Employee ID")},
                                                       {"Option1_19", tr("First Name")},
                                                       {"Option1_17", tr("Last Name")},
                                                       {"Option1_5", tr("ShiftID")},
                                                       {"Option1_6", tr("Department")}};
    auto *orderBox = new QGroupBox(tr("Order By"), this);
    auto *orderLayout = new QHBoxLayout(orderBox);
    // orderBy has five slots, one for each entry of orders; if orderBy were longer, the loop would
    // read past the end of orders.
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        orderBy[i] = named(new QRadioButton(orders[i].second, orderBox), orders[i].first);
        orderLayout->addWidget(orderBy[i]);
    }
    ScreenParts::OptionGroup(this, {orderBy.begin(), orderBy.end()});
    // Employee ID is the default order.
    orderBy[0]->setChecked(true);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *criteria = new QGridLayout;
    period.addTo(*criteria);
    employee.addTo(*criteria, 5);
    auto *lists = new QGridLayout;
    lists->addWidget(chkDept, 0, 0);
    lists->addWidget(lstdept, 1, 0, 1, 2);
    lists->addWidget(cmdselect1, 2, 0);
    lists->addWidget(cmdclear1, 2, 1);
    lists->addWidget(chkTl, 0, 2);
    lists->addWidget(lstteamld, 1, 2, 1, 2);
    lists->addWidget(cmdselect2, 2, 2);
    lists->addWidget(cmdclear2, 2, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Report of Over Time"), this));
    layout->addLayout(criteria);
    layout->addLayout(lists);
    layout->addWidget(orderBox);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    // Fills the employee choices and both lists from the database inside guarded. Each list item's
    // data is the id column named last in its call.
    guarded([this] {
        employee.load(db());
        ReportScreens::fillIdList(db(), lstdept, u"tbldepartment"_s, u"dpt_departmentname"_s,
                                  u"dpt_departmentid"_s);
        ReportScreens::fillIdList(db(), lstteamld, u"tblteamleader"_s, u"tl_firstname"_s, u"tl_id"_s);
    });
    // These buttons are wired straight to the list slots and need no guarded call, because they
    // touch no database.
    connect(cmdselect1, &QPushButton::clicked, lstdept, &QListWidget::selectAll);
    connect(cmdclear1, &QPushButton::clicked, lstdept, &QListWidget::clearSelection);
    connect(cmdselect2, &QPushButton::clicked, lstteamld, &QListWidget::selectAll);
    connect(cmdclear2, &QPushButton::clicked, lstteamld, &QListWidget::clearSelection);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// The lists' selected ids go into the request whether or not their check box is ticked. The ticks
// travel beside them as separate flags.
Overtime::Request frmOverTime::request() const
{
    Overtime::Request r;
    period.readInto(r);
    r.employee = employee.read();
    r.byDepartment = chkDept->isChecked();
    r.departmentIds = ReportScreens::selectedIds(lstdept);
    r.byTeamLeader = chkTl->isChecked();
    r.teamLeaderIds = ReportScreens::selectedIds(lstteamld);
    // The checked button's index becomes the order; for example, Last Name, the third button,
    // gives Overtime::Order(2). If several buttons were checked, the last one would win.
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        if (orderBy[i]->isChecked())
            r.order = Overtime::Order(i);
    }
    return r;
}

void frmOverTime::search()
{
    // The search may ask the user questions through prompter() and reports which criterion to
    // focus.
    const Overtime::Result result = Overtime::search(db(), prompter(), request());
    // A department or team-leader focus goes to that list. Any other focus goes to the employee
    // controls, with the field that the result names.
    if (result.focus == Overtime::Focus::Departments)
        lstdept->setFocus();
    else if (result.focus == Overtime::Focus::TeamLeaders)
        lstteamld->setFocus();
    else
        employee.focus(result.field);
    // The result screen opens only when rows were found; focus has already been set either way.
    if (result.found())
        host().show<frmOverTime1>()->showResult(result.table);
}

// ---- frmOverTime1 ----

frmOverTime1::frmOverTime1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Report of Over Time"));
    // The grid screen asks the same Esc question as the criteria screen.
    setEscPrompt(QCoreApplication::translate("OvertimeScreens", exitQuestion));
    m1 = named(new Grid(this), "m1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Report of Over Time"), this));
    layout->addWidget(m1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *m1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Replaces the grid's rows with the table and focuses the grid.
void frmOverTime1::showResult(const Table &table)
{
    m1->setTable(table);
    m1->setFocus();
}
