#pragma once

#include "common/Table.h"

#include <QString>
#include <QVariantList>
#include <array>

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
    // A new part begins: texts kept in the previous part belong to that one.
    void newPart() { ++m_part; }
    int part() const { return m_part; }

    // Texts a builder repeats on many rows (a shift's id and times, an employee's name): made
    // once, and kept once in each part of the table (a kept text's number is its table's own).
    template<int N> struct KeptTexts
    {
        using Ids = std::array<Table::TextId, N>;
        std::array<QString, N> texts;
        Ids ids {};
        int part = -1;
        const Ids &in(Table &table, const RowReport &report)
        {
            if (part != report.part()) {
                for (int i = 0; i < N; ++i)
                    ids[i] = table.keep(texts[i]);
                part = report.part();
            }
            return ids;
        }
    };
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
    int m_part = 0;
};
