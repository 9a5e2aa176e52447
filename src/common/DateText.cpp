/*
 * Formats and reads dates and times for the user. Dates use the locale's short form widened to a
 * four-digit year, times use 24-hour "HH:mm", and weekday and month names are translated in the
 * DateText context. Reading a date tries the widened form first, then the locale's own short form,
 * then ISO.
 */
#include "common/DateText.h"

#include <QCoreApplication>
#include <QLocale>

namespace DateText {

QString shortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A locale form like "M/d/yy" becomes "M/d/yyyy", and one already holding "yyyy" is left as it
    // is.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString shortDate(const QDate &date)
{
    // An invalid date gives empty text.
    return date.isValid() ? QLocale().toString(date, shortDateFormat()) : QString();
}

QDate parseShortDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QLocale().toDate(t, shortDateFormat());
    // The locale's own short form comes second, so dates typed with a two-digit year still read.
    if (!d.isValid())
        d = QLocale().toDate(t, QLocale::ShortFormat);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

QString hhmm(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QTime parseHhmm(const QString &text)
{
    QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    return t;
}

QString weekdayName(int dayOfWeek)
{
    // QT_TRANSLATE_NOOP only marks the names for translation. translate() looks them up at call
    // time, and days outside 1 to 7 give empty text.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateText", "Monday"),    QT_TRANSLATE_NOOP("DateText", "Tuesday"),
        QT_TRANSLATE_NOOP("DateText", "Wednesday"), QT_TRANSLATE_NOOP("DateText", "Thursday"),
        QT_TRANSLATE_NOOP("DateText", "Friday"),    QT_TRANSLATE_NOOP("DateText", "Saturday"),
        QT_TRANSLATE_NOOP("DateText", "Sunday")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QCoreApplication::translate("DateText", names[dayOfWeek - 1])
                                            : QString();
}

QString monthName(int month)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateText", "January"),   QT_TRANSLATE_NOOP("DateText", "February"),
        QT_TRANSLATE_NOOP("DateText", "March"),     QT_TRANSLATE_NOOP("DateText", "April"),
        QT_TRANSLATE_NOOP("DateText", "May"),       QT_TRANSLATE_NOOP("DateText", "June"),
        QT_TRANSLATE_NOOP("DateText", "July"),      QT_TRANSLATE_NOOP("DateText", "August"),
        QT_TRANSLATE_NOOP("DateText", "September"), QT_TRANSLATE_NOOP("DateText", "October"),
        QT_TRANSLATE_NOOP("DateText", "November"),  QT_TRANSLATE_NOOP("DateText", "December")};
    return month >= 1 && month <= 12 ? QCoreApplication::translate("DateText", names[month - 1]) : QString();
}

} // namespace DateText
