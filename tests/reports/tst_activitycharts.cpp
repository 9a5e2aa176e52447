/*
 * Exercises the activity reports once per database engine through BothEnginesTest. Most tests
 * build a fresh TestServices and ReportsFixture, so each case starts from an empty database
 * holding the fixture's reference rows. They call a chart function directly and read cells of the
 * returned Table, with row 0 as headers. The panel tests put a one-employee Grid under an
 * EmployeeShortcutPanel and check the argument map it builds. The last two tests register the
 * activity screens in a TestHost and drive their widgets before reading the screens' grids.
 */
#include "ReportsFixture.h"
#include "common/DateText.h"
#include "reports/ActivityCharts.h"
#include "reports/screens/ActivityScreens.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace ActivityCharts;

// Fills a registry with the activity screens; the two screen tests call it before building their
// TestHost so the host can open and find those screens.
void registerActivityScreens(ScreenRegistry &registry);

// The activity chart, the monthly calendar, the weekly and tracking charts, and the employee
// panel that starts them.
class TestActivityCharts : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before all tests, so every expected date text below is read under one fixed
    // locale.
    void initTestCase() { useTestLocale(); }

    void chartWithoutGroups();
    void chartWithEveryGroup();
    void chartRefuses_data();
    void chartRefuses();
    void scoreText_data();
    void scoreText();
    void calendarWeeks_data();
    void calendarWeeks();
    void calendarLines();
    void weekStartsOnSunday_data();
    void weekStartsOnSunday();
    void trackingChart_data();
    void trackingChart();
    void monthWindow_data();
    void monthWindow();
    void panelDescribesHosts_data();
    void panelDescribesHosts();
    void panelRunsChartAndCalendar();
    void weeklyAndTrackingChartsThroughTheirScreens();
};

// Three employees, one of them inactive, with no group ticked. The table holds the two-column
// header, one row per active employee, then Total and Average, which makes five rows.
void TestActivityCharts::chartWithoutGroups()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const int bob = f.employee(u"Bob"_s, u"Brown"_s);
    f.employee(u"Cy"_s, u"Gone"_s, {}, {}, 0); // not active
    ChartRequest r;
    r.from = r.to = QDate(2026, 3, 1);
    const ChartResult c = activityChart(*s.db, s.prompter, r);
    QVERIFY(!c.refused);
    QCOMPARE(c.table.rowTexts(0), (QStringList {u"EmpID"_s, u"Name"_s}));
    QCOMPARE(c.table.rows(), 5);
    // Names read last name first and the rows follow that order, so Brown Bob comes before Smith
    // Ann even though Ann was added first.
    QCOMPARE(c.table.rowTexts(1), (QStringList {QString::number(bob), u"Brown Bob"_s}));
    QCOMPARE(c.table.text(2, 0), QString::number(ann));
    // No average of the employee ids.
    QCOMPARE(c.table.rowTexts(3), (QStringList {u"Total"_s, QString()}));
    QCOMPARE(c.table.rowTexts(4), (QStringList {u"Average"_s, QString()}));
}

