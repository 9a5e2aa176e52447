#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// Many rows of one table through one prepared statement: the statement is parsed once and only
// the values change from row to row. Used inside a transaction the caller holds, it writes tens
// of thousands of rows a second. Table and column names are program constants.
class BulkInsert
{
public:
    BulkInsert(Database &db, const QString &table, const QStringList &columns);

    // One row, its values in the order of the columns.
    void add(const QVariantList &values);
    int rowsAdded() const { return m_rows; }

private:
    Database &m_db;
    QSqlQuery m_query;
    QString m_sql;
    int m_columns = 0;
    int m_rows = 0;
};
