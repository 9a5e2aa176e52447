/*
 * Stores a grid as numbers: each cell holds an index into one shared list of distinct texts, and
 * each coloured cell an index into one shared palette. The setters look each text up, or append it
 * when new, through textNumber, or anyTextNumber for kept ids and appended rows. The getters index
 * straight into the lists. resize and appendRow keep the per-cell lists (m_cells, and m_colours
 * once any cell is coloured) at rows × cols. They also keep the per-column lists (widths,
 * alignments, text caches) at cols.
 */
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
    // Shrinking or growing only the row count cuts or extends the row-major lists at the end. New
    // cells get number 0, the empty text and the default colour.
    if (cols == m_cols) {
        // Same columns: the row-major cells keep their places.
        m_cells.resize(qsizetype(rows) * cols, 0);
        if (!m_colours.isEmpty())
            m_colours.resize(qsizetype(rows) * cols, 0);
    } else {
        // With a new column count every kept cell moves. For example, going from 3 to 2 columns
        // moves cell (1,0) from index 3 to index 2, so the lists are rebuilt cell by cell.
        QList<quint32> cells(qsizetype(rows) * cols, 0);
        QList<quint16> colours(m_colours.isEmpty() ? 0 : qsizetype(rows) * cols, 0);
        const int keepRows = qMin(rows, m_rows);
        const int keepCols = qMin(cols, m_cols);
        for (int r = 0; r < keepRows; ++r) {
            for (int c = 0; c < keepCols; ++c) {
                cells[r * cols + c] = m_cells[index(r, c)];
                if (!colours.isEmpty())
                    colours[r * cols + c] = m_colours[index(r, c)];
            }
        }
        m_cells = std::move(cells);
        m_colours = std::move(colours);
    }
    // New columns get the default width and alignment and a fresh text cache. Existing columns
    // keep theirs.
    m_widths.resize(cols, defaultColumnTwips);
    m_alignments.resize(cols, defaultAlignment);
    m_lastTextOfCol.resize(cols, 0);
    m_columnTexts.resize(cols);
    m_rows = rows;
    m_cols = cols;
}

int Table::appendRow()
{
    m_cells.resize(m_cells.size() + m_cols, 0);
    if (!m_colours.isEmpty())
        m_colours.resize(m_colours.size() + m_cols, 0);
    return m_rows++;
}

quint32 Table::textNumber(int col, const QString &text)
{
    // An empty text is always number 0 and never enters the hash, so empty cells cost no entry.
    if (text.isEmpty())
        return 0;
    quint32 &last = m_lastTextOfCol[col];
    if (m_texts[last] == text)
        return last;
    ColumnTexts &column = m_columnTexts[col];
    // Once a column is judged unique, every text is appended again even if it repeats. Such texts
    // may get several numbers and never reach m_textNumbers. Nothing compares cells by number, so
    // this stays correct.
    if (column.unique) {
        m_texts.append(text);
        last = quint32(m_texts.size() - 1);
        return last;
    }
    auto it = m_textNumbers.constFind(text);
    if (it == m_textNumbers.cend()) {
        it = m_textNumbers.insert(text, quint32(m_texts.size()));
        m_texts.append(text);
        ++column.added;
    }
    // Judged once, on the first few thousand texts of the column: nearly all of them new means
    // a column of unique texts (a column of names or ids of a large centre has repeated by then).
    if (++column.lookedUp == 4096)
        column.unique = column.added > 4000;
    last = *it;
    return last;
}

quint32 Table::anyTextNumber(const QString &text)
{
    // Skips the per-column caches, so a text kept or appended this way is found through the hash
    // alone.
    if (text.isEmpty())
        return 0;
    auto it = m_textNumbers.constFind(text);
    if (it == m_textNumbers.cend()) {
        it = m_textNumbers.insert(text, quint32(m_texts.size()));
        m_texts.append(text);
    }
    return *it;
}

Table::TextId Table::keep(const QString &text)
{
    return anyTextNumber(text);
}

void Table::setTextId(int row, int col, TextId text)
{
    if (inRange(row, col) && text < quint32(m_texts.size()))
        m_cells[index(row, col)] = text;
}

