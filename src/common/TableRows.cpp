/*
 * Reads the whole numbers in one column across a selected row span. For example, rows 5 and 2 scan
 * rows 2 to 5, cut at the last row; unparsable cells are skipped.
 */
#include "common/TableRows.h"

#include "common/Table.h"

#include <algorithm>

namespace TableRows {

QList<int> idsInRows(const Table &table, int col, int row, int rowSel)
{
    QList<int> ids;
    if (row < 1 || rowSel < 1)
        return ids;
    const int first = std::min(row, rowSel);
    const int last = std::min(table.rows() - 1, std::max(row, rowSel));
    for (int r = first; r <= last; ++r) {
        bool ok = false;
        const int id = table.text(r, col).trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

} // namespace TableRows