void TestActivityCharts::chartWithEveryGroup()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Adams"_s, f.fullTime, f.callCenter);
    f.employee(u"Bob"_s, u"Brown"_s, f.fullTime, QVariant()); // no call centre: his type still shows
    const QDate saturday(2026, 3, 7);
    f.book(ann, saturday);
    f.book(ann, saturday.addDays(2), u"HALF"_s);
    f.book(ann, saturday.addDays(3), u"DAY"_s, 0); // released on a Tuesday: counts nowhere
    f.book(ann, saturday.addDays(1), u"DAY"_s, 0); // released on a Sunday: a weekend booking all the same
    f.call(ann, saturday, f.accept);
    f.call(ann, saturday.addDays(40), f.accept); // outside the period
    f.track(ann, saturday, u"sk"_s);
    ChartRequest r;
    r.from = QDate(2026, 3, 1);
    r.to = QDate(2026, 3, 31);
    r.selectAll();
    const ChartResult c = activityChart(*s.db, s.prompter, r);
    QCOMPARE(c.table.rowTexts(0),
             (QStringList {u"EmpID"_s, u"Name"_s, u"Emp Type"_s, u"Call Center"_s, u"Total Shift"_s,
                           u"Total Time"_s, u"Call"_s, u"Accept"_s, u"Vacation"_s, u"Tracking"_s, u"SK"_s,
                           u"LT"_s, u"Weekends"_s}));
    QCOMPARE(c.table.rowTexts(1),
             (QStringList {QString::number(ann), u"Adams Ann"_s, u"Full"_s, u"Montreal"_s, u"1.5"_s, u"11"_s,
                           u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"2"_s}));
    // Bob has a type but no call centre and no bookings, so his Call Center, Total Shift and Total
    // Time cells stay empty while Call reads 0.
    QCOMPARE(c.table.rowTexts(2).mid(1, 6),
             (QStringList {u"Brown Bob"_s, u"Full"_s, QString(), QString(), QString(), u"0"_s}));
    // Row 3 is Total and row 4 is Average over the two employees: 1.5 / 2 = 0.75 shifts, and 2 / 2
    // = 1.00 weekend bookings.
    QCOMPARE(c.table.text(3, 4), u"1.5"_s);
    QCOMPARE(c.table.text(4, 4), u"0.75"_s);
    QCOMPARE(c.table.text(3, 8), QString()); // nothing to add up
    QCOMPARE(c.table.text(4, 12), u"1.00"_s);
}

void TestActivityCharts::chartRefuses_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    // The message texts are compared exactly as the chart words them.
    QTest::newRow("to before from") << 0 << "From Date should be greater than or equal to To Date";
    QTest::newRow("call centre") << 1 << "Please fill Call Center";
    QTest::newRow("employee type") << 2 << "Please fill Employee Type";
    QTest::newRow("nobody") << 3 << "Sorry No record found";
}

void TestActivityCharts::chartRefuses()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    TestServices s;
    ReportsFixture f(*s.db);
    f.employee(u"Ann"_s, u"Smith"_s);
    ChartRequest r;
    r.from = r.to = QDate(2026, 3, 1);
    if (which == 0)
        r.to = r.from.addDays(-1);
    // Case 1 ticks the call centre with no id. Case 3 gives a real id, but Ann has no call centre,
    // so nobody matches.
    r.byCallCenter = which == 1 || which == 3;
    r.callCenterId = which == 3 ? QVariant(f.callCenter) : QVariant();
    r.byEmployeeType = which == 2;
    QVERIFY(activityChart(*s.db, s.prompter, r).refused);
    // A refusal shows exactly one message, and it must be the expected one.
    QCOMPARE(s.prompter.texts(), QStringList {message});
}

// Scores print with one decimal and no zero before the point: 1.96 rounds to 2.0, and 0 reads .0.
void TestActivityCharts::scoreText_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << ".5";
    QTest::newRow("whole") << 3.0 << "3.0";
    QTest::newRow("more") << 12.5 << "12.5";
    QTest::newRow("zero") << 0.0 << ".0";
    QTest::newRow("rounded") << 1.96 << "2.0";
}

void TestActivityCharts::scoreText()
{
    QFETCH(double, score);
    QFETCH(QString, text);
    QCOMPARE(ActivityCharts::scoreText(score), text);
}

// firstColumn is the weekday column of the 1st, with Sunday as 0. February 2004 began on a Sunday
// and February 2005 on a Tuesday. 2100 is divisible by 100 but not by 400, so its February has 28
// days.
void TestActivityCharts::calendarWeeks_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("lastDay");
    QTest::addColumn<int>("firstColumn");
    QTest::newRow("February 2004, a leap year") << QDate(2004, 2, 1) << 29 << 0;
    QTest::newRow("February 2005") << QDate(2005, 2, 1) << 28 << 2;
    QTest::newRow("February 2100, no leap year") << QDate(2100, 2, 1) << 28 << 1;
    QTest::newRow("August 2026 starts on a Saturday") << QDate(2026, 8, 1) << 31 << 6;
}

