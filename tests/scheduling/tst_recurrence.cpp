/*
 * Table-driven checks of how a Recurrence expands into dates. Each data row sets a pattern, an
 * inclusive from-to range and that pattern's own fields, and dates() compares recurrenceDates with
 * the expected list. Together the rows pin down the calendar rules: Weekly weeks run Monday to
 * Sunday, a month without the chosen day is skipped rather than clamped, and a first match before
 * from moves the cycle on. Two further tests cover End::AfterCount. There the to date no longer
 * ends the list; a count passed in ends it, or a bound ten years after from.
 */
#include "scheduling/Recurrence.h"

#include <QTest>

using P = Recurrence::Pattern;

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// Weekday flags from the ticked days, Sunday = 0.
std::array<bool, 7> days(std::initializer_list<int> ticked)
{
    // The braces zero every flag, so only the listed days are set; entries must be 0 to 6.
    std::array<bool, 7> flags {};
    for (int w : ticked)
        flags[std::size_t(w)] = true;
    return flags;
}

// Sets only pattern and range; every other field keeps Recurrence's own default, which the first
// data row relies on.
Recurrence range(P pattern, QDate from, QDate to)
{
    Recurrence r;
    r.pattern = pattern;
    r.from = from;
    r.to = to;
    return r;
}

} // namespace

class tst_Recurrence : public QObject
{
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void endAfterStopsAtTenYears();
    void endAfterGivesDatesBeyondTheToDate();
};

void tst_Recurrence::dates_data()
{
    QTest::addColumn<Recurrence>("recurrence");
    QTest::addColumn<QList<QDate>>("expected");

    {
        Recurrence r = range(P::DailyEvery, d(2026, 5, 4), d(2026, 5, 4));
        QTest::newRow("default: one day") << r << QList<QDate> {d(2026, 5, 4)};
    }
    {
        // Steps of three from 1 March land exactly on 10 March, showing that the to date is
        // included.
        Recurrence r = range(P::DailyEvery, d(2005, 3, 1), d(2005, 3, 10));
        r.everyDays = 3;
        QTest::newRow("every 3 days")
            << r << QList<QDate> {d(2005, 3, 1), d(2005, 3, 4), d(2005, 3, 7), d(2005, 3, 10)};
    }
    {
        Recurrence r = range(P::DailyEvery, d(2005, 3, 10), d(2005, 3, 1));
        QTest::newRow("from after to") << r << QList<QDate> {};
    }
    {
        // Index 1 is Monday and 5 is Friday, so two weeks from Sunday 2 January give the 3rd, 7th,
        // 10th and 14th.
        Recurrence r = range(P::DailySelected, d(2005, 1, 2), d(2005, 1, 15)); // Sunday 2 January
        r.dailyDays = days({1, 5}); // Monday, Friday
        QTest::newRow("selected days")
            << r << QList<QDate> {d(2005, 1, 3), d(2005, 1, 7), d(2005, 1, 10), d(2005, 1, 14)};
    }
    {
        Recurrence r = range(P::DailySelected, d(2005, 1, 2), d(2005, 1, 15));
        r.dailyDays = days({});
        QTest::newRow("selected, nothing ticked") << r << QList<QDate> {};
    }
    {
        // From Wednesday 5 January, that week's Monday (the 3rd) is before from and is dropped.
        // The week of the 10th is skipped, and the weeks starting on the 17th and the 31st follow.
        Recurrence r = range(P::Weekly, d(2005, 1, 5), d(2005, 1, 31));
        r.everyWeeks = 2;
        r.weeklyDays = days({1, 3});
        QTest::newRow("every 2 weeks Mon+Wed")
            << r << QList<QDate> {d(2005, 1, 5), d(2005, 1, 17), d(2005, 1, 19), d(2005, 1, 31)};
    }
    {
        Recurrence r = range(P::Weekly, d(2005, 1, 1), d(2005, 1, 16)); // Saturday
        r.weeklyDays = days({0, 6});
        QTest::newRow("every week Sat+Sun")
            << r << QList<QDate> {d(2005, 1, 1), d(2005, 1, 2),  d(2005, 1, 8),
                                  d(2005, 1, 9), d(2005, 1, 15), d(2005, 1, 16)};
    }
    {
        // Were weeks to start on Sunday, Tuesday 4 January would appear. Here Sunday closes its
        // Monday-based week, so the next active week is three on, 17 to 23 January.
        Recurrence r = range(P::Weekly, d(2005, 1, 2), d(2005, 1, 31)); // starts on a Sunday
        r.everyWeeks = 3;
        r.weeklyDays = days({0, 2});
        QTest::newRow("every 3 weeks from a Sunday")
            << r << QList<QDate> {d(2005, 1, 2), d(2005, 1, 18), d(2005, 1, 23)};
    }
    {
        // February and April have no 31st and are passed over, not moved to their last day.
        Recurrence r = range(P::MonthlyDay, d(2005, 1, 31), d(2005, 4, 30));
        r.monthDay = 31;
        QTest::newRow("day 31 of every month") << r << QList<QDate> {d(2005, 1, 31), d(2005, 3, 31)};
    }
    {
        Recurrence r = range(P::MonthlyDay, d(2005, 1, 1), d(2005, 12, 31));
        r.monthDay = 7;
        // Months are counted from the first match: January, May, September.
        r.everyMonths = 4;
        QTest::newRow("day 7 every 4 months")
            << r << QList<QDate> {d(2005, 1, 7), d(2005, 5, 7), d(2005, 9, 7)};
    }
    {
        Recurrence r = range(P::MonthlyDay, d(2005, 1, 20), d(2005, 3, 31));
        r.monthDay = 7;
        QTest::newRow("day already past steps to next month")
            << r << QList<QDate> {d(2005, 2, 7), d(2005, 3, 7)};
    }
    {
        Recurrence r = range(P::MonthlyDay, d(2004, 1, 30), d(2004, 3, 31));
        r.monthDay = 30;
        // 2004 is a leap year, yet its 29-day February still has no 30th.
        QTest::newRow("day 30 skips February") << r << QList<QDate> {d(2004, 1, 30), d(2004, 3, 30)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2005, 3, 1), d(2005, 3, 31));
        // 1 March 2005 is itself a Tuesday and counts as the first, so the second falls on the
        // 8th.
        r.ordinal = QStringLiteral("Second");
        r.weekday = QStringLiteral("Tuesday");
        QTest::newRow("second Tuesday of March 2005") << r << QList<QDate> {d(2005, 3, 8)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2005, 1, 1), d(2005, 4, 30));
        r.ordinal = QStringLiteral("Last");
        r.weekday = QStringLiteral("Monday");
        // Every month has a last Monday, short months included.
        QTest::newRow("last Monday of every month")
            << r << QList<QDate> {d(2005, 1, 31), d(2005, 2, 28), d(2005, 3, 28), d(2005, 4, 25)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2004, 2, 1), d(2004, 2, 29));
        r.ordinal = QStringLiteral("Last");
        r.weekday = QStringLiteral("Friday");
        // The leap day, 29 February 2004, is a Sunday, so the last Friday is the 27th.
        QTest::newRow("last Friday of a leap February") << r << QList<QDate> {d(2004, 2, 27)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2009, 2, 1), d(2009, 2, 28));
        r.ordinal = QStringLiteral("Last");
        r.weekday = QStringLiteral("Sunday");
        // February 2009 starts on a Sunday: its last Sunday is the 22nd, not in days 29 to 31.
        QTest::newRow("last Sunday of a 28-day February") << r << QList<QDate> {d(2009, 2, 22)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2005, 1, 10), d(2005, 7, 31));
        r.ordinal = QStringLiteral("First");
        r.weekday = QStringLiteral("Friday");
        // Two-month steps from February give 4 February, 1 April and 3 June; August's Friday lies
        // past 31 July.
        r.everyMonthsOrdinal = 2;
        // January's first Friday is gone: February counts as the first month.
        QTest::newRow("first Friday every 2 months")
            << r << QList<QDate> {d(2005, 2, 4), d(2005, 4, 1), d(2005, 6, 3)};
    }
    {
        Recurrence r = range(P::MonthlyOrdinal, d(2005, 1, 10), d(2005, 1, 12));
        r.ordinal = QString();
        QTest::newRow("no ordinal: every date")
            << r << QList<QDate> {d(2005, 1, 10), d(2005, 1, 11), d(2005, 1, 12)};
    }
}

