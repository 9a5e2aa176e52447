#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>

// How dates and times are written for the user, in one place: the locale's short date form
// with a four-digit year, times as 24-hour "HH:MM", English weekday and month names.
namespace DateText {

QString shortDateFormat();
QString shortDate(const QDate &date);
// Reads a date in the short form (four- or two-digit year); an invalid date when it is none.
QDate parseShortDate(const QString &text);
QString hhmm(const QTime &time);
// "HH:MM" or "H:MM"; an invalid time for anything else (a masked box with "_" included).
QTime parseHhmm(const QString &text);

QString weekdayName(int dayOfWeek); // Qt numbering: 1 = Monday … 7 = Sunday
QString monthName(int month); // 1 = January

} // namespace DateText

// Cell texts that long reports write many times over: each date's short form is made once.
class DateTexts
{
public:
    const QString &operator()(const QDate &date)
    {
        auto it = m_texts.constFind(date);
        if (it == m_texts.cend())
            it = m_texts.insert(date, DateText::shortDate(date));
        return *it;
    }

private:
    QHash<QDate, QString> m_texts;
};

// The same for times written "HH:MM": a report's times are those of a few dozen shifts.
class TimeTexts
{
public:
    const QString &operator()(const QTime &time)
    {
        auto it = m_texts.constFind(time);
        if (it == m_texts.cend())
            it = m_texts.insert(time, DateText::hhmm(time));
        return *it;
    }

private:
    QHash<QTime, QString> m_texts;
};
