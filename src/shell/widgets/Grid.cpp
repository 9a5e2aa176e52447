/*
 * Shows a Table in a QTableView through GridModel, where table row 0 is the header and table row r
 * is model row r - 1. Grid speaks in table rows throughout, sizes columns from the twips stored in
 * the table and widens them to fit their caption and sampled content. It tracks a selection anchor
 * so rowSel and colSel can report the far corner of the current range. Every change goes through
 * the model, which announces it to the view.
 */
#include "shell/widgets/Grid.h"

#include "shell/widgets/Colours.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A table holding only the header, or nothing, has no model rows; 5 table rows give 4.
    return parent.isValid() ? 0 : qMax(0, m_table.rows() - 1);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.cols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Model row 0 reads table row 1.
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return m_table.text(row, index.column());
    case Qt::BackgroundRole:
        if (const auto colour = m_table.background(row, index.column()))
            return Colours::fromStored(*colour);
        return {};
    case Qt::ForegroundRole:
        // Text on a coloured cell is black or white, whichever reads better.
        if (const auto colour = m_table.background(row, index.column()))
            return Colours::textOn(Colours::fromStored(*colour));
        return {};
    case Qt::TextAlignmentRole:
        // One alignment serves every cell of a column.
        return QVariant::fromValue(m_table.colAlignment(index.column()));
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_table.text(0, section);
    // A coloured header cell (the schedule's weekdays) shows its colour.
    if (orientation == Qt::Horizontal && role == Qt::BackgroundRole) {
        if (const auto colour = m_table.background(0, section))
            return Colours::fromStored(*colour);
    }
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole) {
        if (const auto colour = m_table.background(0, section))
            return Colours::textOn(Colours::fromStored(*colour));
    }
    if (orientation == Qt::Horizontal && role == Qt::FontRole && m_boldHeaders.contains(section))
        return m_boldHeaderFont;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void GridModel::setTable(Table table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void GridModel::appendRows(const Table &part)
{
    if (part.rows() == 0)
        return;
    // Row 0 is the header: the model's rows are the table's rows below it.
    const int first = qMax(0, m_table.rows() - 1);
    // Example: a header and 3 data rows (rows() 4) plus a part of 2 rows: first is 3, and model
    // rows 3 to 4 are announced before the table takes the part.
    beginInsertRows(QModelIndex(), first, first + part.rows() - 1);
    m_table.appendRows(part);
    endInsertRows();
}

void GridModel::resize(int rows, int cols)
{
    beginResetModel();
    // A full reset, since the row and column counts may both change.
    m_table.resize(rows, cols);
    endResetModel();
}

void GridModel::setText(int row, int col, const QString &text)
{
    m_table.setText(row, col, text);
    // A header change goes to the header; a data cell is announced only when it lies inside the
    // table after the write.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else if (row < m_table.rows() && col < m_table.cols())
        emit dataChanged(index(row - 1, col), index(row - 1, col), {Qt::DisplayRole});
}

void GridModel::setBackground(int row, int col, std::optional<int> colour)
{
    m_table.setBackground(row, col, colour);
    if (row > 0 && row < m_table.rows() && col < m_table.cols())
        emit dataChanged(index(row - 1, col), index(row - 1, col), {Qt::BackgroundRole});
}

void GridModel::setBoldHeaders(const QSet<int> &cols, const QFont &font)
{
    m_boldHeaders = cols;
    m_boldHeaderFont = font;
    // The font is copied and made bold, so the font passed in is left as it was.
    m_boldHeaderFont.setBold(true);
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridModel::setColWidth(int col, int twips)
{
    // The width lives in the table for the export; the view sizes its own header.
    m_table.setColWidth(col, twips);
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment)
{
    m_table.setColAlignment(col, alignment);
    if (rowCount() > 0)
        emit dataChanged(index(0, col), index(rowCount() - 1, col), {Qt::TextAlignmentRole});
}

Grid::Grid(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    setModel(m_model);
    // ContiguousSelection allows one rectangular range at a time, which rowSel and colSel read.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the same fixed height: the font's height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // Extending a selection with Shift keeps where it started.
        if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) || !m_anchor.isValid())
            m_anchor = current;
    });
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex &i) { emit cellClicked(i.row() + 1, i.column()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { emit cellDoubleClicked(i.row() + 1, i.column()); });
    // A header caption set after its width still shows whole.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) {
                for (int col = first; col <= last; ++col)
                    fitHeader(col);
            });
}

void Grid::fitHeader(int col)
{
    if (col < 0 || col >= cols() || isColumnHidden(col))
        return;
    // Only widens: a column already wider than its caption keeps its width.
    const int needed = horizontalHeader()->sectionSizeHint(col);
    if (columnWidth(col) < needed)
        setColumnWidth(col, needed);
}

