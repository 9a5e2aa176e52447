#pragma once

#include "common/DateText.h"
#include "common/Table.h"

#include <QDate>
#include <QHash>
#include <QString>

// Paints a row with the colour of its employee's type, from colours read once
// (FormData::employeeTypeColours); an employee without a coloured type leaves it unpainted.
inline void colourRowByEmployee(Table &table, int row, const QHash<int, int> &colours, int employeeId)
{
    if (const auto it = colours.constFind(employeeId); it != colours.cend())
        table.setRowBackground(row, *it);
}
