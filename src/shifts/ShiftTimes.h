#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// The arithmetic of shift times as the shift screens type and show them ("HH:MM").
namespace ShiftTimes {

// A time box whose hours (first two characters) exceed 23 or whose minutes (last two) exceed
// 59 is cleared back to its empty mask. Untyped places ("_") read as nothing.
bool outOfRange(const QString &maskedText);

// The time a fully typed box holds ("HH:MM" with four digits); nothing while any place is
// still empty.
std::optional<QTime> typedTime(const QString &maskedText);

// The length of a shift: a shift that ends before it starts runs past midnight; equal
// times give nothing (0 minutes).
struct Length
{
    int minutes = 0;
    QString total; // "HH:MM"
    QString score; // eight hours to the unit, one decimal, no leading zero below 1 (".5")
    QTime totalTime() const { return QTime(minutes / 60, minutes % 60); }
};
Length length(const QTime &start, const QTime &end);

// Adds "HH:MM" texts: hours and minutes apart, then minutes above 59 carried into hours.
// Written as hours + ":00" when no minutes are left, else hours + ":" + two-digit minutes.
QString sumHoursMinutes(const QStringList &texts);

} // namespace ShiftTimes
