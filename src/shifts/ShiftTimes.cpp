/*
 * Reads and writes the masked "HH:MM" time boxes and works out the length and score of a shift.
 * Hours and minutes are read through FormData::leadingNumber, so places still holding "_" add
 * nothing.
 */
#include "shifts/ShiftTimes.h"

#include "data/FormData.h"

namespace ShiftTimes {
namespace {

int partOf(const QString &text)
{
    return int(FormData::leadingNumber(text));
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Only the first two and last two characters are read: "25:__" gives 25 hours and is out of range,
// while "2_:__" is not.
bool outOfRange(const QString &maskedText)
{
    return partOf(maskedText.left(2)) > 23 || partOf(maskedText.right(2)) > 59;
}

std::optional<QTime> typedTime(const QString &maskedText)
{
    if (maskedText.size() != 5)
        return std::nullopt;
    for (int i : {0, 1, 3, 4}) {
        const QChar ch = maskedText.at(i);
        if (!(ch.isDigit() && ch.unicode() < 128))
            return std::nullopt;
    }
    const QTime t(maskedText.left(2).toInt(), maskedText.right(2).toInt());
    if (!t.isValid())
        return std::nullopt;
    return t;
}

Length length(const QTime &start, const QTime &end)
{
    Length result;
    // Seconds are dropped by the division. For example, 22:00 to 06:00 gives 360 - 1320 = -960,
    // plus 1440 gives 480 minutes, shown as "08:00".
    int minutes = (end.msecsSinceStartOfDay() - start.msecsSinceStartOfDay()) / 60000;
    if (minutes < 0)
        minutes += 1440;
    result.minutes = minutes;
    result.total = twoDigits(minutes / 60) + u':' + twoDigits(minutes % 60);
    // Tenths of eight hours, rounded half up, in whole numbers so 2 hours is .3 and not .2.
    const int tenths = (minutes * 10 + 240) / 480;
    // For 120 minutes, (1200 + 240) / 480 = 3, giving ".3"; 480 gives 10, "1.0"; 600 gives 13,
    // "1.3".
    result.score =
        (tenths >= 10 ? QString::number(tenths / 10) : QString()) + u'.' + QString::number(tenths % 10);
    return result;
}

// "07:45" plus "08:30" gives 15 hours and 75 minutes, which carry to 16 hours and 15 minutes,
// "16:15"; the hours are not padded.
QString sumHoursMinutes(const QStringList &texts)
{
    int hours = 0;
    int minutes = 0;
    for (const QString &text : texts) {
        hours += partOf(text.left(2));
        minutes += partOf(text.right(2));
    }
    hours += minutes / 60;
    minutes %= 60;
    return QString::number(hours) + (minutes == 0 ? QStringLiteral(":00") : u':' + twoDigits(minutes));
}

} // namespace ShiftTimes
