/*
 * Qt Test cases for ShiftCancellation's save, search and remove, each run against a fresh
 * TestServices database holding ShiftFixture's base rows. The functions report through t.prompter;
 * the cases compare its recorded texts and icons, and remove reads its preset yes or no answer
 * before deleting. A search result carries a Table with a row above the result rows, one row per
 * cancellation, a blank row and a total row whose index totalRow gives. QTEST_GUILESS_MAIN runs
 * the cases without a widget application.
 */
#include "ShiftFixture.h"
#include "shifts/ShiftCancellation.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace ShiftCancellation;

class TestCancellation : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void saveOneDayThreeShifts()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const QDate day(2026, 5, 4);
        // save returns the number of shift/date pairs stored: one day times three shifts is 3,
        // reported by a single "Record Saved".
        QCOMPARE(save(*t.db, t.prompter, day, day, {"A", "B", "C"}), 3);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 3);
    }

    void rangeWithExistingPairsAndSavingAgain()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const QDate from(2026, 2, 26); // five days over the end of February
        // An existing cancellation of shift "a" on the third day, February 28; the lower-case code
        // still blocks "A".
        t.db->insert(QStringLiteral("tblSftCancel"), {{"can_shiftid", "a"}, {"can_date", from.addDays(2)}});
        // February 26 to March 2 in a non-leap year is five days; the existing pair is reported
        // and skipped, so 4 are saved and the table holds 5.
        QCOMPARE(save(*t.db, t.prompter, from, from.addDays(4), {"A"}), 4);
        QCOMPARE(t.prompter.texts(),
                 (QStringList {"ShiftID A already Cancelled for Date :: 2/28/2026", "Record Saved"}));
        QCOMPARE(t.prompter.shown.first().icon, PromptIcon::Information);
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 5);

        t.prompter.clear();
        // Saving the same range again finds all five pairs present, so none is saved, and they are
        // reported in date order, the second being February 27.
        QCOMPARE(save(*t.db, t.prompter, from, from.addDays(4), {"A"}), 0);
        QCOMPARE(t.prompter.texts().size(), 5); // every pair told, no "Record Saved"
        QVERIFY(!t.prompter.texts().contains(QStringLiteral("Record Saved")));
        QCOMPARE(t.prompter.texts().at(1),
                 QStringLiteral("ShiftID A already Cancelled for Date :: 2/27/2026"));
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 5);
    }

    void toBeforeFromIsRefused()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // A from date after the to date returns -1 before anything is written.
        QCOMPARE(save(*t.db, t.prompter, QDate(2026, 5, 4), QDate(2026, 5, 3), {"A"}), -1);
        QCOMPARE(t.prompter.texts(), QStringList {"FROM DATE should be less than or equal to TO DATE"});
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 0);
    }

    void searchPeriods_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("ids");
        // Cancellations: 1 on 2024-02-29, 2 on 2024-03-01, 3 on 2025-02-28, 4 on 2024-02-01.
        QTest::newRow("particular date") << int(Period::ParticularDate) << 0 << "" << QStringList {"2"};
        QTest::newRow("between dates") << int(Period::BetweenDates) << 0 << "" << QStringList {"1", "2"};
        // Month 2 of 2024 keeps February 1 and February 29, listed by date, so id 4 comes before
        // id 1.
        QTest::newRow("leap February") << int(Period::Month) << 2 << "2024" << QStringList {"4", "1"};
        QTest::newRow("month without month")
            << int(Period::Month) << 0 << "2024" << QStringList {"4", "1", "2", "3"};
        QTest::newRow("month, year not a number")
            << int(Period::Month) << 2 << "x" << QStringList {"4", "1", "2", "3"};
        QTest::newRow("year") << int(Period::Year) << 0 << "2025" << QStringList {"3"};
        QTest::newRow("complete") << int(Period::Complete) << 0 << "" << QStringList {"4", "1", "2", "3"};
    }
    void searchPeriods()
    {
        QFETCH(int, period);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QStringList, ids);
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        for (const QDate &d : {QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2025, 2, 28), QDate(2024, 2, 1)})
            t.db->insert(QStringLiteral("tblSftCancel"), {{"can_shiftid", "A"}, {"can_date", d}});
        SearchRequest r;
        r.period = Period(period);
        // All the date fields are filled for each row; only the ones the chosen period uses take
        // effect.
        r.date = QDate(2024, 3, 1);
        r.from = QDate(2024, 2, 29);
        r.to = QDate(2024, 3, 1);
        r.month = month;
        r.monthYear = year;
        r.year = year;
        const auto result = search(*t.db, t.prompter, r);
        QVERIFY(result);
        QStringList found;
        // Column 1 of each result row holds the cancellation number, and result rows start at row
        // 1.
        for (int row = 1; row <= ids.size(); ++row)
            found << result->table.text(row, 1);
        QCOMPARE(found, ids);
        // The row above the results, the found rows, a blank row and the total row: ids.size() +
        // 3.
        QCOMPARE(result->table.rows(), int(ids.size()) + 3);
    }

    void totalTimeCarriesMinutesAndFiltersNarrow()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 otherDept =
            t.db->insert(QStringLiteral("tbldepartment"), {{"dpt_departmentname", "Other"}});
        // A runs 09:30 to 17:15 (7:45) in the fixture's department; B runs over midnight for 8:30
        // and is then moved to another department.
        f.addShift(QStringLiteral("A"), {true, true, true, true, true, true, true}, QTime(9, 30),
                   QTime(17, 15), QTime(7, 45));
        f.addShift(QStringLiteral("B"), {true, true, true, true, true, true, true}, QTime(22, 0),
                   QTime(6, 30), QTime(8, 30));
        t.db->execute(QStringLiteral("UPDATE tblshift SET sft_departmentid = ? WHERE sft_shiftid = 'B'"),
                      {otherDept});
        t.db->insert(QStringLiteral("tblSftCancel"), {{"can_shiftid", "A"}, {"can_date", QDate(2026, 1, 2)}});
        t.db->insert(QStringLiteral("tblSftCancel"), {{"can_shiftid", "B"}, {"can_date", QDate(2026, 1, 1)}});

        // A default request lists every cancellation by date, so B (January 1, id 2) comes first
        // with serial 1.
        auto result = search(*t.db, t.prompter, {});
        QVERIFY(result);
        const Table &table = result->table;
        QCOMPARE(table.rowTexts(1), (QStringList {"1", "2", "B", "1/1/2026", "22:00", "06:30", "08:30"}));
        // Row 3 is the blank row between the results and the total.
        QCOMPARE(table.rowTexts(3), QStringList(7));
        QCOMPARE(result->totalRow, 4);
        QCOMPARE(table.text(4, 5), QStringLiteral("Total Time"));
        // The total adds the shifts' totals: 7:45 + 8:30 = 16:15, so the minutes carry into the
        // hours.
        QCOMPARE(table.text(4, 6), QStringLiteral("16:15"));

        SearchRequest r;
        r.byTeamLeader = true; // the leader's department is the first one: shift A
        r.teamLeaderId = f.leader;
        r.byTime = true;
        // The time filter from 09:00 to 09:30 keeps A, whose start of 09:30 lies on the upper
        // bound.
        r.timeFrom = QTime(9, 0);
        r.timeTo = QTime(9, 30);
        r.byShift = true; // left empty: told and left out
        result = search(*t.db, t.prompter, r);
        // The empty shift filter is reported, yet the search still runs with the other filters.
        QCOMPARE(t.prompter.texts(), QStringList {"Please select the Shift"});
        QCOMPARE(result->table.text(1, 2), QStringLiteral("A"));
        // With one result the total row is row 3, and its hour is shown without a leading zero.
        QCOMPARE(result->table.text(3, 6), QStringLiteral("7:45"));

        t.prompter.clear();
        r = {};
        r.byDepartment = true;
        r.departmentId = 12345;
        // An unknown department finds nothing: search returns an empty result and reports "No
        // Record".
        QVERIFY(!search(*t.db, t.prompter, r));
        QCOMPARE(t.prompter.texts(), QStringList {"No Record"});
    }

    void deleteActsOnlyOnACancellationNumber()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 id = t.db->insert(QStringLiteral("tblSftCancel"),
                                       {{"can_shiftid", "A"}, {"can_date", QDate(2026, 1, 2)}});
        // Neither an empty cell nor the total row's label is a cancellation number, so remove
        // returns false without asking anything.
        QVERIFY(!remove(*t.db, t.prompter, QString()));
        QVERIFY(!remove(*t.db, t.prompter, QStringLiteral("Total Time")));
        QVERIFY(t.prompter.shown.isEmpty());
        t.prompter.answerYes();
        // A real number is confirmed first, then deleted and reported.
        QVERIFY(remove(*t.db, t.prompter, QString::number(id)));
        QCOMPARE(t.prompter.texts(), (QStringList {"Are you want to Delete?", "Record Deleted"}));
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 0);
    }
};

QTEST_GUILESS_MAIN(TestCancellation)
#include "tst_cancellation.moc"
