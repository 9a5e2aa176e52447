/*
 * Builds the grid for a type-ahead list screen: a header row, then one text row per database row
 * that matches the typed prefix, in the requested order.
 */
#include "refdata/EntryLists.h"

#include "common/DateText.h"
#include "data/Database.h"

namespace EntryLists {

Table startingWith(Database &db, const QString &table, const QStringList &columns,
                   const QString &searchColumn, const QString &typed, const QString &orderBy,
                   const QList<int> &widths, const QList<int> &dateColumns)
{
    // Widths apply only to the first min(widths, columns) columns; any further columns keep the
    // Table's default width.
    Table result(1, int(columns.size()));
    for (int c = 0; c < widths.size() && c < columns.size(); ++c)
        result.setColWidth(c, widths.at(c));
    QString sql = QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), table);
    QVariantList values;
    // The dialect supplies both the clause and the prefix pattern; typed is passed as a bound
    // value.
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" where ") + db.dialect().likeClause(searchColumn);
        values << SqlDialect::likePrefix(typed);
    }
    // Table, column and orderBy text go into the SQL exactly as given; only typed is bound.
    sql += QStringLiteral(" order by ") + orderBy;
    Query q = db.query(sql, values);
    while (q.next()) {
        const int row = result.appendRow();
        // dateColumns holds column positions, so {1} shows the second column as a short date.
        for (int c = 0; c < columns.size(); ++c)
            result.setText(row, c, dateColumns.contains(c) ? DateText::shortDate(q.date(c)) : q.text(c));
    }
    return result;
}

} // namespace EntryLists
