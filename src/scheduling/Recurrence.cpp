#include "scheduling/Recurrence.h"

#include <algorithm>

namespace {

// Day-of-month windows of the monthly "The" option, inclusive.
struct Window
{
    int first;
    int last;
};

// The last weekday of a month falls in its last seven days, whatever the month's length.
std::optional<Window> ordinalWindow(const QString &ordinal, int daysInMonth)
{
    const int i = int(Recurrence::ordinals().indexOf(ordinal));
    if (i < 0)
        return std::nullopt;
    if (i == 4)
        return Window {daysInMonth - 6, daysInMonth};
    return Window {i * 7 + 1, i * 7 + 7};
}

int monthNumber(const QDate &date)
{
    return date.year() * 12 + date.month() - 1;
}

} // namespace

const QStringList &Recurrence::ordinals()
{
    static const QStringList all = {QStringLiteral("First"), QStringLiteral("Second"),
                                    QStringLiteral("Third"), QStringLiteral("Fourth"),
                                    QStringLiteral("Last")};
    return all;
}

const QStringList &Recurrence::weekdays()
{
    static const QStringList all = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                    QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                    QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                    QStringLiteral("Saturday")};
    return all;
}

RecurrenceWalk::RecurrenceWalk(const Recurrence &recurrence)
    : m_r(recurrence)
    , m_current(recurrence.from)
    , m_limit(recurrence.from.addYears(limitYears))
{
    // A zero step would never move; the booking refuses such a series before it walks.
    m_r.everyDays = std::max(1, m_r.everyDays);
    m_r.everyWeeks = std::max(1, m_r.everyWeeks);
    m_r.everyMonths = std::max(1, m_r.everyMonths);
    m_r.everyMonthsOrdinal = std::max(1, m_r.everyMonthsOrdinal);
}

std::optional<QDate> RecurrenceWalk::next()
{
    if (!m_current.isValid())
        return std::nullopt;
    for (;;) {
        if (m_r.end == Recurrence::End::ToDate) {
            if (!m_r.to.isValid() || m_current > m_r.to)
                return std::nullopt;
        } else if (m_current > m_limit) {
            m_reachedLimit = true;
            return std::nullopt;
        }
        const QDate date = m_current;
        const bool taken = takes(date);
        m_current = advance(date);
        if (taken)
            return date;
    }
}

bool RecurrenceWalk::takes(const QDate &date)
{
    const int w = weekdayIndex(date);
    switch (m_r.pattern) {
    case Recurrence::Pattern::DailyEvery:
        return true;
    case Recurrence::Pattern::DailySelected:
        return m_r.dailyDays[std::size_t(w)];
    case Recurrence::Pattern::Weekly:
        return m_r.weeklyDays[std::size_t(w)];
    case Recurrence::Pattern::MonthlyDay:
        return date.day() == m_r.monthDay;
    case Recurrence::Pattern::MonthlyOrdinal: {
        const std::optional<Window> window = ordinalWindow(m_r.ordinal, date.daysInMonth());
        if (!window)
            return true; // no ordinal chosen: every date of the range
        if (date.day() < window->first || date.day() > window->last
            || Recurrence::weekdays().at(w) != m_r.weekday)
            return false;
        // "of every M months" counts from the month of the first date taken.
        if (m_anchorMonth < 0)
            m_anchorMonth = monthNumber(date);
        return (monthNumber(date) - m_anchorMonth) % m_r.everyMonthsOrdinal == 0;
    }
    }
    return false;
}

QDate RecurrenceWalk::advance(const QDate &date) const
{
    switch (m_r.pattern) {
    case Recurrence::Pattern::DailyEvery:
        return date.addDays(m_r.everyDays);
    case Recurrence::Pattern::DailySelected:
    case Recurrence::Pattern::MonthlyOrdinal:
        return date.addDays(1);
    case Recurrence::Pattern::Weekly:
        // Weeks run Monday to Sunday: after a Sunday the next N − 1 weeks are skipped.
        return weekdayIndex(date) == 0 ? date.addDays(qint64(m_r.everyWeeks - 1) * 7 + 1) : date.addDays(1);
    case Recurrence::Pattern::MonthlyDay:
        if (date.day() == m_r.monthDay)
            return date.addMonths(m_r.everyMonths); // a day past the month's end becomes its last day
        if (date.day() > m_r.monthDay)
            return QDate(date.year(), date.month(), 1).addMonths(1); // day N of this month is gone
        return date.addDays(1);
    }
    return date.addDays(1);
}

QList<QDate> recurrenceDates(const Recurrence &recurrence, int max)
{
    QList<QDate> dates;
    RecurrenceWalk walk(recurrence);
    while (dates.size() < max) {
        const std::optional<QDate> date = walk.next();
        if (!date)
            break;
        dates << *date;
    }
    return dates;
}
