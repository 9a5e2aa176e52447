/*
 * Checks which employees CurrentlyWorking::list reports at a given moment, using a small centre
 * with three employees and three shifts. Each case builds its own TestServices and Centre, so no
 * booking carries over from one case to the next. listedAt reads only the name column of each row
 * below the header at one clock time. goldenList compares whole rows, widths and alignment. The
 * screen test opens frmcurrentemp through the host's command, so the list is built from the test
 * clock when the screen loads.
 */
#include "HoursFixture.h"
#include "reports/CurrentlyWorking.h"
#include "kits/EmployeeShortcutPanel.h"
#include "reports/screens/frmcurrentemp.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QTest>

// Declared here so the screen test can fill a ScreenRegistry with the hours screens before it
// opens one by name.
void registerHoursScreens(ScreenRegistry &registry);

// Who is on a shift now: the shift's hours against the clock, held bookings only, night shifts
// on both sides of midnight.
class TestCurrentlyWorking : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Sets the locale once, before the first case runs, so that every expected time string in the
    // tables below is read under the same locale.
    void initTestCase() { useTestLocale(); }

    void listedAt_data();
    void listedAt();
    void goldenList();
    void screenListsAtLoadWithThePanel();

private:
    // A fixed day, so no result depends on the real date; bookings made for the day before fall on
    // 12 December 2026.
    const QDate today {2026, 12, 13};

    // Ann holds today's DAY shift, Bob's DAY booking is released, and Cy holds tonight's NIGHT
    // shift. Bob also holds yesterday's NIGHT and EVE shifts, which test the listing on both sides
    // of midnight.
    struct Centre
    {
        explicit Centre(Database &db, QDate today)
            : f(db)
        {
            ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, f.teamLeader);
            bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brown"), 2, QVariant());
            // No employee type.
            cy = f.addEmployee(QStringLiteral("Cy"), QStringLiteral("Young"), QVariant(), QVariant());
            f.addShift(QStringLiteral("DAY"), QTime(9, 0), QTime(17, 0), QTime(8, 0), QTime(8, 0),
                       f.department);
            // No department.
            f.addShift(QStringLiteral("NIGHT"), QTime(22, 0), QTime(6, 0), QTime(8, 0), QTime(8, 0));
            f.addShift(QStringLiteral("EVE"), QTime(17, 0), QTime(21, 0), QTime(4, 0), QTime(4, 0),
                       f.department);
            f.book(ann, QStringLiteral("DAY"), today);
            // The released booking is why the 9:00 row lists Ann alone, although Bob was booked on
            // the same shift.
            f.book(bob, QStringLiteral("DAY"), today, 0); // released
            f.book(cy, QStringLiteral("NIGHT"), today);
            // Yesterday's 22:00–06:00 night runs into today, so Bob is listed before dawn and up
            // to 06:00; by 06:01 nobody is listed.
            f.book(bob, QStringLiteral("NIGHT"), today.addDays(-1));
            // Yesterday's evening shift ended at 21:00 yesterday, so Bob never appears for it
            // today; goldenList books the same shift for today to list him.
            f.book(bob, QStringLiteral("EVE"), today.addDays(-1));
        }
        HoursFixture f;
        int ann = 0, bob = 0, cy = 0;
    };
};

void TestCurrentlyWorking::listedAt_data()
{
    // Each row gives a clock time on today's date and the names expected at that moment, in list
    // order.
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("before dawn: last night's shift") << QTime(5, 59) << QStringList {"Brown Bob"};
    QTest::newRow("night shift's end") << QTime(6, 0) << QStringList {"Brown Bob"};
    QTest::newRow("after the night") << QTime(6, 1) << QStringList {};
    QTest::newRow("day start") << QTime(9, 0) << QStringList {"Smith Ann"};
    QTest::newRow("day end, seconds ignored") << QTime(17, 0, 40) << QStringList {"Smith Ann"};
    // Ann is still listed at 17:00:40 but gone at 17:01, so the end minute counts as part of the
    // shift while the seconds do not.
    QTest::newRow("after the day") << QTime(17, 1) << QStringList {};
    // Only Cy is listed at 23:30, because Bob's night booking belongs to yesterday.
    QTest::newRow("tonight") << QTime(23, 30) << QStringList {"Young Cy"};
}

