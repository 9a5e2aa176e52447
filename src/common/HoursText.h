#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

// Hours of the hours reports counted as whole minutes: a time of day "HH:MM" counts as
// HH × 60 + MM, and sums are written back as hours and two-digit minutes ("12:05").
namespace HoursText {

// Minutes of a stored time; 0 for a missing one.
int minutes(const QTime &time);
// "HH:MM" with both parts two digits; hours past 99 keep all their digits.
QString clock(int minutes);
// A total: hours without padding, minutes always two digits ("12:05", "0:45", "16:00").
QString total(int minutes);
// A stored time as the reports show it, "HH:MM"; empty for a missing one.
QString timeOfDay(const QTime &time);
// The length of a shift from start to end; an end before the start runs past midnight.
int shiftLength(const QTime &start, const QTime &end);
// A sum of "HH:MM" texts (the first two and the last two characters of each) as a total.
QString totalOf(const QStringList &texts);
// A score with one decimal and no leading zero below one: "2.0", "1.5", ".5", ".0".
QString score(double value);

} // namespace HoursText
