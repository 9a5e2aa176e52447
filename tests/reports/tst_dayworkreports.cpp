/*
 * Checks DayWorkReports::search, which lists bookings that fall on holidays or on weekends. It
 * also checks the messages the search raises for incomplete or failing criteria, and the two
 * screens that show its grids. One Centre books Ann, who has a type and a call centre, and Bob,
 * who has neither. The bookings fall on a Saturday that holds two holidays, a Sunday, an ordinary
 * Monday, a Friday holiday and a released Saturday. everyDate() asks for the complete period, and
 * criteria() changes one field of that request per data row.
 */
#include "HoursFixture.h"
#include "reports/DayWorkReports.h"
#include "reports/screens/DayWorkScreens.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTest>

// Declared here so the screen test can register the hours screens by name before opening them.
void registerHoursScreens(ScreenRegistry &registry);

// Work on holidays and weekends: which bookings, their day, and the period's refusals.
class TestDayWorkReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Sets the locale once before any case, so the dates in the expected rows, such as 12/12/2026,
    // are read the same way in every case.
    void initTestCase() { useTestLocale(); }

    void holidayGoldenGrid();
    void weekendGoldenGrid();
    void criteria_data();
    void criteria();
    void screensShowTheirOwnGrids();

private:
    // Saturday 12 December 2026 is a holiday twice over; Friday 25 December once.
    struct Centre
    {
        explicit Centre(Database &db)
            : f(db)
        {
            ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, f.teamLeader);
            // No call centre, no type.
            bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brown"), QVariant(), QVariant());
            // Bob's emp_positionid is also set to null directly in the table, after addEmployee
            // has created his row.
            db.update(QStringLiteral("tblemployee"), {{QStringLiteral("emp_positionid"), QVariant()}},
                      QStringLiteral("emp_empid = ?"), {bob});
            // Neither shift is given a department, and the last of its times is left null.
            f.addShift(QStringLiteral("DAY"), QTime(9, 0), QTime(17, 0), QTime(8, 0), QTime());
            f.addShift(QStringLiteral("EVE"), QTime(18, 0), QTime(22, 0), QTime(4, 0), QTime());
            holiday(QDate(2026, 12, 12), QStringLiteral("Founders"));
            // A second holiday on the same date makes Ann's single Saturday booking appear twice
            // in the holiday grid, once for each holiday name.
            holiday(QDate(2026, 12, 12), QStringLiteral("Local fair"));
            holiday(QDate(2026, 12, 25), QStringLiteral("Christmas"));
            f.book(ann, QStringLiteral("DAY"), QDate(2026, 12, 12));
            // Sunday, not a holiday, so this booking appears only in the weekend grid, as its
            // second data row.
            f.book(bob, QStringLiteral("EVE"), QDate(2026, 12, 13));
            // Neither a weekend nor a holiday, so it appears in no grid.
            f.book(bob, QStringLiteral("DAY"), QDate(2026, 12, 14)); // a Monday
            // A holiday on a weekday, so it appears in the holiday grid only.
            f.book(ann, QStringLiteral("EVE"), QDate(2026, 12, 25)); // a Friday
            // Released, so this Saturday booking is missing from the weekend grid, which keeps two
            // data rows.
            f.book(bob, QStringLiteral("DAY"), QDate(2026, 12, 26), 0); // released
        }
        void holiday(QDate date, const QString &name)
        {
            f.db.insert(QStringLiteral("tblHoliday"),
                        {{QStringLiteral("ho_Dt"), date}, {QStringLiteral("ho_Description"), name}});
        }
        HoursFixture f;
        int ann = 0, bob = 0;
    };

    // A request whose period is Complete, so no date range narrows the search; every other
    // criterion keeps its default value.
    static DayWorkReports::Request everyDate()
    {
        DayWorkReports::Request r;
        r.period = DatePeriod::Kind::Complete;
        return r;
    }
};

void TestDayWorkReports::holidayGoldenGrid()
{
    TestServices t;
    Centre c(*t.db);
    const auto result =
        DayWorkReports::search(*t.db, t.prompter, DayWorkReports::Days::Holidays, everyDate());
    const Table &g = result.table;
    // A header row, two rows for 12 December (one per holiday name) and one for Christmas.
    QCOMPARE(g.rows(), 4);
    QCOMPARE(
        g.rowTexts(0),
        QStringList({"Date", "HoliDay Desc", "EmpName", "ShiftID", "ShiftDesc", "EmpType", "Call Center"}));
    QCOMPARE(g.rowTexts(1),
             QStringList({"12/12/2026", "Founders", "Smith Ann", "DAY", "Shift DAY", "FT", "Montreal"}));
    QCOMPARE(g.rowTexts(2),
             QStringList({"12/12/2026", "Local fair", "Smith Ann", "DAY", "Shift DAY", "FT", "Montreal"}));
    QCOMPARE(g.rowTexts(3),
             QStringList({"12/25/2026", "Christmas", "Smith Ann", "EVE", "Shift EVE", "FT", "Montreal"}));
    QCOMPARE(g.colWidth(6), 1700);
}

