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

// Cell texts that long reports write many times over: each date's or time's text is made once
// (a report's dates are a few hundred, its times those of a few dozen shifts).
template<class Value, QString (*format)(const Value &)> class TextsOnce
{
public:
    const QString &operator()(const Value &value)
    {
        auto it = m_texts.constFind(value);
        if (it == m_texts.cend())
            it = m_texts.insert(value, format(value));
        return *it;
    }

private:
    QHash<Value, QString> m_texts;
};

using DateTexts = TextsOnce<QDate, DateText::shortDate>;
using TimeTexts = TextsOnce<QTime, DateText::hhmm>; // "HH:MM"
