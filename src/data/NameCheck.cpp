#include "data/NameCheck.h"

#include "data/Database.h"

namespace NameCheck {

bool sameIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toCaseFolded() == b.toCaseFolded();
}

bool exists(Database &db, const QString &table, const QString &column, const QString &name,
            const QString &idColumn, std::optional<qint64> except)
{
    // Table and column names are the program's own constants; only the name is user input,
    // and it never reaches the SQL text.
    const bool withId = !idColumn.isEmpty();
    Query q = db.query(QStringLiteral("select %1%2 from %3 where %1 is not null")
                           .arg(column, withId ? QStringLiteral(", ") + idColumn : QString(), table));
    while (q.next()) {
        if (withId && except && q.value(1).toLongLong() == *except)
            continue;
        if (sameIgnoringCase(q.text(0), name))
            return true;
    }
    return false;
}

} // namespace NameCheck