void Grid::fitContent(int col)
{
    if (col < 0 || col >= cols() || isColumnHidden(col))
        return;
    // The widest text of the first rows (a long result's later rows look like its first ones),
    // so dates and numbers show whole; a column never grows past a third of a wide screen.
    constexpr int sampledRows = 200;
    const QFontMetrics metrics(font());
    // A grid repeats its texts (shift ids down a month's columns): each is measured once, for
    // the font it was measured in.
    if (m_measuredFont != font() || m_textWidths.size() > 20000) {
        m_textWidths.clear();
        m_measuredFont = font();
    }
    int widest = 0;
    // Example: with rows() 1000, table rows 1 to 200 are measured; a grid with only its header
    // measures none, and the width needed is the margins alone.
    const int last = std::min(rows() - 1, sampledRows);
    for (int row = 1; row <= last; ++row) {
        const QString text = m_model->table().text(row, col);
        auto width = m_textWidths.constFind(text);
        if (width == m_textWidths.cend())
            width = m_textWidths.insert(text, metrics.horizontalAdvance(text));
        widest = std::max(widest, *width);
    }
    // The widest text plus the focus frame margin on both sides and 8 pixels, capped at 640
    // pixels: widest 100 with a margin of 2 needs 108.
    const int needed = std::min(widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8,
                                640);
    if (columnWidth(col) < needed)
        setColumnWidth(col, needed);
}

void Grid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // The font is final now (a larger desktop font makes wider captions).
    for (int col = 0; col < cols(); ++col) {
        fitHeader(col);
        fitContent(col);
    }
}

void Grid::setRows(int rows)
{
    m_model->resize(rows, cols());
}

void Grid::setCols(int cols)
{
    m_model->resize(rows(), cols);
    applyColumnWidths();
}

void Grid::clear()
{
    setTable(Table());
}

void Grid::setText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    m_model->setColWidth(col, twips);
    // A width of 0 hides the column; a positive width is converted from twips at the grid's screen
    // scale and may still be widened by the caption. A negative width keeps the column shown at
    // its current width.
    setColumnHidden(col, twips == 0);
    if (twips > 0)
        setColumnWidth(col, Colours::twipsToPixels(twips, this));
    fitHeader(col);
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    m_model->setColAlignment(col, alignment);
}

void Grid::setCellBackground(int row, int col, std::optional<int> colour)
{
    m_model->setBackground(row, col, colour);
}

void Grid::setRowBackground(int row, std::optional<int> colour)
{
    // Colours every cell of one table row; row 0 is the header.
    for (int c = 0; c < cols(); ++c)
        m_model->setBackground(row, c, colour);
}

QPoint Grid::anchor() const
{
    // The anchor is the cell where the selection started, else the current cell; returned as
    // (column, table row), or (-1, -1) when neither exists, as after a reset.
    const QModelIndex i = m_anchor.isValid() ? QModelIndex(m_anchor) : currentIndex();
    return i.isValid() ? QPoint(i.column(), i.row() + 1) : QPoint(-1, -1);
}

int Grid::row() const
{
    return anchor().y();
}

int Grid::col() const
{
    return anchor().x();
}

void Grid::setCurrent(int row, int col)
{
    // Rows count from 1 because row 0 is the header; a cell outside the table is ignored.
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    const QModelIndex i = m_model->index(row - 1, col);
    m_anchor = i;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    // Set again after the call: the currentChanged handler keeps an older anchor while Shift is
    // held, and this makes the new cell the anchor in every case.
    m_anchor = i;
}

int Grid::rowSel() const
{
    const QPoint a = anchor();
    const QItemSelection sel = selectionModel()->selection();
    for (const QItemSelectionRange &range : sel) {
        if (range.contains(m_model->index(a.y() - 1, a.x())))
            return (range.top() == a.y() - 1 ? range.bottom() : range.top()) + 1;
    }
    // When no range holds the anchor, the anchor's own row is returned.
    return a.y();
}

int Grid::colSel() const
{
    const QPoint a = anchor();
    const QItemSelection sel = selectionModel()->selection();
    for (const QItemSelectionRange &range : sel) {
        if (range.contains(m_model->index(a.y() - 1, a.x())))
            return range.left() == a.x() ? range.right() : range.left();
    }
    return a.x();
}

QList<int> Grid::selectedRows() const
{
    QList<int> result;
    const QItemSelection sel = selectionModel()->selection();
    for (const QItemSelectionRange &range : sel) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            // Rows found in several ranges are listed once, as table rows.
            if (!result.contains(r + 1))
                result << r + 1;
        }
    }
    // With nothing selected the anchor row stands in; row() is -1 without an anchor, which leaves
    // the list empty.
    if (result.isEmpty() && row() > 0)
        result << row();
    std::sort(result.begin(), result.end());
    return result;
}

void Grid::setTable(Table table)
{
    // The anchor is cleared before the reset; the new table's columns are then sized from its
    // stored twips.
    m_anchor = QPersistentModelIndex();
    m_model->setTable(std::move(table));
    applyColumnWidths();
}

void Grid::appendRows(const Table &part)
{
    m_model->appendRows(part);
}

void Grid::setBoldHeaderColumns(const QList<int> &cols)
{
    // The header's current font is the base of the bold font.
    m_model->setBoldHeaders(QSet<int>(cols.cbegin(), cols.cend()), horizontalHeader()->font());
    for (int col : cols)
        fitHeader(col);
}

bool Grid::isHeaderBold(int col) const
{
    // Reads back through the model's FontRole, which returns the bold font only for columns set by
    // setBoldHeaderColumns.
    return m_model->headerData(col, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
}

// Hides, sizes and fits each column from the table's stored widths; setTable and setCols call it
// so a new table or column count gets its widths.
void Grid::applyColumnWidths()
{
    const Table &t = m_model->table();
    for (int c = 0; c < t.cols(); ++c) {
        const int twips = t.colWidth(c);
        setColumnHidden(c, twips == 0);
        if (twips > 0)
            setColumnWidth(c, Colours::twipsToPixels(twips, this));
        fitHeader(c);
        fitContent(c);
    }
}
