#pragma once

#include <QList>

class Table;

namespace TableRows {

// The numbers in column col of the rows from row to rowSel (a grid's current row and the end
// of its selection), whichever comes first; the heading row, rows past the end, and empty or
// non-numeric cells are passed over. Nothing when either row is the heading or none.
QList<int> idsInRows(const Table &table, int col, int row, int rowSel);

} // namespace TableRows
