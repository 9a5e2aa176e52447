/*
 * Checks the overtime report that Overtime::search builds, and its two screens, against a database
 * seeded through HoursFixture. Centre creates two employees and three shifts. bookWeekend adds
 * five bookings, of which goldenGrid expects three to be listed. The tests compare the resulting
 * Table cell by cell, check which shift ids each criterion keeps along with the prompter messages,
 * and drive frmOverTime through TestHost to export a workbook. Every test method builds its own
 * TestServices, so no bookings carry over from one test to the next.
 */
#include "HoursFixture.h"
#include "reports/Overtime.h"
#include "reports/screens/OvertimeScreens.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"
#include "support/XlsxReader.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Fills the registry handed to TestHost, so that runCommand can open frmOverTime by name.
void registerHoursScreens(ScreenRegistry &registry);

// The overtime report: which bookings, in which order, their total and the refusals.
class TestOvertime : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots; the expected date texts below, such as
    // 12/11/2026, are month/day/year.
    void initTestCase() { useTestLocale(); }

    void goldenGrid();
    void totals_data();
    void totals();
    void criteria_data();
    void criteria();
    void screenSearchesAndExports();

private:
    // A Friday. The weekend bookings sit on it and the two days after it, and criteria case 9
    // starts the day after it.
    const QDate friday {2026, 12, 11};

    // Shared seed for goldenGrid, criteria and screenSearchesAndExports. Ann is employee type 1
    // under f.teamLeader, and Bob is type 2 with no team leader.
    struct Centre
    {
        explicit Centre(Database &db)
            : f(db)
        {
            ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, f.teamLeader);
            bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brown"), 2, QVariant());
            // The tblKey row is there only so DAY can point at it through sft_keyid; insert's
            // result is used as the new row's id.
            const int key =
                int(db.insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K1")}}));
            // DAY has a key and a department; EVE and NIGHT have neither key nor pager.
            f.addShift(QStringLiteral("DAY"), QTime(9, 0), QTime(17, 0), QTime(7, 45), QTime(), f.department);
            // DAY gets the same team leader as Ann, yet criteria case 5 finds only DAY and not
            // Ann's EVE. So the team-leader filter follows the shift's sft_teamleaderid, not the
            // employee's.
            db.update(
                QStringLiteral("tblshift"),
                {{QStringLiteral("sft_keyid"), key}, {QStringLiteral("sft_teamleaderid"), f.teamLeader}},
                QStringLiteral("sft_shiftid = ?"), {QStringLiteral("DAY")});
            // The fourth time is the length the report prints and adds up, not end minus start.
            // DAY runs 09:00–17:00 yet shows 07:45.
            f.addShift(QStringLiteral("EVE"), QTime(18, 0), QTime(22, 0), QTime(4, 0), QTime());
            // NIGHT crosses midnight, 22:00 to 06:30; its 08:30 length is given outright and shows
            // unchanged in TotalHrs.
            f.addShift(QStringLiteral("NIGHT"), QTime(22, 0), QTime(6, 30), QTime(8, 30), QTime());
        }
        // ann and bob hold the ids addEmployee returned; the tests turn them into text to match
        // the EmpID column.
        HoursFixture f;
        int ann = 0, bob = 0;
    };

    // Ann: DAY and EVE as overtime on Friday; Bob: NIGHT as overtime on Saturday, EVE not as
    // overtime, and a released DAY overtime booking on Sunday.
    void bookWeekend(Centre &c)
    {
        // Booked first but expected in row 3, after both Friday rows, so the listing goes by date
        // and not by insertion order.
        c.f.book(c.bob, QStringLiteral("NIGHT"), friday.addDays(1), 1, 1);
        c.f.book(c.ann, QStringLiteral("DAY"), friday, 1, 1);
        c.f.book(c.ann, QStringLiteral("EVE"), friday, 1, 1);
        // Fifth argument 0 marks a booking that is not overtime, so this one never appears in a
        // result.
        c.f.book(c.bob, QStringLiteral("EVE"), friday.addDays(1), 1, 0);
        // Fourth argument 0 marks a released booking, which is left out even though it is flagged
        // as overtime.
        c.f.book(c.bob, QStringLiteral("DAY"), friday.addDays(2), 0, 1);
    }
};

