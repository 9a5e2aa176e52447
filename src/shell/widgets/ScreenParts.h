#pragma once

#include <QList>

class Grid;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;
class Table;

// Small pieces the search and result screens share.
namespace ScreenParts {

// The screen's heading, lblTitle: its text bold and a third larger than the screen's font.
QLabel *TitleLabel(const QString &text, QWidget *screen);

// The buttons in a row along the right edge, in the order given.
QHBoxLayout *ButtonRow(const QList<QPushButton *> &buttons);

// Shows a search's fresh result; an unchanged result leaves the grid, and so the user's
// current cell and selection, as they are.
void ShowIfChanged(Grid &grid, Table table);

} // namespace ScreenParts
