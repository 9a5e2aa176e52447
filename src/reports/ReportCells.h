#pragma once

#include "common/DateText.h"
#include "common/Table.h"

#include <QDate>
#include <QHash>
#include <QString>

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

// Paints a row with the colour of its employee's type, from colours read once
// (FormData::employeeTypeColours); an employee without a coloured type leaves it unpainted.
inline void colourRowByEmployee(Table &table, int row, const QHash<int, int> &colours, int employeeId)
{
    if (const auto it = colours.constFind(employeeId); it != colours.cend())
        table.setRowBackground(row, *it);
}
