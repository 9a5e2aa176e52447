/*
 * Converts between QTime and minute counts and formats minutes as HH:MM clock text or as an
 * unpadded total of hours; an invalid time counts as zero minutes.
 */
#include "reports/HoursText.h"

namespace HoursText {

int minutes(const QTime &time)
{
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

QString clock(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString timeOfDay(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QString total(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Wraps past midnight: 22:00 to 06:00 gives 360 − 1320 = −960, plus 1440, which is 480.
int shiftLength(const QTime &start, const QTime &end)
{
    int length = minutes(end) - minutes(start);
    if (length < 0)
        length += 24 * 60;
    return length;
}

} // namespace HoursText
