#pragma once

#include "common/Table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// The database side of the shared form routines: filling lists, type-ahead look-ups and
// row colours. Table and column names are the program's own constants, never user input;
// anything else is refused.
namespace FormData {

// select distinct(column) from table: the non-null values in the order returned.
QStringList distinctValues(Database &db, const QString &table, const QString &column);
// select column from table: every non-null value.
QStringList columnValues(Database &db, const QString &table, const QString &column);

// A visible list of names and, at the same positions, the ids they stand for.
struct NamedIds
{
    QStringList names;
    QVariantList ids;
    bool isEmpty() const { return names.isEmpty(); }
};
// Rows ordered by name; rows without a name are left out.
NamedIds namesAndIds(Database &db, const QString &table, const QString &nameColumn, const QString &idColumn);

// The first value (in column order) that starts with typed, leading blanks of typed ignored.
std::optional<QString> firstStartingWith(Database &db, const QString &table, const QString &column,
                                         const QString &typed);
// The same on column1, giving column1 + " " + column2 of that row.
std::optional<QString> firstStartingWith(Database &db, const QString &table, const QString &column1,
                                         const QString &column2, const QString &typed);

// Colour numbers of the outputs by name (keys folded to lower case) and of employee types by
// employee id, each read in one query.
QHash<QString, int> outputColours(Database &db);
QHash<int, int> employeeTypeColours(Database &db);

// Paints every data row (1 … rows − 1) whose text in column names an output with a colour.
void colourRowsByOutput(Database &db, Table &table, int column);
// Paints every data row whose number in column is an employee with a coloured type.
void colourRowsByEmployeeType(Database &db, Table &table, int column);

// The number a text starts with, as a classic Val() reads it: "12 abc" → 12, "x" → 0.
double leadingNumber(const QString &text);

} // namespace FormData
