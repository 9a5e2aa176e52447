/*
 * Checks Performance::search, which either builds four tables for one employee (booked shifts,
 * tracking, records and communications) or refuses with a prompt. Also checks
 * Performance::shiftTotal, which sums hh:mm cells. ReportsFixture seeds employees, bookings, calls
 * and tracking entries into a fresh TestServices database in each test. The last test goes through
 * EmployeeShortcutPanel and TestHost to open the report screen from a grid row.
 */
#include "ReportsFixture.h"
#include "common/DateText.h"
#include "reports/Performance.h"
#include "kits/EmployeeShortcutPanel.h"
#include "reports/screens/PerformanceScreens.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Fills the registry TestHost takes, so the shortcut panel can open frmEmployeeactivityReport.
void registerReportScreens(ScreenRegistry &registry);

// The performance report: its four sections, the period, the employee it is about.
class TestPerformance : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before the other slots; the date and time texts expected below depend on the
    // locale in force.
    void initTestCase() { useTestLocale(); }

    void shiftTotal_data();
    void shiftTotal();
    void bookingsOnly();
    void period_data();
    void period();
    void employeeChosen_data();
    void employeeChosen();
    void trackingAndRecords();
    void panelShowsTheRowsEmployee();
};

void TestPerformance::shiftTotal_data()
{
    // The total's hour is not zero-padded but its minutes are: 07:00 + 00:05 gives 7:05, and an
    // empty list gives 0:00.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("total");
    // 07:45 + 08:45 = 15:90 in raw minutes, carried to 16:30.
    QTest::newRow("minutes carried") << QStringList {u"07:45"_s, u"08:45"_s} << u"16:30"_s;
    QTest::newRow("whole hours") << QStringList {u"08:00"_s, u"04:00"_s} << u"12:00"_s;
    QTest::newRow("two-digit minutes") << QStringList {u"07:00"_s, u"00:05"_s} << u"7:05"_s;
    QTest::newRow("nothing") << QStringList {} << u"0:00"_s;
}

void TestPerformance::shiftTotal()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, total);
    QCOMPARE(Performance::shiftTotal(cells), total);
}

void TestPerformance::bookingsOnly()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    // Booked with only a date, this lands on DAY. The 11:45 total below means DAY adds 07:45 to
    // HALF's 04:00.
    f.book(ann, QDate(2026, 3, 2));
    f.book(ann, QDate(2026, 3, 1), u"HALF"_s, 0); // a released booking is listed too
    Performance::Request r;
    r.name = u"Smith Ann"_s;
    r.employeeId = ann;
    const Performance::Result result = Performance::search(*s.db, s.prompter, r);
    QVERIFY(!result.refused);
    const Table &t = result.shifts;
    QCOMPARE(t.rows(), 6); // header, two bookings, empty, total, empty
    // The March 1 booking comes first although it was booked second, so rows go by date, with a
    // running number in column 0.
    QCOMPARE(t.rowTexts(1),
             (QStringList {u"1"_s, DateText::shortDate(QDate(2026, 3, 1)), u"HALF"_s, u"Shift HALF"_s,
                           u"09:00"_s, u"13:00"_s, u"04:00"_s}));
    QCOMPARE(t.text(2, 2), u"DAY"_s);
    QCOMPARE(t.text(4, 5), u"Total Time"_s);
    QCOMPARE(t.text(4, 6), u"11:45"_s);
    // With no records or tracking entries, those tables keep only their header row. Communications
    // still lists its rows, with counts of 0.
    QCOMPARE(result.records.rows(), 1);
    QCOMPARE(result.tracking.rows(), 1);
    QCOMPARE(result.communications.rows(), 4);
    QCOMPARE(result.communications.rowTexts(1), (QStringList {u"Accept"_s, u"0"_s}));
    QCOMPARE(result.communications.rowTexts(3), (QStringList {u"Total"_s, u"0"_s}));
    // A found employee gets no prompt.
    QVERIFY(s.prompter.shown.isEmpty());
}