void TestActivityCharts::calendarWeeks()
{
    QFETCH(QDate, month);
    QFETCH(int, lastDay);
    QFETCH(int, firstColumn);
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    // With no bookings and no details, the only text below the header is the date cells, so
    // counting them gives the number of days in the month.
    const Table t = monthlyCalendar(*s.db, ann, month.year(), month.month(), {});
    QCOMPARE(t.rowTexts(0), weekdayHeaders());
    // The 1st sits in row 1, in the column of its weekday.
    QCOMPARE(t.text(1, firstColumn), DateText::shortDate(month));
    QStringList dates;
    for (int row = 1; row < t.rows(); ++row) {
        for (int c = 0; c < 7; ++c) {
            if (!t.text(row, c).isEmpty())
                dates << t.text(row, c);
        }
    }
    QCOMPARE(dates.size(), lastDay);
    QCOMPARE(dates.last(), DateText::shortDate(QDate(month.year(), month.month(), lastDay)));
    if (firstColumn == 6) // the second day opens the next week's block, in column 0
        QCOMPARE(t.text(3, 0), DateText::shortDate(month.addDays(1)));
}

// 1 March 2026 is a Sunday, so the first week row holds the 1st to the 7th and Tuesday the 3rd
// falls in column 2; each held booking adds lines under its date.
void TestActivityCharts::calendarLines()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const QDate tuesday(2026, 3, 3);
    f.book(ann, tuesday);
    f.book(ann, tuesday, u"HALF"_s);
    f.book(ann, tuesday.addDays(1), u"DAY"_s, 0); // released: not shown
    Details names; // no box ticked: the names
    Table t = monthlyCalendar(*s.db, ann, 2026, 3, names);
    QCOMPARE(t.text(1, 2), DateText::shortDate(tuesday));
    // With no detail box ticked, each of the two Tuesday bookings gives one name line.
    QCOMPARE(t.text(2, 2), u"Ann Smith"_s);
    QCOMPARE(t.text(3, 2), u"Ann Smith"_s);
    // The Wednesday's only booking is released, so nothing lies under its date.
    QVERIFY(t.text(2, 3).isEmpty());
    Details some;
    some.shiftId = some.department = true;
    t = monthlyCalendar(*s.db, ann, 2026, 3, some);
    QCOMPARE(t.text(2, 2), u"Shift id   ::DAY"_s);
    QCOMPARE(t.text(3, 2), u"Department  ::Sales"_s);
    QCOMPARE(t.text(5, 2), u"Shift id   ::HALF"_s); // three lines per booking
    QCOMPARE(t.colAlignment(0), Qt::AlignRight | Qt::AlignTop);
}

void TestActivityCharts::weekStartsOnSunday_data()
{
    QTest::addColumn<QDate>("chosen");
    QTest::newRow("a Sunday") << QDate(2026, 3, 8);
    QTest::newRow("the Saturday after") << QDate(2026, 3, 14);
}

// Both the Sunday and the following Saturday give the week from Sunday 8 to Saturday 14 March;
// Bob's booking on the 15th belongs to the next week and does not appear.
void TestActivityCharts::weekStartsOnSunday()
{
    QFETCH(QDate, chosen);
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const int bob = f.employee(u"Bob"_s, u"Brown"_s);
    const QDate sunday(2026, 3, 8);
    f.book(ann, sunday.addDays(1));
    f.book(bob, sunday.addDays(1), u"HALF"_s);
    f.book(bob, sunday.addDays(7)); // the next week
    Details d;
    d.startTime = true;
    const Table t = weeklyChart(*s.db, chosen, d);
    QCOMPARE(t.text(0, 0), u"(Sunday) "_s + DateText::shortDate(sunday));
    QCOMPARE(t.text(0, 6), u"(Saturday) "_s + DateText::shortDate(sunday.addDays(6)));
    QStringList monday;
    for (int row = 1; row < t.rows(); ++row)
        monday << t.text(row, 1);
    // With one detail ticked, each Monday booking takes three rows: the name, its start time line
    // and an empty gap. Ann comes before Bob.
    QCOMPARE(monday,
             (QStringList {u"Ann Smith"_s, u"Start Time  ::09:00"_s, QString(), u"Bob Brown"_s,
                           u"Start Time  ::09:00"_s, QString()}));
    // Nobody is booked on the Sunday, so its column stays empty.
    QVERIFY(t.text(1, 0).isEmpty());
}

