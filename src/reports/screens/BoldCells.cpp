/*
 * A delegate that asks a caller's rule, for each cell as it is styled, whether to draw that cell
 * bold.
 */
#include "reports/screens/BoldCells.h"

#include "shell/widgets/Grid.h"

BoldCells::BoldCells(Grid *grid, Rule rule)
    : QStyledItemDelegate(grid)
    , m_rule(std::move(rule))
{
}

void BoldCells::apply(Grid *grid, Rule rule)
{
    grid->setItemDelegate(new BoldCells(grid, std::move(rule)));
}

void BoldCells::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base styling runs first, so only the font weight is changed on top of it.
    QStyledItemDelegate::initStyleOption(option, index);
    // The view's rows are the table's data rows, 1 and on.
    if (m_rule(index.row() + 1, index.column(), index.data().toString()))
        option->font.setBold(true);
}
