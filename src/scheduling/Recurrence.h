#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The dates a booking covers: one date, or a daily, weekly or monthly series from the From
// Date, ending at the To Date or after a number of written dates. Weekday arrays run
// Sunday = 0 … Saturday = 6.
struct Recurrence
{
    enum class Pattern {
        DailyEvery, // every N days
        DailySelected, // every day whose weekday is ticked
        Weekly, // ticked weekdays of every N-th Monday–Sunday week
        MonthlyDay, // day N of every M months
        MonthlyOrdinal // "The" First…Last weekday of every M months
    };
    enum class End { ToDate, AfterCount };

    Pattern pattern = Pattern::DailyEvery;
    int everyDays = 1;
    std::array<bool, 7> dailyDays {true, true, true, true, true, true, true};
    int everyWeeks = 1;
    std::array<bool, 7> weeklyDays {true, true, true, true, true, true, true};
    int monthDay = 7;
    int everyMonths = 1;
    QString ordinal = QStringLiteral("First"); // "First", "Second", "Third", "Fourth", "Last"
    QString weekday = QStringLiteral("Sunday"); // English weekday name
    int everyMonthsOrdinal = 1;

    QDate from;
    End end = End::ToDate;
    QDate to;
    int count = 10; // dates to write when the series ends after a count

    // The fixed lists of the monthly "The" option.
    static const QStringList &ordinals();
    static const QStringList &weekdays(); // "Sunday" … "Saturday"
};

// Walks the dates a recurrence takes, in order. With a To Date the walk ends after it; a
// series that ends after a count has no date of its own to stop at (every date may be
// refused), so the walk stops ten years after the From Date.
class RecurrenceWalk
{
public:
    static constexpr int limitYears = 10;

    explicit RecurrenceWalk(const Recurrence &recurrence);

    // The next date the pattern takes, or nothing when the series has run out.
    std::optional<QDate> next();
    // The walk stopped at the ten-year bound rather than at the To Date.
    bool reachedLimit() const { return m_reachedLimit; }

    // Sunday = 0 … Saturday = 6.
    static int weekdayIndex(const QDate &date) { return date.dayOfWeek() % 7; }

private:
    bool takes(const QDate &date);
    QDate advance(const QDate &date) const;

    Recurrence m_r;
    QDate m_current;
    QDate m_limit;
    int m_anchorMonth = -1; // months since year 0 of the first monthly "The" date taken
    bool m_reachedLimit = false;
};

// Every date the pattern takes, at most max of them (a convenience for previews and tests).
QList<QDate> recurrenceDates(const Recurrence &recurrence, int max = 100000);
