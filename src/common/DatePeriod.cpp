/*
 * Turns a DatePeriod's chosen option and typed values into the first and last day it covers, or
 * into no bound. Year text goes through parseYear, and month lengths come from QDate's calendar.
 */
#include "common/DatePeriod.h"

std::optional<int> DatePeriod::parseYear(const QString &text)
{
    bool ok = false;
    // Text such as "20x4" fails toInt, while " 2024 " reads as 2024 after trimming.
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > 9999)
        return std::nullopt;
    return number;
}

DateRange DatePeriod::monthRange(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    // daysInMonth follows leap years: month 2 of 2024 gives 2024-02-01 to 2024-02-29.
    return {first, QDate(year, month, first.daysInMonth())};
}

DateRange DatePeriod::yearRange(int year)
{
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

std::optional<DateRange> DatePeriod::range() const
{
    switch (period) {
    case Kind::ParticularDate:
        return DateRange {date, date};
    case Kind::Between:
        return DateRange {from, to};
    case Kind::Month:
        if (month >= 1 && month <= 12) {
            if (const auto number = parseYear(monthYear))
                return monthRange(*number, month);
        }
        return std::nullopt;
    case Kind::Year:
        if (const auto number = parseYear(year))
            return yearRange(*number);
        return std::nullopt;
    case Kind::Complete:
        // Complete sets no bound and ends with nullopt below.
        break;
    }
    return std::nullopt;
}

bool DatePeriod::isIncomplete() const
{
    return (period == Kind::Month || period == Kind::Year) && !range();
}