// The last header is the month's last day written as day-month-year, with September shortened to
// Sept.
void TestActivityCharts::trackingChart_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("lastHeader");
    QTest::newRow("June") << QDate(2026, 6, 1) << "30-June-2026";
    QTest::newRow("September") << QDate(2026, 9, 1) << "30-Sept-2026";
    QTest::newRow("February 2100") << QDate(2100, 2, 1) << "28-Feb-2100";
}

// Ann has two entries on the 5th and one in the next month. Only the 5th's cell in her row has
// text, in column 5, because column 0 holds the name.
void TestActivityCharts::trackingChart()
{
    QFETCH(QDate, month);
    QFETCH(QString, lastHeader);
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    f.employee(u"Bob"_s, u"Brown"_s);
    f.track(ann, month.addDays(4), u"SK"_s);
    f.track(ann, month.addDays(4), u"LT"_s); // the entry added last shows
    f.track(ann, month.addMonths(1), u"SK"_s);
    const Table t = ActivityCharts::trackingChart(*s.db, month.year(), month.month());
    // One column per day plus the name column: for June, 30 + 1 = 31.
    QCOMPARE(t.cols(), month.daysInMonth() + 1);
    QCOMPARE(t.text(0, 0), u"Emp Name"_s);
    QCOMPARE(t.text(0, t.cols() - 1), lastHeader);
    QCOMPARE(t.rows(), 4); // two employees and the empty row
    QCOMPARE(t.text(1, 0), u"Ann Smith"_s);
    QCOMPARE(t.text(1, 5), u"LT"_s);
    QStringList rest = t.rowTexts(1).mid(1);
    // Dropping the name and then index 4, which is the 5th, leaves the other days, and all of them
    // must be empty.
    rest.removeAt(4);
    QCOMPARE(rest.join(QString()), QString());
}

// The window runs from the first to the last day of the month that holds today, whichever day of
// the month today is.
void TestActivityCharts::monthWindow_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("15 June") << QDate(2026, 6, 15) << QDate(2026, 6, 1) << QDate(2026, 6, 30);
    QTest::newRow("1 March after a short February")
        << QDate(2026, 3, 1) << QDate(2026, 3, 1) << QDate(2026, 3, 31);
    QTest::newRow("February 2100") << QDate(2100, 2, 10) << QDate(2100, 2, 1) << QDate(2100, 2, 28);
}

void TestActivityCharts::monthWindow()
{
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const Window w = ActivityCharts::monthWindow(today);
    QCOMPARE(w.from, from);
    QCOMPARE(w.to, to);
}

// Each row names a host form and a shortcut, then the argument expected for the test's grid row.
// empId -1 means the host does not offer that shortcut, and empId 0 comes with a name only.
void TestActivityCharts::panelDescribesHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<int>("empId");
    QTest::addColumn<QString>("empName");
    QTest::addColumn<bool>("keepOpen");
    // Row: column 1 "7", 2 "8", 3 "Name three", 5 "Name five", 7 "17", 8 "Name eight", 9 "19".
    using S = EmployeeShortcutPanel::Shortcut;
    // The booking report takes the id from column 1 and the name from column 5.
    QTest::newRow("booking report") << "frmbookingreportgrid" << int(S::CommLog) << 7 << "Name five" << false;
    QTest::newRow("records keep the roster criteria")
        << "frmreportgridofdisc" << int(S::Roster) << 7 << "two" << true;
    QTest::newRow("employee report, record") << "frmreportgridofemp" << int(S::Record) << 7 << "two" << false;
    QTest::newRow("employee report, comm log")
        << "frmreportgridofemp" << int(S::CommLog) << 7 << "Name three" << false;
    QTest::newRow("employee report, activity")
        << "frmreportgridofemp" << int(S::Activity) << 7 << "Name three" << true;
    QTest::newRow("trained, calendar by name")
        << "frmreportgridoftrained" << int(S::Calendar) << 0 << "Name three" << false;
    QTest::newRow("trained, comm log")
        << "frmreportgridoftrained" << int(S::CommLog) << 8 << "Name three" << false;
    // The roster reads its id from column 9 and its name from column 8, while the tabbed roster
    // takes its id from column 7.
    QTest::newRow("roster, training") << "frmgridofroster" << int(S::Training) << 19 << "Name eight" << false;
    QTest::newRow("roster, tracking by name")
        << "frmgridofroster" << int(S::Tracking) << 0 << "Name eight" << false;
    QTest::newRow("roster, no performance")
        << "frmgridofroster" << int(S::Performance) << -1 << QString() << false;
    QTest::newRow("tabbed roster, training")
        << "frmRosterTabbed1" << int(S::Training) << 17 << "Name eight" << false;
}

