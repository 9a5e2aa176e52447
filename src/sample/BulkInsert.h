#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// Many rows of one table through one prepared statement: the statement is parsed once and only
// the values change from row to row. Used inside a transaction the caller holds, it writes tens
// of thousands of rows a second. Table and column names are program constants.
//
// Rows::Gathered puts many rows into each execution (fewer round trips to a server, less work a
// row for SQLite); the rows still gathered reach the database with flush(), and are dropped
// without it.
class BulkInsert
{
public:
    // One row an execution, or as many as keep a statement within the bound values every engine
    // takes (999).
    enum class Rows { OneByOne, Gathered };
    BulkInsert(Database &db, const QString &table, const QStringList &columns, Rows rows = Rows::OneByOne);

    // One row, its values in the order of the columns.
    void add(const QVariantList &values);
    // Writes the rows gathered so far.
    void flush();
    int rowsAdded() const { return m_rows; }

private:
    QString prepare(QSqlQuery &query, int rows) const;
    void write(QSqlQuery &query, int rows, const QString &sql);

    Database &m_db;
    QString m_table;
    QStringList m_columns;
    QSqlQuery m_query;
    QString m_sql;
    int m_rowsPerStatement = 1;
    QVariantList m_gathered;
    int m_rows = 0;
};