void TestDayWorkReports::weekendGoldenGrid()
{
    TestServices t;
    Centre c(*t.db);
    const auto result =
        DayWorkReports::search(*t.db, t.prompter, DayWorkReports::Days::Weekends, everyDate());
    const Table &g = result.table;
    // A header row, Ann's Saturday and Bob's Sunday; the Monday and the Friday are left out.
    QCOMPARE(g.rows(), 3);
    QCOMPARE(g.rowTexts(0),
             QStringList({"Date", "Day", "EmpName", "ShiftID", "ShiftDesc", "EmpType", "Call Center"}));
    QCOMPARE(g.rowTexts(1),
             QStringList({"12/12/2026", "Saturday", "Smith Ann", "DAY", "Shift DAY", "FT", "Montreal"}));
    // An employee without a type or call centre is listed with those cells empty.
    QCOMPARE(g.rowTexts(2), QStringList({"12/13/2026", "Sunday", "Brown Bob", "EVE", "Shift EVE", "", ""}));
    // The Day column is 1500 wide, and the call centre column is 2200 wide here but 1700 in the
    // holiday grid.
    QCOMPARE(g.colWidth(1), 1500);
    QCOMPARE(g.colWidth(6), 2200);
}

void TestDayWorkReports::criteria_data()
{
    // Each criterion number selects one case of the switch in criteria(). messages are the exact
    // texts the prompter must show, and weekendRows is the number of data rows expected, or 0 when
    // nothing is found.
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("weekendRows");
    // A month with no year is refused with a message and no rows.
    QTest::newRow("month without its year") << 0 << QStringList {"Please fill completely"} << 0;
    QTest::newRow("year left empty") << 1 << QStringList {"Please fill completely"} << 0;
    QTest::newRow("empty id") << 2 << QStringList {"Please Fill EmpID."} << 0;
    // Asking to filter by type without choosing a type raises no message; the filter is skipped,
    // and both weekend rows come back.
    QTest::newRow("type, none chosen: skipped silently") << 3 << QStringList {} << 2;
    QTest::newRow("year") << 4 << QStringList {} << 2;
    // 2027 holds no bookings, so the search reports "Record Not Found" and its result counts as
    // not found.
    QTest::newRow("another year") << 5 << QStringList {"Record Not Found"} << 0;
    // 13 December holds Bob's Sunday booking alone.
    QTest::newRow("particular date") << 6 << QStringList {} << 1;
    // The lower-case "eve" still matches the EVE shift, so Bob's Sunday evening is the one row.
    QTest::newRow("shift") << 7 << QStringList {} << 1;
    // The lower-case "an" matches Ann's first name but not Bob's.
    QTest::newRow("first name") << 8 << QStringList {} << 1;
    // The empty gender and postal code criteria each raise a message, but the search still runs as
    // though they had not been set.
    QTest::newRow("empty gender: told, ignored") << 9 << QStringList {"Please Fill emp_Gender"} << 2;
    QTest::newRow("empty postal code: told, ignored")
        << 10 << QStringList {"Please Fill emp_PostalCode"} << 2;
}

void TestDayWorkReports::criteria()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(int, weekendRows);
    TestServices t;
    Centre c(*t.db);
    DayWorkReports::Request r = everyDate();
    // Each case changes only the fields that its data row names; everything else stays as
    // everyDate() set it.
    switch (criterion) {
    case 0:
        r.period = DatePeriod::Kind::Month;
        r.month = 12;
        break;
    case 1:
        r.period = DatePeriod::Kind::Year;
        break;
    case 2:
        r.employee.byEmployeeId = true;
        break;
    case 3:
        r.employee.byEmployeeType = true;
        break;
    case 4:
        r.period = DatePeriod::Kind::Year;
        r.year = QStringLiteral("2026");
        break;
    case 5:
        r.period = DatePeriod::Kind::Year;
        r.year = QStringLiteral("2027");
        break;
    case 6:
        r.period = DatePeriod::Kind::ParticularDate;
        r.date = QDate(2026, 12, 13);
        break;
    case 7:
        r.employee.byShift = true;
        r.employee.shift = QStringLiteral("eve");
        break;
    case 8:
        r.employee.byFirstName = true;
        r.employee.firstName = QStringLiteral("an");
        break;
    case 9:
        r.employee.byGender = true;
        break;
    case 10:
        r.employee.byPostalCode = true;
        break;
    }
    const auto result = DayWorkReports::search(*t.db, t.prompter, DayWorkReports::Days::Weekends, r);
    QCOMPARE(t.prompter.texts(), messages);
    // A search that finds nothing counts as 0 rows; otherwise the header row is left out of the
    // count.
    QCOMPARE(result.found() ? result.table.rows() - 1 : 0, weekendRows);
}

void TestDayWorkReports::screensShowTheirOwnGrids()
{
    TestServices t;
    Centre c(*t.db);
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));
    QVERIFY(host.runCommand(QStringLiteral("frmempholidays")));
    // Both screens are open at once, to show that each search fills its own grid screen.
    QVERIFY(host.runCommand(QStringLiteral("frmempweekends")));
    // Both open on this year (2026).
    host.find<frmempholidays>()->cmdsearch->click();
    host.find<frmempweekends>()->cmdsearch->click();
    QVERIFY(t.prompter.texts().isEmpty());
    // The same counts as the two golden grids above: four rows for holidays and three for
    // weekends.
    QCOMPARE(host.find<frmgridofempholidays>()->Flex1->rows(), 4);
    QCOMPARE(host.find<frmgridofempweekends>()->Flex1->rows(), 3);
    // Row 2, column 1 of the weekend grid is the Day of Bob's booking on the 13th.
    QCOMPARE(host.find<frmgridofempweekends>()->Flex1->text(2, 1), QStringLiteral("Sunday"));
}

QTEST_MAIN(TestDayWorkReports)
#include "tst_dayworkreports.moc"
