#pragma once

#include <QList>
#include <QString>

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

// The version a database has after upgrade().
int currentVersion();
// Every application table (the meta table excluded).
const QList<Table> &tables();
bool hasAutoNumber(const QString &table);
// The auto-number column of the table, or an empty string when it has none.
QString autoNumberColumn(const QString &table);

// Creates the schema on an empty database and runs every step newer than the stored version,
// each in its own transaction. A database newer than this program is refused.
void upgrade(Database &db);
// The version stored in the database's meta table (0 for an empty database).
int storedVersion(Database &db);

} // namespace Schema
