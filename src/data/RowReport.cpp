/*
 * Builds the report whole: prepare, heading, each row counted then added, and totals only once a
 * row was read.
 */
#include "data/RowReport.h"

#include "data/Database.h"

void RowReport::prepare(Database &) { }

Table RowReport::buildWhole(Database &db)
{
    prepare(db);
    Table table = heading();
    Query q = db.query(m_sql, m_values);
    while (q.next()) {
        countRow();
        addRow(table, q);
    }
    if (m_rowsRead > 0)
        finish(table);
    return table;
}
