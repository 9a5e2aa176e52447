/*
 * Reads lists, type-ahead matches and row colours for the shared forms. Table and column names are
 * pasted into the SQL text, so each first passes identifier, which throws DbError for anything but
 * a plain or alias-qualified name. The user's typed text travels only as a bound value. Each
 * function reads its query to the end or drops it before returning, so the connection is free for
 * the next statement.
 */
#include "data/FormData.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <QRegularExpression>

namespace FormData {
namespace {

// Names that reach SQL text must be plain identifiers (optionally alias-qualified).
const QString &identifier(const QString &name)
{
    // Accepts name or alias.name: "e.emp_id" passes, while "a.b.c", "1col" or "x; y" throw.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Invalid table or column name: %1").arg(name));
    return name;
}

// Only spaces are skipped, not tabs, and trailing blanks stay in the prefix being matched.
QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

// Takes the query by value and reads it to the end; null rows are skipped, so the list may be
// shorter than the row count.
QStringList nonNullFirstColumn(Query q)
{
    QStringList values;
    while (q.next()) {
        if (!q.isNull(0))
            values << q.text(0);
    }
    return values;
}

} // namespace

QStringList distinctValues(Database &db, const QString &table, const QString &column)
{
    return nonNullFirstColumn(
        db.query(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(identifier(column), identifier(table))));
}

QStringList columnValues(Database &db, const QString &table, const QString &column)
{
    // The order rows were added in: an index on the column must not sort the list.
    const QString id = Schema::insertionOrderColumn(table);
    // When Schema names no order column for the table, no ORDER BY is added and rows come in the
    // engine's order.
    const QString order = id.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + id;
    return nonNullFirstColumn(
        db.query(QStringLiteral("SELECT %1 FROM %2").arg(identifier(column), identifier(table)) + order));
}

NamedIds namesAndIds(Database &db, const QString &table, const QString &nameColumn, const QString &idColumn)
{
    NamedIds result;
    // %1 appears twice, so rows are sorted by the name column; nameless rows are skipped below.
    Query q = db.query(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                           .arg(identifier(nameColumn), identifier(idColumn), identifier(table)));
    while (q.next()) {
        if (q.isNull(0))
            continue;
        result.names << q.text(0);
        result.ids << q.value(1);
    }
    return result;
}

std::optional<QString> firstStartingWith(Database &db, const QString &table, const QString &column,
                                         const QString &typed)
{
    const QString prefix = withoutLeadingBlanks(typed);
    // A text of only blanks returns nothing without running a query.
    if (prefix.trimmed().isEmpty())
        return std::nullopt;
    Query q = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1")
                           .arg(identifier(column), identifier(table), db.dialect().likeClause(column)),
                       {SqlDialect::likePrefix(prefix)});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

std::optional<QString> firstStartingWith(Database &db, const QString &table, const QString &column1,
                                         const QString &column2, const QString &typed)
{
    const QString prefix = withoutLeadingBlanks(typed);
    if (prefix.trimmed().isEmpty())
        return std::nullopt;
    Query q = db.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %1 LIMIT 1")
                           .arg(identifier(column1), identifier(column2), identifier(table),
                                db.dialect().likeClause(column1)),
                       {SqlDialect::likePrefix(prefix)});
    if (!q.next())
        return std::nullopt;
    // The two columns are joined by one space: "Doe" and "J" give "Doe J".
    return q.text(0) + u' ' + q.text(1);
}

QHash<QString, int> outputColours(Database &db)
{
    QHash<QString, int> colours;
    // Ordered by comm_id, so when two outputs differ only in letter case, the lower comm_id's
    // colour is kept.
    Query q = db.query(QStringLiteral("SELECT comm_type, comm_color FROM tblcommoutput ORDER BY comm_id"));
    while (q.next()) {
        const QString key = q.text(0).toLower();
        if (!q.isNull(0) && !q.isNull(1) && !colours.contains(key))
            colours.insert(key, q.integer(1));
    }
    return colours;
}

QHash<int, int> employeeTypeColours(Database &db)
{
    QHash<int, int> colours;
    // Types without a colour are filtered out in SQL, so every employee in the map has one.
    Query q = db.query(QStringLiteral("SELECT e.emp_empid, t.typ_color FROM tblemployee e, tblEmpType t "
                                      "WHERE e.emp_emptype = t.typ_emptypecode AND t.typ_color IS NOT NULL"));
    while (q.next())
        colours.insert(q.integer(0), q.integer(1));
    return colours;
}

void colourRowsByOutput(Database &db, Table &table, int column)
{
    const QHash<QString, int> colours = outputColours(db);
    // Row 0 is the heading. Rows whose text matches no output keep their background.
    for (int r = 1; r < table.rows(); ++r) {
        const auto it = colours.constFind(table.text(r, column).toLower());
        if (it != colours.constEnd())
            table.setRowBackground(r, *it);
    }
}

void colourRowsByEmployeeType(Database &db, Table &table, int column)
{
    const QHash<int, int> colours = employeeTypeColours(db);
    for (int r = 1; r < table.rows(); ++r) {
        // The number is cut to an int: "12 abc" → 12, "7.9" → 7.
        const auto it = colours.constFind(int(leadingNumber(table.text(r, column))));
        if (it != colours.constEnd())
            table.setRowBackground(r, *it);
    }
}

double leadingNumber(const QString &text)
{
    // Most texts are plain whole numbers (an id column read once per grid row).
    bool whole = false;
    const int value = text.toInt(&whole);
    if (whole)
        return value;
    // Optional blanks and sign, then digits with an optional fraction, or a bare fraction: "
    // -3.5kg" → -3.5, ".5x" → 0.5, "abc" → 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

} // namespace FormData
