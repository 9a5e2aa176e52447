#pragma once

#include <QStyledItemDelegate>
#include <functional>

class Grid;

// Writes the grid cells the rule names in bold (a total, a date heading); the rule gets the
// table's row (the header is row 0) and column and the cell's text.
class BoldCells final : public QStyledItemDelegate
{
public:
    using Rule = std::function<bool(int row, int col, const QString &text)>;
    static void apply(Grid *grid, Rule rule);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    BoldCells(Grid *grid, Rule rule);
    Rule m_rule;
};
