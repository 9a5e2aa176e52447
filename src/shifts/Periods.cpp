/*
 * A month or year becomes its first and last day. For example, February of a leap year ends on the
 * 29th.
 */
#include "shifts/Periods.h"

namespace Periods {

std::pair<QDate, QDate> month(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    return {first, QDate(year, month, first.daysInMonth())};
}

std::pair<QDate, QDate> year(int year)
{
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

} // namespace Periods
