#pragma once

#include "common/Table.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <functional>

// A flat model over a Table: row 0 of the table is the header, rows 1… are the view's rows.
class GridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const Table &table() const { return m_table; }
    void setTable(Table table);
    void appendRows(const Table &part);
    void resize(int rows, int cols);
    void setText(int row, int col, const QString &text);
    void setBackground(int row, int col, std::optional<int> colour);
    void setColAlignment(int col, Qt::Alignment alignment);
    void setColWidth(int col, int twips);
    // Header cells of these columns are written in the bold form of font.
    void setBoldHeaders(const QSet<int> &cols, const QFont &font);

private:
    Table m_table;
    QSet<int> m_boldHeaders;
    QFont m_boldHeaderFont;
};

// The grid every list and report shows. Positions are the table's: row 0 is the fixed
// header, data rows start at 1. Row/col is where the selection started (the current cell),
// rowSel/colSel where it ends.
class Grid : public QTableView
{
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    int rows() const { return m_model->table().rows(); }
    int cols() const { return m_model->table().cols(); }
    void setRows(int rows);
    void setCols(int cols);
    void clear(); // no rows, no columns

    QString text(int row, int col) const { return m_model->table().text(row, col); }
    void setText(int row, int col, const QString &text);
    QStringList rowTexts(int row) const { return m_model->table().rowTexts(row); }

    int colWidth(int col) const { return m_model->table().colWidth(col); } // twips
    void setColWidth(int col, int twips);
    Qt::Alignment colAlignment(int col) const { return m_model->table().colAlignment(col); }
    void setColAlignment(int col, Qt::Alignment alignment);

    std::optional<int> cellBackground(int row, int col) const
    {
        return m_model->table().background(row, col);
    }
    void setCellBackground(int row, int col, std::optional<int> colour);
    void setRowBackground(int row, std::optional<int> colour);

    // Current cell; -1 when there is none. Row 0 is never current (it is the header).
    int row() const;
    int col() const;
    void setCurrent(int row, int col);
    int rowSel() const;
    int colSel() const;
    // Rows 1… touched by the selection, ascending.
    QList<int> selectedRows() const;

    // Shows a whole table at once (texts, widths, alignments, colours).
    void setTable(Table table);
    // Adds rows below the last one (a report read in parts); the columns stay as they are.
    void appendRows(const Table &part);
    // A grid still filling is completed before anything reads all of it (the export, the print):
    // they call completeRows(), which runs what the filling screen set here.
    void setCompletion(std::function<void()> complete) { m_complete = std::move(complete); }
    void completeRows() const
    {
        if (m_complete)
            m_complete();
    }
    // The header cells of these columns in bold (the weekend days of a time card); the
    // columns stay bold through later tables until set again.
    void setBoldHeaderColumns(const QList<int> &cols);
    bool isHeaderBold(int col) const;
    // What the grid shows, for the export and for tests.
    Table toTable() const { return m_model->table(); }

signals:
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyColumnWidths();
    // Widens a column whose header caption would be cut (the twips width is the least).
    void fitHeader(int col);
    // Widens the column to the texts of its first rows (never narrows it).
    void fitContent(int col);
    QPoint anchor() const;

    GridModel *m_model;
    QPersistentModelIndex m_anchor;
    std::function<void()> m_complete;
    QHash<QString, int> m_textWidths; // pixels, in m_measuredFont
    QFont m_measuredFont;
};