void TestOvertime::goldenGrid()
{
    TestServices t;
    Centre c(*t.db);
    bookWeekend(c);
    Overtime::Request r;
    // Complete period with no filters. The table holds a header, three overtime rows, an empty row
    // and a total row, hence 6.
    r.period = DatePeriod::Kind::Complete;
    const Overtime::Result result = Overtime::search(*t.db, t.prompter, r);
    // A search that finds rows shows no message at all.
    QVERIFY(t.prompter.texts().isEmpty());
    const Table &g = result.table;
    QCOMPARE(g.rows(), 6);
    QCOMPARE(g.rowTexts(0),
             QStringList({"Date", "EmpID", "Emp Name", "ShiftID", "Description", "StartTime", "EndTime",
                          "TotalHrs"}));
    const QString ann = QString::number(c.ann), bob = QString::number(c.bob);
    QCOMPARE(g.rowTexts(1),
             QStringList({"12/11/2026", ann, "Smith Ann", "DAY", "Shift DAY", "09:00", "17:00", "07:45"}));
    QCOMPARE(g.rowTexts(2),
             QStringList({"12/11/2026", ann, "Smith Ann", "EVE", "Shift EVE", "18:00", "22:00", "04:00"}));
    QCOMPARE(
        g.rowTexts(3),
        QStringList({"12/12/2026", bob, "Brown Bob", "NIGHT", "Shift NIGHT", "22:00", "06:30", "08:30"}));
    // QStringList(8) is eight empty strings, so every cell of the spacer row must be blank.
    QCOMPARE(g.rowTexts(4), QStringList(8));
    // 07:45 + 04:00 + 08:30 = 19:75 in raw minutes, carried to 20:15.
    QCOMPARE(g.rowTexts(5), QStringList({"", "", "", "", "", "", "Total Time", "20:15"}));
    // Pins the width of the Emp Name column.
    QCOMPARE(g.colWidth(2), 2500);
    // Data rows take their type's colour; the empty and total rows stay unpainted.
    QVERIFY(g.background(1, 0).has_value());
    QVERIFY(!g.background(5, 0).has_value());
}

void TestOvertime::totals_data()
{
    // Each row lists the shift lengths booked by one employee on one day. total is the expected
    // TotalHrs text in the last row: 7:45 + 8:30 = 16:15 checks the minute carry, and 12:05 checks
    // that minutes keep two digits.
    QTest::addColumn<QList<QTime>>("lengths");
    QTest::addColumn<QString>("total");
    QTest::newRow("minutes carried") << QList<QTime> {QTime(7, 45), QTime(8, 30)} << "16:15";
    QTest::newRow("whole hours") << QList<QTime> {QTime(8, 0), QTime(8, 0)} << "16:00";
    QTest::newRow("two-digit minutes") << QList<QTime> {QTime(12, 5)} << "12:05";
}

void TestOvertime::totals()
{
    QFETCH(QList<QTime>, lengths);
    QFETCH(QString, total);
    TestServices t;
    HoursFixture f(*t.db);
    const int ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, QVariant());
    // Each length gets its own shift S0, S1, ... with the same 08:00–16:00 times, so only the
    // length differs.
    for (int i = 0; i < lengths.size(); ++i) {
        const QString shift = QStringLiteral("S%1").arg(i);
        f.addShift(shift, QTime(8, 0), QTime(16, 0), lengths[i], QTime());
        // The same employee twice on one day: two rows.
        f.book(ann, shift, friday, 1, 1);
    }
    Overtime::Request r;
    r.period = DatePeriod::Kind::ParticularDate;
    r.date = friday;
    const Table g = Overtime::search(*t.db, t.prompter, r).table;
    // Header, one row per booking, the empty row and the total row.
    QCOMPARE(g.rows(), lengths.size() + 3);
    // Column 7 is TotalHrs; the total sits in the last row.
    QCOMPARE(g.text(g.rows() - 1, 7), total);
}

void TestOvertime::criteria_data()
{
    // criterion picks a case in criteria(); messages are the prompter texts expected in order; an
    // empty shifts list means nothing was listed.
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("shifts"); // column 3 of the rows found, in order
    // Ticking a filter without choosing a value refuses the search with a prompt. The next three
    // rows do the same for other filters.
    QTest::newRow("department, none selected")
        << 0 << QStringList {"Please select atleast one department"} << QStringList {};
    QTest::newRow("team leader, none selected")
        << 1 << QStringList {"Please Select atleast one Team Leader"} << QStringList {};
    QTest::newRow("empty employee id") << 2 << QStringList {"Please Fill EmpID."} << QStringList {};
    QTest::newRow("city, none chosen") << 3 << QStringList {"Please Fill City"} << QStringList {};
    // Only DAY has a department, so one row is found whatever the order asked for.
    QTest::newRow("department sorted by department") << 4 << QStringList {} << QStringList {"DAY"};
    QTest::newRow("team leader selected") << 5 << QStringList {} << QStringList {"DAY"};
    // December 2026 holds all three kept overtime bookings.
    QTest::newRow("month of the year") << 6 << QStringList {} << QStringList {"DAY", "EVE", "NIGHT"};
    QTest::newRow("month without year: every date")
        << 7 << QStringList {} << QStringList {"DAY", "EVE", "NIGHT"};
    // No booking falls in 2025, so the search prompts Record Not Found and lists nothing.
    QTest::newRow("another year") << 8 << QStringList {"Record Not Found"} << QStringList {};
    // Saturday to the Wednesday after: only Bob's Saturday NIGHT qualifies, because Sunday's DAY
    // is released.
    QTest::newRow("between, sorted by last name") << 9 << QStringList {} << QStringList {"NIGHT"};
    // Type 2 is Bob, whose only kept overtime booking is NIGHT.
    QTest::newRow("employee type") << 10 << QStringList {} << QStringList {"NIGHT"};
}

