#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// What a grid shows: a header row 0 and data rows below it, every cell as the text the
// user sees, column widths in twips, per-column alignment and per-cell background colours.
// Report builders return one, the Grid widget displays one, and the export writes one.
//
// A report over years holds millions of cells, most of them repeating a few thousand texts
// (dates, shift codes, names, times). So a cell is a number into the table's list of distinct
// texts, and a coloured cell a number into its list of distinct colours: about six bytes a
// cell whatever its text, instead of a string of its own.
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
    // A text kept once, to be put into many cells without being looked up again: a builder
    // keeps each shift's and employee's texts once for years of bookings. The number is this
    // table's own.
    using TextId = quint32;
    TextId keep(const QString &text);
    void setTextId(int row, int col, TextId text);
    // Adds the rows of other (the same columns) below this table's last row, texts and colours
    // as they are there: a report read in parts becomes one table.
    void appendRows(const Table &other);
    // Sets row 0 and the column count at once.
    void setHeader(const QStringList &titles);
    QStringList rowTexts(int row) const;
    // Sets a row's columns from its first cells on (texts past the last column are dropped).
    void setRowTexts(int row, const QStringList &texts);
    // Header texts and column widths at once, for a builder that knows both.
    void setColumns(const QStringList &titles, const QList<int> &twips);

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
    // Equal when every cell shows the same text and colour, whatever order the texts came in.
    bool operator==(const Table &other) const;

private:
    int index(int row, int col) const { return row * m_cols + col; }
    bool inRange(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    quint32 textNumber(int col, const QString &text);
    quint32 anyTextNumber(const QString &text);
    quint16 colourNumber(std::optional<int> colour);

    int m_rows = 0;
    int m_cols = 0;
    QList<quint32> m_cells; // row by row, a number into m_texts (0: the empty text)
    QList<QString> m_texts {QString()};
    QHash<QString, quint32> m_textNumbers;
    // Each column's last text: a column often repeats the text of the row above, found without
    // a lookup.
    QList<quint32> m_lastTextOfCol;
    // A column whose texts hardly ever repeat (row numbers, ids) stops being looked up: its texts
    // are kept as they come, which saves the lookup and the hash entry of each.
    struct ColumnTexts
    {
        quint32 lookedUp = 0;
        quint32 added = 0;
        bool unique = false;
    };
    QList<ColumnTexts> m_columnTexts;
    QList<quint16> m_colours; // as m_cells, a number into m_palette; empty while no cell is coloured
    QList<std::optional<int>> m_palette {std::nullopt};
    QList<int> m_widths;
    QList<Qt::Alignment> m_alignments;
};
