/*
 * Converts times of day to minutes since midnight and minute counts back into report texts, and
 * adds up "HH:MM" texts. Every sum and length is worked out in whole minutes.
 */
#include "common/HoursText.h"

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

QString totalOf(const QStringList &texts)
{
    int sum = 0;
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        // A text such as "9:05" gives "9:" and "05": the colon is dropped from each part, so this
        // counts 9 × 60 + 5 = 545 minutes.
        sum += trimmed.left(2).remove(u':').toInt() * 60 + trimmed.right(2).remove(u':').toInt();
    }
    return total(sum);
}

QString score(double value)
{
    QString text = QString::number(value, 'f', 1);
    // 0.5 is first "0.5" and becomes ".5"; -0.5 becomes "-.5"; a value that rounds to -0.0 ends as
    // ".0".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (text == QLatin1String("-.0"))
        text = QStringLiteral(".0");
    return text;
}

int shiftLength(const QTime &start, const QTime &end)
{
    int length = minutes(end) - minutes(start);
    // A start at 22:00 and an end at 02:00 give 120 − 1320 = −1200, plus 1440 = 240 minutes. Equal
    // times give 0, not a whole day.
    if (length < 0)
        length += 24 * 60;
    return length;
}

} // namespace HoursText
