/*
 * Builds the criteria and result screens of the holiday and weekend working reports. A criteria
 * screen turns its period options and employee choice into a DayWorkReports::Request. It passes
 * that request, with the Days value its subclass gave, to DayWorkReports::search. When rows are
 * found it calls showResult, which each subclass overrides to open its own grid screen through the
 * host. The grid screens only load the table, focus the grid and export it.
 */
#include "reports/screens/DayWorkScreens.h"

#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- criteria ----

DayWorkCriteriaScreen::DayWorkCriteriaScreen(ScreenHost &host, DayWorkReports::Days days,
                                             const QString &caption)
    : Screen(host, Kind::Search)
    , period(
          this,
          {tr(" Particular Date"), tr(" Between 2 Dates from"), tr(" Month"), tr(" Year"), tr(" Complete")},
          ReportScreens::monthNames(), ReportScreens::years(2005, 2205), clock().today())
    , employee(this, {tr("C&ity"), tr("Call Ce&nter")})
    , m_days(days)
{
    setWindowTitle(caption);
    // The period widgets get these object names so that they can be found by name.
    period.DTPicker1->setObjectName(u"dtpdate1"_s);
    period.DTPicker2->setObjectName(u"dtpdate2"_s);
    period.DTPicker3->setObjectName(u"dtpdate3"_s);
    period.Combo1->setObjectName(u"cmbmonth1"_s);
    period.Combo6->setObjectName(u"cmbmonth2"_s);
    period.Combo2->setObjectName(u"cmbyear"_s);
    // The screen opens with the Year option chosen.
    period.select(DatePeriod::Kind::Year);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    auto *criteria = new QGridLayout;
    period.addTo(*criteria);
    employee.addTo(*criteria, 5);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(caption, this));
    layout->addLayout(criteria);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));
    // The employee choices are loaded through guarded, the same wrapper that the search click
    // uses.
    guarded([this] { employee.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Reads the controls as they stand now: the period options write their own fields and the employee
// controls give the employee part. m_days is not put into the request; search passes it beside the
// request.
DayWorkReports::Request DayWorkCriteriaScreen::request() const
{
    DayWorkReports::Request r;
    period.readInto(r);
    r.employee = employee.read();
    return r;
}

void DayWorkCriteriaScreen::search()
{
    // The report search may ask the user questions through prompter(). Its result names the field
    // to focus and holds the rows.
    const DayWorkReports::Result result = DayWorkReports::search(db(), prompter(), m_days, request());
    // Focus moves before found() is checked, so the field that the search names gets focus even
    // when nothing was found.
    employee.focus(result.field);
    if (result.found())
        showResult(result.table);
}

frmempholidays::frmempholidays(ScreenHost &host)
    : DayWorkCriteriaScreen(host, DayWorkReports::Days::Holidays, tr("Employees worked on Holidays"))
{
}

// Asks the host to show the holiday grid screen and hands it the rows.
void frmempholidays::showResult(const Table &table)
{
    host().show<frmgridofempholidays>()->showResult(table);
}

frmempweekends::frmempweekends(ScreenHost &host)
    : DayWorkCriteriaScreen(host, DayWorkReports::Days::Weekends, tr("Employees Worked On Weekends"))
{
}

// Asks the host to show the weekend grid screen and hands it the rows.
void frmempweekends::showResult(const Table &table)
{
    host().show<frmgridofempweekends>()->showResult(table);
}

// ---- results ----

DayWorkGridScreen::DayWorkGridScreen(ScreenHost &host, const QString &caption)
    : Screen(host, Kind::Search)
{
    setWindowTitle(caption);
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(caption, this));
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    // The export's title is the one of the concrete screen's class.
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Replaces the grid's rows with the table and focuses the grid so the keyboard works on it at
// once.
void DayWorkGridScreen::showResult(const Table &table)
{
    Flex1->setTable(table);
    Flex1->setFocus();
}

frmgridofempholidays::frmgridofempholidays(ScreenHost &host)
    : DayWorkGridScreen(host, tr("Employees working on Holiday"))
{
}

frmgridofempweekends::frmgridofempweekends(ScreenHost &host)
    : DayWorkGridScreen(host, tr("Employees Working on Weekend"))
{
}
