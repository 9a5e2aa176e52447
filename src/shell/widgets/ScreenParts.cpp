/*
 * Builds the small widgets and layouts the screens share, each handed back to the caller to place,
 * and refreshes a grid only when a search result differs from what the grid already shows.
 */
#include "shell/widgets/ScreenParts.h"

#include "common/Table.h"
#include "shell/widgets/Grid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ScreenParts {

QLabel *TitleLabel(const QString &text, QWidget *screen)
{
    auto *label = new QLabel(text, screen);
    label->setObjectName(QStringLiteral("lblTitle"));
    QFont big = label->font();
    big.setBold(true);
    // A third larger than the screen's font: a 9-point font becomes 11.7 points.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    label->setFont(big);
    return label;
}

QButtonGroup *OptionGroup(QObject *owner, const QList<QAbstractButton *> &buttons)
{
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton *button : buttons)
        group->addButton(button);
    return group;
}

QHBoxLayout *ButtonRow(const QList<QPushButton *> &buttons)
{
    // The row is created without a parent, so the caller must put it into a layout of its own. The
    // stretch goes in first so the buttons sit against the right edge.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

void ShowIfChanged(Grid &grid, Table table)
{
    if (!(table == grid.toTable()))
        grid.setTable(std::move(table));
}

} // namespace ScreenParts