void TestCurrentlyWorking::listedAt()
{
    QFETCH(QTime, time);
    QFETCH(QStringList, names);
    TestServices t;
    Centre c(*t.db, today);
    const Table list = CurrentlyWorking::list(*t.db, QDateTime(today, time));
    QStringList listed;
    // Row 0 holds the headers, so counting starts at 1; column 2 holds EmpName, as goldenList's
    // header shows.
    for (int row = 1; row < list.rows(); ++row)
        listed << list.text(row, 2);
    QCOMPARE(listed, names);
}

void TestCurrentlyWorking::goldenList()
{
    TestServices t;
    Centre c(*t.db, today);
    // With Bob also on today's 17:00–21:00 evening shift, 17:00 lists both Ann, whose shift ends
    // then, and Bob, whose shift starts then. At 22:00 Bob's shift is over and Cy's night has
    // begun.
    c.f.book(c.bob, QStringLiteral("EVE"), today);
    const Table list = CurrentlyWorking::list(*t.db, QDateTime(today, QTime(22, 0)));
    // One header row plus Cy alone.
    QCOMPARE(list.rows(), 2);
    QCOMPARE(list.rowTexts(0),
             (QStringList {"Sr.No.", "EmpID", "EmpName", "EmpType", "Shift ID", "Description", "Department",
                           "Start Time", "End Time", "Total Hours"}));
    QCOMPARE(list.rowTexts(1),
             (QStringList {"1", QString::number(c.cy), "Young Cy", "", "NIGHT", "Shift NIGHT", "", "22:00",
                           "06:00", "08:00"}));
    const Table day = CurrentlyWorking::list(*t.db, QDateTime(today, QTime(17, 0)));
    // Sr.No. numbers the data rows from 1, with Ann's DAY row before Bob's EVE row.
    QCOMPARE(day.rows(), 3);
    QCOMPARE(day.rowTexts(1),
             (QStringList {"1", QString::number(c.ann), "Smith Ann", "FT", "DAY", "Shift DAY", "Sales",
                           "09:00", "17:00", "08:00"}));
    QCOMPARE(day.rowTexts(2),
             (QStringList {"2", QString::number(c.bob), "Brown Bob", "PT", "EVE", "Shift EVE", "Sales",
                           "17:00", "21:00", "04:00"}));
    // The name column is 2300 wide, and Total Hours, the last column, is aligned left and top.
    QCOMPARE(day.colWidth(2), 2300);
    QCOMPARE(day.colAlignment(9), Qt::AlignLeft | Qt::AlignTop);
}

void TestCurrentlyWorking::screenListsAtLoadWithThePanel()
{
    TestServices t;
    Centre c(*t.db, today);
    // The clock is set before the screen opens, so the list is built at 10:00, when only Ann's day
    // shift is running.
    t.clock.set(QDateTime(today, QTime(10, 0)));
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));
    // The toolbar's "Working" runs the screen's name.
    QVERIFY(host.runCommand(QStringLiteral("frmcurrentemp")));
    auto *screen = host.find<frmcurrentemp>();
    QVERIFY(screen);
    // Two rows: the header and Ann.
    QCOMPARE(screen->M->rows(), 2);
    QCOMPARE(screen->M->text(1, 1), QString::number(c.ann));
    QVERIFY(screen->shortcuts);
    // Opening the screen shows the user no message.
    QVERIFY(t.prompter.shown.isEmpty());

    // Listed once: an open screen is not refreshed.
    t.clock.set(QDateTime(today, QTime(23, 0)));
    QVERIFY(host.runCommand(QStringLiteral("frmcurrentemp")));
    QCOMPARE(host.find<frmcurrentemp>(), screen);
    QCOMPARE(screen->M->text(1, 2), QStringLiteral("Smith Ann"));
}

QTEST_MAIN(TestCurrentlyWorking)
#include "tst_currentlyworking.moc"
