#include "common/Table.h"

namespace {
constexpr int defaultColumnTwips = 1000;
constexpr Qt::Alignment defaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

void Table::resize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(0, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    QList<QString> cells(qsizetype(rows) * cols);
    QList<std::optional<int>> backgrounds(qsizetype(rows) * cols);
    const int keepRows = qMin(rows, m_rows);
    const int keepCols = qMin(cols, m_cols);
    for (int r = 0; r < keepRows; ++r) {
        for (int c = 0; c < keepCols; ++c) {
            cells[r * cols + c] = std::move(m_cells[index(r, c)]);
            backgrounds[r * cols + c] = m_backgrounds[index(r, c)];
        }
    }
    m_cells = std::move(cells);
    m_backgrounds = std::move(backgrounds);
    m_widths.resize(cols, defaultColumnTwips);
    m_alignments.resize(cols, defaultAlignment);
    m_rows = rows;
    m_cols = cols;
}

int Table::appendRow()
{
    // Appending keeps the row-major layout, so no copy of the existing cells is needed.
    m_cells.resize(m_cells.size() + m_cols);
    m_backgrounds.resize(m_backgrounds.size() + m_cols);
    return m_rows++;
}

QString Table::text(int row, int col) const
{
    return inRange(row, col) ? m_cells[index(row, col)] : QString();
}

void Table::setText(int row, int col, const QString &text)
{
    if (inRange(row, col))
        m_cells[index(row, col)] = text;
}

void Table::setHeader(const QStringList &titles)
{
    resize(qMax(m_rows, 1), int(titles.size()));
    for (int c = 0; c < m_cols; ++c)
        m_cells[index(0, c)] = titles[c];
}

QStringList Table::rowTexts(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    return m_cells.mid(qsizetype(row) * m_cols, m_cols);
}

int Table::colWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_widths[col] : 0;
}

void Table::setColWidth(int col, int twips)
{
    if (col >= 0 && col < m_cols)
        m_widths[col] = qMax(0, twips);
}

Qt::Alignment Table::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_alignments[col] : defaultAlignment;
}

void Table::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col >= 0 && col < m_cols)
        m_alignments[col] = alignment;
}

std::optional<int> Table::background(int row, int col) const
{
    return inRange(row, col) ? m_backgrounds[index(row, col)] : std::nullopt;
}

void Table::setBackground(int row, int col, std::optional<int> colour)
{
    if (inRange(row, col))
        m_backgrounds[index(row, col)] = colour;
}

void Table::setRowBackground(int row, std::optional<int> colour)
{
    for (int c = 0; c < m_cols; ++c)
        setBackground(row, c, colour);
}