void TestPerformance::period_data()
{
    // shifts counts the booked rows and accepted is the Accept count. Bookings fall on 2025-12-31,
    // 2026-03-02 and 2026-04-02, and the accepted calls fall on the first two.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("shifts");
    QTest::addColumn<QString>("accepted");
    // Year 2026 keeps the March and April bookings but only the March call.
    QTest::newRow("this year") << int(DatePeriod::Kind::Year) << u"2026"_s << 2 << u"1"_s;
    // A year that is not a number drops the period, so all three bookings and both calls count, as
    // with Complete.
    QTest::newRow("month with a year that is no number")
        << int(DatePeriod::Kind::Month) << u"20x6"_s << 3 << u"2"_s;
    QTest::newRow("month of March") << int(DatePeriod::Kind::Month) << u"2026"_s << 1 << u"1"_s;
    QTest::newRow("complete") << int(DatePeriod::Kind::Complete) << QString() << 3 << u"2"_s;
    // from is 2025-12-31 and to is 2026-03-01. The range includes its first day and finds the one
    // December booking and its call.
    QTest::newRow("between") << int(DatePeriod::Kind::Between) << QString() << 1 << u"1"_s;
}

void TestPerformance::period()
{
    QFETCH(int, kind);
    QFETCH(QString, year);
    QFETCH(int, shifts);
    QFETCH(QString, accepted);
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    f.book(ann, QDate(2025, 12, 31));
    f.book(ann, QDate(2026, 3, 2));
    f.book(ann, QDate(2026, 4, 2));
    f.call(ann, QDate(2025, 12, 31), f.accept);
    f.call(ann, QDate(2026, 3, 2), f.accept);
    Performance::Request r;
    r.name = u"Smith Ann"_s;
    r.employeeId = ann;
    // Every period field is filled for each row; the kind alone decides which of them are read.
    r.period = DatePeriod::Kind(kind);
    r.month = 3;
    r.monthYear = year;
    r.year = year;
    r.from = QDate(2025, 12, 31);
    r.to = QDate(2026, 3, 1);
    const Performance::Result result = Performance::search(*s.db, s.prompter, r);
    // Subtracting 4 removes the header, the empty row, the total row and the last empty row.
    QCOMPARE(result.shifts.rows() - 4, shifts);
    QCOMPARE(result.communications.text(1, 1), accepted);
}

void TestPerformance::employeeChosen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("staleId");
    // staleId keeps Ann's id in the request whatever name is typed. employee names whose id the
    // result should carry.
    QTest::addColumn<QString>("employee"); // whose report shows; empty when refused
    QTest::addColumn<QString>("message");
    QTest::newRow("chosen from the list") << u"Smith Ann"_s << false << u"Ann"_s << QString();
    // The typed name wins: Bob is found although the request still carries Ann's id, and the
    // apostrophe in O'Brien is matched.
    QTest::newRow("another name typed over a stale id") << u"O'Brien Bob"_s << true << u"Bob"_s << QString();
    QTest::newRow("a name not listed")
        << u"Nobody"_s << true << QString() << u"Please Select Employee Name"_s;
    // Empty name and id 0: the prompt asks for the name to be filled.
    QTest::newRow("nothing") << QString() << false << QString() << u"Please fill Employee Name"_s;
    // Same empty name but with an id left over: the prompt asks to select, so the leftover id
    // alone does not pass.
    QTest::newRow("the name box emptied after a choice")
        << QString() << true << QString() << u"Please Select Employee Name"_s;
    // Two spaces are treated like an unlisted name, not like an empty box.
    QTest::newRow("blanks left after a choice")
        << u"  "_s << true << QString() << u"Please Select Employee Name"_s;
}

void TestPerformance::employeeChosen()
{
    QFETCH(QString, name);
    QFETCH(bool, staleId);
    QFETCH(QString, employee);
    QFETCH(QString, message);
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const int bob = f.employee(u"Bob"_s, u"O'Brien"_s);
    f.book(ann, QDate(2026, 3, 2));
    f.book(bob, QDate(2026, 3, 3));
    f.book(bob, QDate(2026, 3, 4));
    Performance::Request r;
    r.name = name;
    // Every typed name and every stale case sends Ann's id; only the nothing row sends 0.
    r.employeeId = staleId ? ann : (name.isEmpty() ? 0 : ann);
    const Performance::Result result = Performance::search(*s.db, s.prompter, r);
    QCOMPARE(result.refused, employee.isEmpty());
    // last() must be empty when the search is accepted.
    QCOMPARE(s.prompter.last(), message);
    if (!employee.isEmpty())
        QCOMPARE(result.employeeId, employee == u"Ann"_s ? ann : bob);
}

