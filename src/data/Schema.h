#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The tables of the application, their columns and indexes, and the ordered upgrade steps
// that bring any older database file to the current version.
namespace Schema {

enum class ColumnType { AutoNumber, Long, Integer, Flag, Number, Text, Memo, Date, Time, Colour };

struct Column
{
    QString name;
    ColumnType type;
};

struct Table
{
    QString name;
    QList<Column> columns;
};

// Numbered versions stop at 1, the base schema: every later change is a named step (a file
// in src/data/steps/), so packages built side by side never claim the same number.
int currentVersion();

// A named schema step: applied once to each database, in name order after the base schema,
// each in its own transaction, and recorded in tblschema_step. A step's file is named
// YYYYMMDD_package_what.cpp and defines void schemaStep_<file name>(Database &); a step
// that has shipped is never changed.
struct NamedStep
{
    QString name;
    void (*apply)(Database &db);
};
// The steps found in src/data/steps/ (generated at build time), in name order.
const QList<NamedStep> &packageSteps();
// The names of the steps recorded in the database.
QStringList appliedSteps(Database &db);
// Every application table (the meta table excluded).
const QList<Table> &tables();
bool hasAutoNumber(const QString &table);
// The column that keeps the order rows were added in: the auto-number, or for a table without
// one the insertion-order column a step added (tblshift: sft_order); empty when there is none.
QString insertionOrderColumn(const QString &table);
// The auto-number column of the table, or an empty string when it has none.
QString autoNumberColumn(const QString &table);

// Creates the schema on an empty database and runs every step it has not had yet, each in
// its own transaction. A database newer than this program (a higher version, or a step this
// program does not know) is refused.
void upgrade(Database &db);
// The version stored in the database's meta table (0 for an empty database).
int storedVersion(Database &db);

} // namespace Schema