void Table::appendRows(const Table &other)
{
    if (other.m_rows == 0)
        return;
    // A table with no columns takes the other's column count. Otherwise only the shared columns
    // are copied, and extra columns of this table stay empty.
    if (m_cols == 0)
        resize(m_rows, other.m_cols);
    const int cols = qMin(m_cols, other.m_cols);
    // Each of other's texts is looked up once, however many cells show it.
    constexpr quint32 unmapped = ~quint32(0);
    QList<quint32> texts(other.m_texts.size(), unmapped);
    // The other table's number 0 is always its empty text, and it maps to this table's 0 with no
    // lookup.
    texts[0] = 0;
    QList<int> colours(other.m_palette.size(), -1);
    const int first = m_rows;
    resize(m_rows + other.m_rows, m_cols);
    for (int r = 0; r < other.m_rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const quint32 theirs = other.m_cells[other.index(r, c)];
            quint32 &ours = texts[theirs];
            if (ours == unmapped)
                ours = anyTextNumber(other.m_texts[theirs]);
            m_cells[index(first + r, c)] = ours;
        }
    }
    if (other.m_colours.isEmpty())
        return;
    for (int r = 0; r < other.m_rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const quint16 theirs = other.m_colours[other.index(r, c)];
            // Cells with the default colour are skipped, so a table whose appended rows are all
            // uncoloured never allocates m_colours.
            if (theirs == 0 && !other.m_palette[0])
                continue;
            int &ours = colours[theirs];
            if (ours < 0)
                ours = colourNumber(other.m_palette[theirs]);
            if (m_colours.isEmpty())
                m_colours.resize(m_cells.size(), 0);
            m_colours[index(first + r, c)] = quint16(ours);
        }
    }
}

quint16 Table::colourNumber(std::optional<int> colour)
{
    const qsizetype found = m_palette.indexOf(colour);
    if (found >= 0)
        return quint16(found);
    // A grid shows a handful of colours; past the limit a colour shows as the default.
    if (m_palette.size() > 0xFFFF)
        return 0;
    m_palette.append(colour);
    return quint16(m_palette.size() - 1);
}

QString Table::text(int row, int col) const
{
    return inRange(row, col) ? m_texts[m_cells[index(row, col)]] : QString();
}

void Table::setText(int row, int col, const QString &text)
{
    if (inRange(row, col))
        m_cells[index(row, col)] = textNumber(col, text);
}

void Table::setHeader(const QStringList &titles)
{
    // Always keeps at least one row, so row 0 exists for the titles. The column count becomes the
    // number of titles.
    resize(qMax(m_rows, 1), int(titles.size()));
    setRowTexts(0, titles);
}

QStringList Table::rowTexts(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    QStringList texts;
    texts.reserve(m_cols);
    for (int c = 0; c < m_cols; ++c)
        texts.append(m_texts[m_cells[index(row, c)]]);
    return texts;
}

void Table::setRowTexts(int row, const QStringList &texts)
{
    const int cols = qMin(m_cols, int(texts.size()));
    for (int c = 0; c < cols; ++c)
        setText(row, c, texts[c]);
}

void Table::setColumns(const QStringList &titles, const QList<int> &twips)
{
    setHeader(titles);
    for (int c = 0; c < twips.size(); ++c)
        setColWidth(c, twips[c]);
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
    if (!inRange(row, col) || m_colours.isEmpty())
        return std::nullopt;
    return m_palette[m_colours[index(row, col)]];
}

void Table::setBackground(int row, int col, std::optional<int> colour)
{
    if (!inRange(row, col))
        return;
    // Clearing a colour while no cell is coloured changes nothing. The first real colour allocates
    // a number for every cell, all 0, the default.
    if (m_colours.isEmpty()) {
        if (!colour)
            return;
        m_colours.resize(m_cells.size(), 0);
    }
    m_colours[index(row, col)] = colourNumber(colour);
}

void Table::setRowBackground(int row, std::optional<int> colour)
{
    if (row < 0 || row >= m_rows || (!colour && m_colours.isEmpty()))
        return;
    if (m_colours.isEmpty())
        m_colours.resize(m_cells.size(), 0);
    const quint16 number = colourNumber(colour);
    // Every cell of the row gets the same palette number, looked up once.
    std::fill_n(m_colours.begin() + qsizetype(row) * m_cols, m_cols, number);
}

bool Table::operator==(const Table &other) const
{
    if (m_rows != other.m_rows || m_cols != other.m_cols || m_widths != other.m_widths
        || m_alignments != other.m_alignments)
        return false;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const int i = index(r, c);
            // Cells are compared by text and colour, not by number. Two tables that met their
            // texts in different orders, or where one has no colour list and the other all-default
            // cells, are still equal.
            if (m_texts[m_cells[i]] != other.m_texts[other.m_cells[i]]
                || background(r, c) != other.background(r, c))
                return false;
        }
    }
    return true;
}
