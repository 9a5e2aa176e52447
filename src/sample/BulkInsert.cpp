#include "sample/BulkInsert.h"

#include "data/Database.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {

bool plainIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

BulkInsert::BulkInsert(Database &db, const QString &table, const QStringList &columns)
    : m_db(db)
    , m_query(db.connection())
    , m_columns(int(columns.size()))
{
    bool plain = plainIdentifier(table);
    for (const QString &column : columns)
        plain = plain && plainIdentifier(column);
    if (!plain || columns.isEmpty())
        throw DbError(QStringLiteral("Not a table and columns to add rows to: %1 (%2)")
                          .arg(table, columns.join(QStringLiteral(", "))));
    QStringList marks;
    for (int i = 0; i < m_columns; ++i)
        marks << QStringLiteral("?");
    m_sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    if (!m_query.prepare(m_sql))
        throw DbError(m_query.lastError().text() + QStringLiteral("\n") + m_sql);
}

void BulkInsert::add(const QVariantList &values)
{
    if (values.size() != m_columns)
        throw DbError(
            QStringLiteral("%1 values for %2 columns: %3").arg(values.size()).arg(m_columns).arg(m_sql));
    for (int i = 0; i < m_columns; ++i)
        m_query.bindValue(i, m_db.dialect().toStorage(values.at(i)));
    if (!m_query.exec())
        throw DbError(m_query.lastError().text() + QStringLiteral("\n") + m_sql);
    ++m_rows;
}
