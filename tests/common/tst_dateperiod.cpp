/*
 * Checks how a DatePeriod turns its kind, month and year into a span of days, when it counts as
 * incomplete, and what condition Criteria builds from it. A helper fills every field of one
 * period, so each data row varies only the kind, month and year. The range rows mark "no span
 * expected" with an invalid first date. The condition test stores eight dates in a one-column
 * table, adds the period's condition and compares both the SQL text and the dates a query returns.
 */
#include "common/DatePeriod.h"
#include "data/Criteria.h"
#include "support/TestSupport.h"

#include <QTest>

using Kind = DatePeriod::Kind;

namespace {
// The from/to and particular dates are fixed here, so the ParticularDate and Between rows expect
// them. The one year text feeds both monthYear and year, so a Month row and a Year row read the
// same text.
DatePeriod period(Kind kind, int month, const QString &year)
{
    DatePeriod p;
    p.period = kind;
    p.date = QDate(2024, 3, 1);
    p.from = QDate(2024, 2, 10);
    p.to = QDate(2024, 3, 5);
    p.month = month;
    p.monthYear = year;
    p.year = year;
    return p;
}
} // namespace

class TestDatePeriod : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void range_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QDate>("first"); // invalid: no bound
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("incomplete");
        // A default QDate is invalid and stands for "range() gives nothing" in the rows below.
        const QDate none;
        QTest::newRow("particular date")
            << int(Kind::ParticularDate) << 0 << "" << QDate(2024, 3, 1) << QDate(2024, 3, 1) << false;
        QTest::newRow("between") << int(Kind::Between) << 0 << "" << QDate(2024, 2, 10) << QDate(2024, 3, 5)
                                 << false;
        QTest::newRow("leap February")
            << int(Kind::Month) << 2 << "2024" << QDate(2024, 2, 1) << QDate(2024, 2, 29) << false;
        // 2100 is divisible by 100 but not by 400, so its February ends on the 28th; 2000 is
        // divisible by 400, so it ends on the 29th.
        QTest::newRow("century not a leap year")
            << int(Kind::Month) << 2 << "2100" << QDate(2100, 2, 1) << QDate(2100, 2, 28) << false;
        QTest::newRow("fourth century a leap year")
            << int(Kind::Month) << 2 << "2000" << QDate(2000, 2, 1) << QDate(2000, 2, 29) << false;
        QTest::newRow("December") << int(Kind::Month) << 12 << "2026" << QDate(2026, 12, 1)
                                  << QDate(2026, 12, 31) << false;
        // Any month outside 1 to 12 gives no span and marks the period incomplete.
        QTest::newRow("no month chosen") << int(Kind::Month) << 0 << "2024" << none << none << true;
        QTest::newRow("month out of range") << int(Kind::Month) << 13 << "2024" << none << none << true;
        QTest::newRow("month, year not a number") << int(Kind::Month) << 2 << "20x4" << none << none << true;
        QTest::newRow("month, year empty") << int(Kind::Month) << 2 << "" << none << none << true;
        QTest::newRow("year") << int(Kind::Year) << 0 << "2030" << QDate(2030, 1, 1) << QDate(2030, 12, 31)
                              << false;
        // The year text is expected to be trimmed before it is read as a number.
        QTest::newRow("year with spaces")
            << int(Kind::Year) << 0 << " 2030 " << QDate(2030, 1, 1) << QDate(2030, 12, 31) << false;
        QTest::newRow("year not a number") << int(Kind::Year) << 0 << "20x6" << none << none << true;
        // Together with the next three rows, this sets the accepted years as whole numbers from 1
        // to 9999.
        QTest::newRow("year zero") << int(Kind::Year) << 0 << "0" << none << none << true;
        QTest::newRow("year negative") << int(Kind::Year) << 0 << "-5" << none << none << true;
        QTest::newRow("year past 9999") << int(Kind::Year) << 0 << "10000" << none << none << true;
        QTest::newRow("year decimal") << int(Kind::Year) << 0 << "2024.5" << none << none << true;
        // Complete has no bounds, yet it is not incomplete, whatever month and year it holds.
        QTest::newRow("complete") << int(Kind::Complete) << 2 << "2024" << none << none << false;
    }
    void range()
    {
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, incomplete);
        const DatePeriod p = period(Kind(kind), month, year);
        const auto days = p.range();
        // A row whose first date is invalid asserts that no range exists at all.
        QCOMPARE(days.has_value(), first.isValid());
        if (days) {
            QCOMPARE(days->first, first);
            QCOMPARE(days->last, last);
        }
        // Checked apart from the range: Complete gives no range without being incomplete.
        QCOMPARE(p.isIncomplete(), incomplete);
    }

    void monthAndYearRanges()
    {
        QVERIFY(DatePeriod::monthRange(2024, 2) == (DateRange {QDate(2024, 2, 1), QDate(2024, 2, 29)}));
        QVERIFY(DatePeriod::monthRange(2026, 4) == (DateRange {QDate(2026, 4, 1), QDate(2026, 4, 30)}));
        // An out-of-range month yields a DateRange with invalid ends rather than an empty
        // optional.
        QVERIFY(!DatePeriod::monthRange(2026, 13).first.isValid());
        QVERIFY(!DatePeriod::monthRange(2026, 0).last.isValid());
        QVERIFY(DatePeriod::yearRange(2030) == (DateRange {QDate(2030, 1, 1), QDate(2030, 12, 31)}));
    }

    // The condition against stored dates: both ends included, the days outside left out.
    void conditionSelectsTheStoredDates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("found");
        // The leading space lets the text be appended straight after the table name. Both ends use
        // inclusive comparisons.
        const QString range = QStringLiteral(" where d >= ? AND d <= ?");
        QTest::newRow("particular date") << int(Kind::ParticularDate) << 0 << ""
                                         << " where d = ?" << QStringList {"2024-03-01"};
        QTest::newRow("between, ends included")
            << int(Kind::Between) << 0 << "" << range
            << QStringList {"2024-02-10", "2024-02-29", "2024-03-01", "2024-03-05"};
        QTest::newRow("leap February") << int(Kind::Month) << 2 << "2024" << range
                                       << QStringList {"2024-02-01", "2024-02-10", "2024-02-29"};
        QTest::newRow("year") << int(Kind::Year) << 0 << "2023" << range
                              << QStringList {"2023-01-01", "2023-12-31"};
        // These are all eight stored dates in the order ORDER BY d returns them.
        const QStringList all {"2023-01-01", "2023-12-31", "2024-02-01", "2024-02-10",
                               "2024-02-29", "2024-03-01", "2024-03-05", "2024-03-06"};
        // A Month without a year is incomplete, so Criteria adds no condition and every row comes
        // back.
        QTest::newRow("month without a year adds nothing") << int(Kind::Month) << 2 << ""
                                                           << "" << all;
        QTest::newRow("complete adds nothing") << int(Kind::Complete) << 0 << ""
                                               << "" << all;
    }
    void conditionSelectsTheStoredDates()
    {
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, where);
        QFETCH(QStringList, found);
        TestDb db;
        db->execute(QStringLiteral("CREATE TABLE dates (d TEXT)"), {});
        // Each bound has a date on it and one just outside: 2024-03-06 follows Between's end, and
        // 2023-12-31 precedes February 2024.
        for (const QDate &d : {QDate(2023, 1, 1), QDate(2023, 12, 31), QDate(2024, 2, 1), QDate(2024, 2, 10),
                               QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2024, 3, 5), QDate(2024, 3, 6)})
            db->insert(QStringLiteral("dates"), {{"d", d}});
        ScriptedPrompter prompter;
        Criteria criteria(prompter, db->dialect());
        criteria.addPeriod(period(Kind(kind), month, year), QStringLiteral("d"));
        QCOMPARE(criteria.where(), where);
        // Building the condition must not ask the user anything.
        QVERIFY(prompter.shown.isEmpty());
        Query q = db->query(QStringLiteral("SELECT d FROM dates") + criteria.where()
                                + QStringLiteral(" ORDER BY d"),
                            criteria.values());
        QStringList dates;
        while (q.next())
            dates << q.date(0).toString(Qt::ISODate);
        QCOMPARE(dates, found);
    }
};

QTEST_GUILESS_MAIN(TestDatePeriod)
#include "tst_dateperiod.moc"
