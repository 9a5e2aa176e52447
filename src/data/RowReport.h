#pragma once

#include "common/Table.h"

#include <QString>
#include <QVariantList>

class Database;
class Query;

// A report read from one statement, row by row. The screens stream its rows into their grid
// while they are read (RowStream); the exports, the headless reports and the tests build it
// whole. Both ways run the same code, so they give the same table.
class RowReport
{
public:
    RowReport(QString sql, QVariantList values)
        : m_sql(std::move(sql))
        , m_values(std::move(values))
    {
    }
    virtual ~RowReport() = default;
    RowReport(const RowReport &) = delete;
    RowReport &operator=(const RowReport &) = delete;

    const QString &sql() const { return m_sql; }
    const QVariantList &values() const { return m_values; }

    // Reads what the rows need besides their statement (colours), before the statement runs.
    virtual void prepare(Database &db);
    // The heading row with the columns' widths and alignments, and no data rows.
    virtual Table heading() const = 0;
    // Adds the statement's current row (and any rows it brings) at the end of part, a table with
    // the heading's columns. The rows may come in several parts.
    virtual void addRow(Table &part, const Query &row) = 0;
    // A new part begins: texts kept for the previous part belong to that one.
    virtual void newPart() { }
    // The rows after the last data row (totals), at the end of part; called once, when at least
    // one row was read.
    virtual void finish(Table &part) = 0;

    // The whole report at once: the heading, every row and the totals; the heading alone when
    // the statement found nothing.
    Table buildWhole(Database &db);
    // How many data rows the statement gave so far.
    int rowsRead() const { return m_rowsRead; }
    void countRow() { ++m_rowsRead; }

private:
    QString m_sql;
    QVariantList m_values;
    int m_rowsRead = 0;
};
