#pragma once

#include <QDate>
#include <utility>

// Calendar periods as first and last day, so searches compare a stored date with two bound
// values (and use the date's index) instead of extracting its month or year.
namespace Periods {

// The whole month; invalid dates for a month outside 1…12.
std::pair<QDate, QDate> month(int year, int month);
std::pair<QDate, QDate> year(int year);

} // namespace Periods
