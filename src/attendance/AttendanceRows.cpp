/*
 * Deletes attendance rows whose id is in a list, with one DELETE that binds each id as a value
 * behind its own "?" placeholder.
 */
#include "attendance/AttendanceRows.h"

#include "data/Database.h"

#include <QStringList>

namespace AttendanceRows {

int deleteByIds(Database &db, const QString &table, const QString &idColumn, const QList<int> &ids)
{
    // An empty list would make "IN ()", so nothing is run and 0 is returned.
    if (ids.isEmpty())
        return 0;
    QStringList marks;
    QVariantList values;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    return db.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(table, idColumn, marks.join(u',')), values);
}

} // namespace AttendanceRows