void TestPerformance::trackingAndRecords()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    // The tracking times 20:00 and 7:30 are listed by date, LT first, and total 27:30, going past
    // 24 hours.
    f.track(ann, QDate(2026, 3, 2), u"SK"_s, QTime(20, 0));
    f.track(ann, QDate(2026, 3, 1), u"LT"_s, QTime(7, 30));
    // f.add returns the new row id, which becomes the record's reason.
    const int reason = f.add(u"tblDiscCode"_s, {{u"dc_Reason"_s, u"Late"_s}});
    // A record whose type was removed from its list is still listed.
    f.add(u"tblEmpDisc"_s,
          {{u"edi_EmpID"_s, ann},
           {u"edi_Dt"_s, QDate(2026, 3, 5)},
           {u"edi_Dc_ID"_s, reason},
           {u"edi_Dt_ID"_s, 99},
           {u"edi_Action_Dt"_s, QDate(2026, 3, 6)}});
    Performance::Request r;
    r.name = u"Smith Ann"_s;
    // Only the name is given, so the employee is found from it.
    const Performance::Result result = Performance::search(*s.db, s.prompter, r);
    QCOMPARE(result.tracking.rowTexts(1),
             (QStringList {u"1"_s, u"LT"_s, DateText::shortDate(QDate(2026, 3, 1)), u"07:30"_s}));
    QCOMPARE(result.tracking.text(4, 2), u"Total Hours"_s);
    QCOMPARE(result.tracking.text(4, 3), u"27:30"_s);
    // The record whose type has no match still gets a row, with its type cell (column 3) empty.
    QCOMPARE(result.records.rows(), 3);
    QCOMPARE(result.records.rowTexts(1),
             (QStringList {u"1"_s, DateText::shortDate(QDate(2026, 3, 5)), u"Late"_s, QString(),
                           DateText::shortDate(QDate(2026, 3, 6))}));
}

void TestPerformance::panelShowsTheRowsEmployee()
{
    TestServices s;
    ReportsFixture f(*s.db);
    const int ann = f.employee(u"Ann"_s, u"Smith"_s);
    const int bob = f.employee(u"Bob"_s, u"Brown"_s);
    // Ann is booked today and Bob 40 days back, so only Ann has a booking in the month the report
    // opens on.
    f.book(ann, s.clock.today());
    f.book(bob, s.clock.today().addDays(-40)); // another month
    ScreenRegistry registry;
    registerReportScreens(registry);
    TestHost host(s.services(), TestServices::admin(), registry);

    QWidget owner;
    Grid grid(&owner);
    // Row 0 is a header; column 1 holds the employee id and column 2 the name for the panel to
    // read from the current row.
    Table rows(3, 3);
    rows.setText(1, 1, QString::number(ann));
    rows.setText(1, 2, u"Smith Ann"_s);
    rows.setText(2, 1, QString::number(bob));
    rows.setText(2, 2, u"Brown Bob"_s);
    grid.setTable(rows);
    EmployeeShortcutPanel panel(host, &grid, EmployeeShortcutPanel::forHost(u"frmcurrentemp"_s), &owner);

    // Selecting row 1 and triggering Performance opens the report for Ann without going through
    // the criteria screen.
    grid.setCurrent(1, 0);
    panel.trigger(EmployeeShortcutPanel::Shortcut::Performance);
    auto *report = host.find<frmEmployeeactivityReport>();
    QVERIFY(report);
    QCOMPARE(report->MSHFlexGrid1->text(1, 2), u"DAY"_s);
    // The criteria screen closed.
    QWidget *criteria = host.find<frmEmployeeactivityReport0>();
    // Passes if the criteria screen was never created, or was hidden by an explicit call;
    // WA_WState_ExplicitShowHide tells that apart from a widget that was never shown.
    QVERIFY(!criteria || (criteria->testAttribute(Qt::WA_WState_ExplicitShowHide) && criteria->isHidden()));

    // The second trigger is checked through the report pointer found above, so the same screen
    // must be refilled for Bob.
    grid.setCurrent(2, 0);
    panel.trigger(EmployeeShortcutPanel::Shortcut::Performance);
    // Header only, because Bob's booking 40 days ago lies outside the month shown.
    QCOMPARE(report->MSHFlexGrid1->rows(), 1); // Bob booked nothing this month
    QCOMPARE(report->MSHFlexGrid5->rows(), 4);
    QVERIFY(s.prompter.shown.isEmpty());
}

QTEST_MAIN(TestPerformance)
#include "tst_performance.moc"