void TestOvertime::criteria()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, shifts);
    TestServices t;
    Centre c(*t.db);
    bookWeekend(c);
    Overtime::Request r;
    // Each case starts from the Complete period and changes only the fields it names, so each row
    // tests one criterion.
    r.period = DatePeriod::Kind::Complete;
    switch (criterion) {
    case 0:
        r.byDepartment = true;
        break;
    case 1:
        r.byTeamLeader = true;
        break;
    case 2:
        r.employee.byEmployeeId = true;
        break;
    case 3:
        r.employee.byCity = true;
        break;
    case 4:
        r.byDepartment = true;
        r.departmentIds = {c.f.department};
        r.order = Overtime::Order::Department;
        break;
    case 5:
        r.byTeamLeader = true;
        r.teamLeaderIds = {c.f.teamLeader};
        break;
    case 6:
        r.period = DatePeriod::Kind::Month;
        r.month = 12;
        r.monthYear = QStringLiteral("2026");
        break;
    case 7:
        r.period = DatePeriod::Kind::Month;
        r.month = 12;
        break;
    case 8:
        r.period = DatePeriod::Kind::Year;
        r.year = QStringLiteral("2025");
        break;
    case 9:
        r.period = DatePeriod::Kind::Between;
        r.from = friday.addDays(1);
        r.to = friday.addDays(5);
        r.order = Overtime::Order::LastName;
        break;
    case 10:
        r.employee.byEmployeeType = true;
        r.employee.employeeTypeCode = 2;
        break;
    }
    const Overtime::Result result = Overtime::search(*t.db, t.prompter, r);
    QCOMPARE(t.prompter.texts(), messages);
    QStringList found;
    // Reads rows 1 to rows-3, skipping the header and the trailing empty and total rows. A refused
    // or empty result yields no shifts.
    for (int row = 1; row < result.table.rows() - 2; ++row)
        found << result.table.text(row, 3);
    QCOMPARE(found, shifts);
}

void TestOvertime::screenSearchesAndExports()
{
    TestServices t;
    Centre c(*t.db);
    bookWeekend(c);
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));
    QVERIFY(host.runCommand(QStringLiteral("frmOverTime")));
    auto *criteria = host.find<frmOverTime>();
    QVERIFY(criteria);
    // Department ticked with nothing selected: refused, focus on the list.
    criteria->chkDept->setChecked(true);
    criteria->cmdsearch->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Please select atleast one department"));
    QVERIFY(!host.find<frmOverTime1>());
    // After cmdselect1 is clicked, the same search goes through.
    criteria->cmdselect1->click();
    criteria->period.select(DatePeriod::Kind::Complete);
    criteria->cmdsearch->click();
    auto *result = host.find<frmOverTime1>();
    QVERIFY(result);
    // Header, the DAY booking (the only shift with a department), the empty row and the total. The
    // total reads 7:45, with its hour not zero-padded.
    QCOMPARE(result->m1->rows(), 4);
    QCOMPARE(result->m1->text(3, 7), QStringLiteral("7:45"));
    result->cmdexport->click();
    // The export hands exactly one file to the opener, and the test reads that file back.
    QCOMPARE(t.opener.opened.size(), 1);
    const XlsxSheet sheet = readXlsx(t.opener.opened.first());
    QVERIFY2(sheet.isValid(), qPrintable(sheet.error()));
    bool titled = false;
    // Looks for the title anywhere in the top-left 4×8 cells rather than in one fixed cell.
    for (int row = 1; row <= 4 && !titled; ++row)
        for (int col = 1; col <= 8 && !titled; ++col)
            titled = sheet.text(row, col) == QStringLiteral("Report On Over Time Shifts");
    QVERIFY(titled);
}

QTEST_MAIN(TestOvertime)
#include "tst_overtime.moc"
