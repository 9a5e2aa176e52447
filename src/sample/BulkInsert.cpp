/*
 * Builds multi-row INSERT statements with positional placeholders and feeds them rows. add()
 * gathers values until it holds a full statement's worth, then executes the statement prepared in
 * the constructor. flush() prepares a second, shorter statement for whatever remains. Every value
 * passes through the dialect's toStorage before binding. Table and column names must match a plain
 * identifier pattern because they are pasted into the SQL text.
 */
#include "sample/BulkInsert.h"

#include "data/Database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>

namespace {

bool plainIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

BulkInsert::BulkInsert(Database &db, const QString &table, const QStringList &columns, Rows rows)
    : m_db(db)
    , m_table(table)
    , m_columns(columns)
    , m_query(db.connection())
    , m_rowsPerStatement(rows == Rows::Gathered ? std::max(1, 999 / std::max(1, int(columns.size()))) : 1)
{
    bool plain = plainIdentifier(table);
    for (const QString &column : columns)
        plain = plain && plainIdentifier(column);
    if (!plain || columns.isEmpty())
        throw DbError(QStringLiteral("Not a table and columns to add rows to: %1 (%2)")
                          .arg(table, columns.join(QStringLiteral(", "))));
    m_sql = prepare(m_query, m_rowsPerStatement);
    m_gathered.reserve(m_rowsPerStatement * int(columns.size()));
}

QString BulkInsert::prepare(QSqlQuery &query, int rows) const
{
    QStringList marks;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString row = u'(' + marks.join(u',') + u')';
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << row;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, m_columns.join(u','), values.join(u','));
    if (!query.prepare(sql))
        throw DbError(query.lastError().text() + QStringLiteral("\n") + sql);
    return sql;
}

void BulkInsert::write(QSqlQuery &query, int rows, const QString &sql)
{
    const int count = rows * int(m_columns.size());
    for (int i = 0; i < count; ++i)
        query.bindValue(i, m_db.dialect().toStorage(m_gathered.at(i)));
    if (!query.exec())
        throw DbError(query.lastError().text() + QStringLiteral("\n") + sql);
    m_gathered.clear();
}

void BulkInsert::add(const QVariantList &values)
{
    if (values.size() != m_columns.size())
        throw DbError(QStringLiteral("%1 values for %2 columns: %3")
                          .arg(values.size())
                          .arg(m_columns.size())
                          .arg(m_sql));
    m_gathered += values;
    ++m_rows;
    if (m_gathered.size() == m_rowsPerStatement * m_columns.size())
        write(m_query, m_rowsPerStatement, m_sql);
}

void BulkInsert::flush()
{
    if (m_gathered.isEmpty())
        return;
    // The remainder is always less than a full statement, since add() writes as soon as that count
    // is reached. For example, 1000 rows of 3 columns leave 1000 − 3·333 = 1 row here.
    const int rows = int(m_gathered.size() / m_columns.size());
    QSqlQuery rest(m_db.connection());
    write(rest, rows, prepare(rest, rows));
}
