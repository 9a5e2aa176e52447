/*
 * Checks the time card from its text helpers up to its screens. totals and dayEntry feed data rows
 * straight into HoursText and TimeCard::dayEntry, with no database. goldenCard, criteria and the
 * screen test each build a fresh TestServices and Centre and book into it through HoursFixture.
 * They then read back the grid, the prompter's messages or the screens, so no state carries from
 * one row to the next.
 */
#include "HoursFixture.h"
#include "common/HoursText.h"
#include "reports/TimeCard.h"
#include "reports/screens/TimeCardScreens.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"
#include "support/XlsxReader.h"

#include <QPushButton>
#include <QTest>

void registerHoursScreens(ScreenRegistry &registry);

// The time card: day cells, lateness, the night mark, leaves, totals and the criteria.
class TestTimeCard : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // The expected dates assume this locale: 11 December 2026 is written 12/11/2026.
    void initTestCase() { useTestLocale(); }

    void totals_data();
    void totals();
    void dayEntry_data();
    void dayEntry();
    void goldenCard();
    void criteria_data();
    void criteria();
    void screenShowsCardAndExportsItsOwnDates();

private:
    // Fri 11 to Sun 13 December 2026.
    const QDate friday {2026, 12, 11};

    // A small centre shared by goldenCard, criteria and the screen test. Ann has team leader
    // f.teamLeader and the numbers E1, S1 and D1, and Bob has none of these. The third argument of
    // addEmployee is the employee type: criterion 7 asks for type 2 and finds only Bob.
    struct Centre
    {
        explicit Centre(Database &db)
            : f(db)
        {
            ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, f.teamLeader,
                                QStringLiteral("E1"), QStringLiteral("S1"), QStringLiteral("D1"));
            // No team leader, no number, sick code or department.
            bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brown"), 2, QVariant());
            // DAY starts inside the unstarred window of 03:00 to 12:00 and EVE starts after it, so
            // of the two only EVE's entries carry the star.
            f.addShift(QStringLiteral("DAY"), QTime(9, 0), QTime(17, 0), QTime(8, 0), QTime(8, 0));
            f.addShift(QStringLiteral("EVE"), QTime(18, 0), QTime(22, 0), QTime(4, 0), QTime(4, 0));
            // NIGHT crosses midnight and leaves its last time null; it shows as 08:00* since it
            // starts at 22:00.
            f.addShift(QStringLiteral("NIGHT"), QTime(22, 0), QTime(6, 0), QTime(8, 0), QTime());
            // EARLY starts exactly at 03:00, the lower edge of the unstarred window, so Bob's
            // entry reads 04:00 with no star.
            f.addShift(QStringLiteral("EARLY"), QTime(3, 0), QTime(7, 0), QTime(4, 0), QTime(4, 0));
        }
        HoursFixture f;
        int ann = 0, bob = 0;
    };
};

void TestTimeCard::totals_data()
{
    QTest::addColumn<QList<QTime>>("times");
    QTest::addColumn<QString>("total");
    // 7:45 + 8:30 is 465 + 510 = 975 minutes, that is 16 h 15 min: the minutes carry into the
    // hours.
    QTest::newRow("carried minutes") << QList<QTime> {QTime(7, 45), QTime(8, 30)} << "16:15";
    QTest::newRow("whole hours") << QList<QTime> {QTime(8, 0), QTime(8, 0)} << "16:00";
    QTest::newRow("two-digit minutes") << QList<QTime> {QTime(12, 0), QTime(0, 5)} << "12:05";
    // Hours are not padded here: 45 minutes gives 0:45, not 00:45 as dayEntry would write it.
    QTest::newRow("under an hour") << QList<QTime> {QTime(0, 45)} << "0:45";
    // Four times 23:00 plus 23:30 is 115 h 30 min; the hours grow past two digits and never wrap
    // at 24.
    QTest::newRow("past a hundred hours")
        << QList<QTime> {QTime(23, 0), QTime(23, 0), QTime(23, 0), QTime(23, 0), QTime(23, 30)} << "115:30";
}

// Totals are sums of minutes written with two-digit minutes.
void TestTimeCard::totals()
{
    QFETCH(QList<QTime>, times);
    QFETCH(QString, total);
    int minutes = 0;
    for (const QTime &time : times)
        minutes += HoursText::minutes(time);
    QCOMPARE(HoursText::total(minutes), total);
}

