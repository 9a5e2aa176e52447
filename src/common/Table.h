#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// What a grid shows: a header row 0 and data rows below it, every cell as the text the
// user sees, column widths in twips, per-column alignment and per-cell background colours.
// Report builders return one, the Grid widget displays one, and the export writes one.
class Table
{
public:
    Table() = default;
    Table(int rows, int cols) { resize(rows, cols); }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Keeps the texts that still fit; new cells are empty, new columns 1,000 twips wide.
    void resize(int rows, int cols);
    void setRows(int rows) { resize(rows, m_cols); }
    void setCols(int cols) { resize(m_rows, cols); }
    // Adds one empty row at the end and returns its index.
    int appendRow();

    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // Sets row 0 and the column count at once.
    void setHeader(const QStringList &titles);
    QStringList rowTexts(int row) const;

    int colWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Colours are stored colour numbers (24-bit, blue-green-red, 16777215 white);
    // an empty optional means the grid's default background.
    std::optional<int> background(int row, int col) const;
    void setBackground(int row, int col, std::optional<int> colour);
    void setRowBackground(int row, std::optional<int> colour);

    bool isEmpty() const { return m_rows == 0 || m_cols == 0; }
    bool operator==(const Table &other) const = default;

private:
    int index(int row, int col) const { return row * m_cols + col; }
    bool inRange(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }

    int m_rows = 0;
    int m_cols = 0;
    QList<QString> m_cells;
    QList<std::optional<int>> m_backgrounds;
    QList<int> m_widths;
    QList<Qt::Alignment> m_alignments;
};