void TestActivityCharts::panelDescribesHosts()
{
    QFETCH(QString, host);
    QFETCH(int, shortcut);
    QFETCH(int, empId);
    QFETCH(QString, empName);
    QFETCH(bool, keepOpen);
    TestServices s;
    TestHost screens(s.services(), TestServices::admin());
    QWidget owner;
    Grid grid(&owner);
    // Row 0 is the header row; row 1 holds the employee and is made current, and the panel reads
    // from it.
    Table rows(2, 10);
    for (auto [c, text] : std::initializer_list<std::pair<int, QString>> {{1, u"7"_s},
                                                                          {2, u"8"_s},
                                                                          {3, u"Name three"_s},
                                                                          {4, u"DAY"_s},
                                                                          {5, u"Name five"_s},
                                                                          {7, u"17"_s},
                                                                          {8, u"Name eight"_s},
                                                                          {9, u"19"_s}})
        rows.setText(1, c, text);
    // These two hosts read the name from column 2, so the test puts a name there in place of the
    // id text.
    if (host == u"frmreportgridofdisc"_s || host == u"frmreportgridofemp"_s)
        rows.setText(1, 2, u"two"_s);
    grid.setTable(rows);
    grid.setCurrent(1, 0);
    EmployeeShortcutPanel panel(screens, &grid, EmployeeShortcutPanel::forHost(host), &owner);
    const QVariantMap argument = panel.argument(EmployeeShortcutPanel::Shortcut(shortcut));
    // An empty map means the host offers no such shortcut.
    if (empId < 0) {
        QVERIFY(argument.isEmpty());
        return;
    }
    QCOMPARE(argument.value(u"empId"_s).toInt(), empId);
    QCOMPARE(argument.value(u"empName"_s).toString(), empName);
    QCOMPARE(argument.value(u"keepCriteriaOpen"_s).toBool(), keepOpen);
    // Every argument also carries the name of the host it came from.
    QCOMPARE(argument.value(u"host"_s).toString(), host);
}