// These rows fix how one shift's cell is written. It is the credited time less lateness in HH:MM,
// clamped at 00:00, and starred when the start lies outside 03:00 to 12:00 inclusive. With no
// credited time, the length from start to end is used instead, counted across midnight.
void TestTimeCard::dayEntry_data()
{
    QTest::addColumn<QTime>("credited");
    QTest::addColumn<QTime>("late");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("entry");
    const QTime none;
    QTest::newRow("credited") << QTime(8, 0) << none << QTime(9, 0) << QTime(17, 0) << "08:00";
    QTest::newRow("late") << QTime(8, 0) << QTime(0, 45) << QTime(9, 0) << QTime(17, 0) << "07:15";
    QTest::newRow("afternoon start") << QTime(8, 0) << none << QTime(16, 0) << QTime(0, 0) << "08:00*";
    QTest::newRow("03:00 unmarked") << QTime(4, 0) << none << QTime(3, 0) << QTime(7, 0) << "04:00";
    QTest::newRow("12:00 unmarked") << QTime(4, 0) << none << QTime(12, 0) << QTime(16, 0) << "04:00";
    QTest::newRow("12:01 marked") << QTime(4, 0) << none << QTime(12, 1) << QTime(16, 0) << "04:00*";
    QTest::newRow("02:59 marked") << QTime(4, 0) << none << QTime(2, 59) << QTime(7, 0) << "04:00*";
    // 4:00 less 5:10 would be -1:10; the entry stops at 00:00.
    QTest::newRow("late past the credit")
        << QTime(4, 0) << QTime(5, 10) << QTime(9, 0) << QTime(13, 0) << "00:00";
    QTest::newRow("night length") << none << none << QTime(22, 0) << QTime(6, 0) << "08:00*";
    // 22:00 to 06:30 is 8:30, and 8:30 less 1:05 late gives 7:25, starred for the 22:00 start.
    QTest::newRow("night length late") << none << QTime(1, 5) << QTime(22, 0) << QTime(6, 30) << "07:25*";
}

void TestTimeCard::dayEntry()
{
    QFETCH(QTime, credited);
    QFETCH(QTime, late);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QString, entry);
    QCOMPARE(TimeCard::dayEntry(credited, late, start, end), entry);
}

// Builds one card for Friday to Sunday and compares every cell. Ann's Friday joins two shifts:
// DAY's 08:00, and EVE's 4:00 less the first late entry of 0:30, which is 03:30, starred for its
// 18:00 start. Saturday shows the vacation call because the DAY booking was released. Sunday shows
// NIGHT despite the calls on that day. Bob's EARLY shift reads 04:00.
void TestTimeCard::goldenCard()
{
    TestServices t;
    Centre c(*t.db);
    c.f.book(c.ann, QStringLiteral("DAY"), friday);
    c.f.book(c.ann, QStringLiteral("EVE"), friday);
    c.f.late(c.ann, QStringLiteral("EVE"), friday, QTime(0, 30));
    c.f.late(c.ann, QStringLiteral("EVE"), friday, QTime(2, 0)); // a second entry: the first counts
    c.f.late(c.bob, QStringLiteral("DAY"), friday, QTime(1, 0)); // another employee's shift
    c.f.call(c.ann, friday.addDays(1), c.f.vacation);
    c.f.book(c.ann, QStringLiteral("DAY"), friday.addDays(1), 0); // released: not on the card
    c.f.book(c.ann, QStringLiteral("NIGHT"), friday.addDays(2));
    c.f.call(c.ann, friday.addDays(2), c.f.vacation); // the booking wins
    c.f.call(c.ann, friday.addDays(2), c.f.accept);
    c.f.book(c.bob, QStringLiteral("EARLY"), friday);
    c.f.book(c.bob, QStringLiteral("DAY"), friday.addDays(3)); // after the range

    TimeCard::Request r;
    r.from = friday;
    r.to = friday.addDays(2);
    const TimeCard::Result result = TimeCard::search(*t.db, t.prompter, r);
    QVERIFY(t.prompter.shown.isEmpty());
    const Table &g = result.table;
    QCOMPARE(g.rows(), 3);
    QCOMPARE(g.rowTexts(0),
             (QStringList {"Sr.No", "Emp_ID", "Employee Name", "12/11/2026", "12/12/2026", "12/13/2026",
                           "Total Count", "Sick Code", "Emp_No", "Team Leader", "Dept_code"}));
    QCOMPARE(g.rowTexts(1),
             (QStringList {"1", QString::number(c.ann), "Smith Ann", "08:00 + 03:30*", "Vacation", "08:00*",
                           "3", "S1", "E1", "Lee Tom", "D1"}));
    // Bob's missing sick code comes back as a single space, while his other missing fields and his
    // unbooked days are empty.
    QCOMPARE(g.rowTexts(2),
             (QStringList {"2", QString::number(c.bob), "Brown Bob", "04:00", "", "", "1", " ", "", "", ""}));
    // Columns 4 and 5 are Saturday and Sunday; the first day sits in column 3, after Sr.No, Emp_ID
    // and the name.
    QCOMPARE(result.weekendColumns, (QList<int> {4, 5}));
    // Widths go by column kind: 700 for Sr.No, 1400 for a day, 1200 for Total Count, 900 for
    // Emp_No and 1500 for Dept_code.
    QCOMPARE(g.colWidth(0), 700);
    QCOMPARE(g.colWidth(3), 1400);
    QCOMPARE(g.colWidth(6), 1200);
    QCOMPARE(g.colWidth(8), 900);
    QCOMPARE(g.colWidth(10), 1500);
}

