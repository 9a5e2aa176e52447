#pragma once

#include <QList>
#include <QString>

class Database;

// What the attendance records share at the data edge.
namespace AttendanceRows {

// Deletes the rows whose id column holds one of ids, in one statement; returns how many went.
// table and idColumn are the program's own names.
int deleteByIds(Database &db, const QString &table, const QString &idColumn, const QList<int> &ids);

} // namespace AttendanceRows