// The clock is set to 1 March 2026, so the panel's month window is March: the booking on the 31st
// counts and the one in February does not.
void TestActivityCharts::panelRunsChartAndCalendar()
{
    TestServices s;
    s.clock.set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    f.book(ann, QDate(2026, 3, 31));
    f.book(ann, QDate(2026, 2, 27)); // before this month
    ScreenRegistry registry;
    registerActivityScreens(registry);
    TestHost host(s.services(), TestServices::admin(), registry);

    QWidget owner;
    Grid grid(&owner);
    Table rows(2, 3);
    rows.setText(1, 1, QString::number(ann));
    rows.setText(1, 2, u"Smith Ann"_s);
    grid.setTable(rows);
    grid.setCurrent(1, 0);
    EmployeeShortcutPanel::Options options = EmployeeShortcutPanel::forHost(u"frmcurrentemp"_s);
    // The panel is parented to owner, which deletes it when the test ends.
    auto *panel = new EmployeeShortcutPanel(host, &grid, options, &owner);

    // The activity argument names this month, first to last day.
    const QVariantMap activity = panel->argument(EmployeeShortcutPanel::Shortcut::Activity);
    QCOMPARE(activity.value(u"from"_s).toDate(), QDate(2026, 3, 1));
    QCOMPARE(activity.value(u"to"_s).toDate(), QDate(2026, 3, 31));

    panel->trigger(EmployeeShortcutPanel::Shortcut::Activity);
    auto *chart = host.find<frmEmployeeActivityChartGrid>();
    QVERIFY(chart);
    // Column 4 is Total Shift, and the one held DAY booking in March gives 1.0.
    QCOMPARE(chart->MSHFlexGrid1->text(1, 4), u"1.0"_s); // one booking this month

    panel->trigger(EmployeeShortcutPanel::Shortcut::Calendar);
    auto *calendar = host.find<frmEmployeeActivityCalendorgrid>();
    QVERIFY(calendar);
    // The label uses the name as the grid row gives it, last name first.
    QCOMPARE(calendar->Label1->text(), u"Employee Name ::-Smith Ann"_s);
    QCOMPARE(calendar->Label2->text(), u"Month ::-Mar 2026"_s);
    // Neither screen showed a message.
    QVERIFY(s.prompter.shown.isEmpty());
}

// Thursday 12 March is chosen, so the weekly chart shows the week from Sunday the 8th, and the
// booking on Tuesday the 10th lands in column 2.
void TestActivityCharts::weeklyAndTrackingChartsThroughTheirScreens()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const QDate sunday(2026, 3, 8);
    f.book(ann, sunday.addDays(2));
    f.track(ann, sunday.addDays(3), u"SK"_s);
    ScreenRegistry registry;
    registerActivityScreens(registry);
    TestHost host(s.services(), TestServices::admin(), registry);

    // The weekly chart: the week of the date chosen, the ticked detail lines under each name.
    QVERIFY(host.runCommand(u"frmWeeklyActivity"_s));
    auto *weekly = host.find<frmWeeklyActivity>();
    QVERIFY(weekly);
    weekly->DTPicker1->setValue(sunday.addDays(4));
    weekly->details.Command2->click(); // Clear All
    // After clearing, only the shift id box is ticked, so row 2 under the name is that line.
    weekly->details.chkshiftid->setChecked(true);
    weekly->cmdsearch->click();
    auto *week = host.find<frmWeeklyActivityGrid>();
    QVERIFY(week);
    QCOMPARE(week->MSHFlexGrid1->text(0, 0), u"(Sunday) "_s + DateText::shortDate(sunday));
    QCOMPARE(week->MSHFlexGrid1->text(1, 2), u"Ann Smith"_s);
    QCOMPARE(week->MSHFlexGrid1->text(2, 2), u"Shift id   ::DAY"_s);

    // The tracking chart: one screen, the month and year chosen; a year that is no number refused.
    QVERIFY(host.runCommand(u"frmAbsenceChart"_s));
    auto *tracking = host.find<frmAbsenceChart>();
    QVERIFY(tracking);
    tracking->cmbmonth->setCurrentIndex(2); // March
    tracking->cmbyear->setCurrentText(u"2026"_s);
    tracking->cmdsearch->click();
    // March has 31 days, so the grid has 31 day columns plus the name column, 32 in all.
    QCOMPARE(tracking->MSHFlexGrid1->cols(), 32);
    QCOMPARE(tracking->MSHFlexGrid1->text(1, 0), u"Ann Smith"_s);
    // The SK entry on the 11th is in column 11, because column 0 is the name.
    QCOMPARE(tracking->MSHFlexGrid1->text(1, 11), u"SK"_s);
    tracking->cmbyear->setCurrentText(u"twenty"_s);
    tracking->cmdsearch->click();
    QCOMPARE(s.prompter.texts(), QStringList {u"Please select proper option"_s});
    // The refused search leaves the grid as the earlier search filled it.
    QCOMPARE(tracking->MSHFlexGrid1->text(1, 11), u"SK"_s);
}

QTEST_MAIN(TestActivityCharts)
#include "tst_activitycharts.moc"