// criterion selects a case in the switch in criteria(), and messages are the prompter texts in
// order. rows counts the grid's rows with the header included, so 0 means nothing was built and 1
// means a header with no employee.
void TestTimeCard::criteria_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("rows");
    QTest::newRow("to before from") << 0
                                    << QStringList {"From Date should be greater than or equal to To Date"}
                                    << 0;
    QTest::newRow("empty id") << 1 << QStringList {"Please Fill EmpID."} << 0;
    QTest::newRow("no type") << 2 << QStringList {"Please select Employee Type"} << 0;
    QTest::newRow("no call centre") << 3 << QStringList {"Please select Call Center"} << 0;
    QTest::newRow("ids reversed") << 4 << QStringList {"Record Not Found"} << 1;
    // Choosing no team leader filters nothing: both employees are listed, even though criteria()
    // books no shifts.
    QTest::newRow("team leader, none selected") << 5 << QStringList {} << 3;
    QTest::newRow("team leader selected") << 6 << QStringList {} << 2;
    QTest::newRow("type chosen") << 7 << QStringList {} << 2;
    QTest::newRow("one day") << 8 << QStringList {} << 3;
}

void TestTimeCard::criteria()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(int, rows);
    TestServices t;
    Centre c(*t.db);
    TimeCard::Request r;
    r.from = friday;
    r.to = friday.addDays(1);
    switch (criterion) {
    case 0:
        r.to = friday.addDays(-1);
        break;
    case 1:
        // Only the lower id is filled, and that alone raises the empty id message.
        r.byEmployeeId = true;
        r.employeeIdFrom = QString::number(c.ann);
        break;
    case 2:
        r.byEmployeeType = true;
        break;
    case 3:
        r.byCallCenter = true;
        break;
    case 4:
        r.byEmployeeId = true;
        r.employeeIdFrom = QString::number(c.bob);
        r.employeeIdTo = QString::number(c.ann);
        break;
    case 5:
        r.byTeamLeader = true;
        break;
    case 6:
        r.byTeamLeader = true;
        r.teamLeaderIds = {c.f.teamLeader};
        break;
    case 7:
        r.byEmployeeType = true;
        r.employeeTypeCode = 2;
        break;
    case 8:
        r.to = friday;
        break;
    }
    const TimeCard::Result result = TimeCard::search(*t.db, t.prompter, r);
    QCOMPARE(t.prompter.texts(), messages);
    QCOMPARE(result.table.rows(), rows);
    if (criterion == 6)
        QCOMPARE(result.table.text(1, 2), QStringLiteral("Smith Ann"));
    if (criterion == 7)
        QCOMPARE(result.table.text(1, 2), QStringLiteral("Brown Bob"));
    // A single day gives the three leading columns, one day column and the five trailing ones from
    // Total Count to Dept_code.
    if (criterion == 8)
        QCOMPARE(result.table.cols(), 3 + 1 + 5);
}

// Drives the screens through TestHost: the criteria screen opens the card screen, and the test
// checks that screen's grid, its bold Saturday column and its export. The export must keep the
// dates of the search that built the card, even after the pickers change.
void TestTimeCard::screenShowsCardAndExportsItsOwnDates()
{
    TestServices t;
    Centre c(*t.db);
    c.f.book(c.ann, QStringLiteral("DAY"), friday);
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));
    // The toolbar's "TimeCard" runs the screen's name.
    QVERIFY(host.runCommand(QStringLiteral("frmTimeCard")));
    auto *criteria = host.find<frmTimeCard>();
    QVERIFY(criteria);
    criteria->DTP1->setValue(friday);
    criteria->DTP2->setValue(friday.addDays(1));
    criteria->cmdsearch->click();
    auto *card = host.find<frmTimeCard1>();
    QVERIFY(card);
    QCOMPARE(card->M1->rows(), 3);
    QCOMPARE(card->M1->text(1, 3), QStringLiteral("08:00"));
    // In a Friday–Saturday card, only Saturday's column, 4, is bold.
    QCOMPARE(card->boldColumns(), QList<int> {4});
    // The Saturday's header is bold on screen too; Friday's and the name's are not.
    QVERIFY(card->M1->isHeaderBold(4));
    QVERIFY(!card->M1->isHeaderBold(3));
    QVERIFY(!card->M1->isHeaderBold(2));

    // The pickers move on; the export still names the card shown.
    criteria->DTP1->setValue(friday.addDays(10));
    criteria->DTP2->setValue(friday.addDays(20));
    card->cmdExport->click();
    // The export is handed to the opener once, and that file is read back as a workbook.
    QCOMPARE(t.opener.opened.size(), 1);
    const XlsxSheet sheet = readXlsx(t.opener.opened.first());
    QVERIFY2(sheet.isValid(), qPrintable(sheet.error()));
    QCOMPARE(sheet.text(2, 3), QStringLiteral("Report Time Card From 12/11/2026  to  12/12/2026"));
    QCOMPARE(sheet.text(7, 4), QStringLiteral("08:00"));
}

QTEST_MAIN(TestTimeCard)
#include "tst_timecard.moc"