void tst_Recurrence::dates()
{
    QFETCH(Recurrence, recurrence);
    QFETCH(QList<QDate>, expected);
    QCOMPARE(recurrenceDates(recurrence), expected);
}

void tst_Recurrence::endAfterStopsAtTenYears()
{
    // No day is ticked and there is no to date, so nothing can match and only the bound can end
    // the walk.
    Recurrence r = range(P::DailySelected, d(2020, 1, 1), QDate());
    r.end = Recurrence::End::AfterCount;
    r.dailyDays = days({});
    RecurrenceWalk walk(r);
    // The very first next() fails and reachedLimit is set.
    QVERIFY(!walk.next());
    QVERIFY(walk.reachedLimit());

    // A pattern whose every date is refused by the caller ends at the bound too.
    Recurrence daily = range(P::DailyEvery, d(2020, 1, 1), QDate());
    daily.end = Recurrence::End::AfterCount;
    daily.everyDays = 7;
    const QList<QDate> all = recurrenceDates(daily);
    // 26 December 2029 is 521 weeks after the start; the next step, 2 January 2030, would pass the
    // bound.
    QCOMPARE(all.last(), d(2029, 12, 26));
    QVERIFY(all.last() <= d(2030, 1, 1));
}

void tst_Recurrence::endAfterGivesDatesBeyondTheToDate()
{
    Recurrence r = range(P::DailyEvery, d(2005, 3, 1), d(2005, 3, 1));
    r.end = Recurrence::End::AfterCount;
    r.everyDays = 2;
    // With AfterCount, a to date equal to from stops nothing; the count of 3 ends the list at the
    // 1st, 3rd and 5th.
    QCOMPARE(recurrenceDates(r, 3), (QList<QDate> {d(2005, 3, 1), d(2005, 3, 3), d(2005, 3, 5)}));
}

QTEST_GUILESS_MAIN(tst_Recurrence)
#include "tst_recurrence.moc"
