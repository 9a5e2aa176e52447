#pragma once

#include <QList>

class Grid;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QObject;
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

// Option buttons that choose one thing together, as one explicit group: exactly one of them
// stays chosen, whatever other option buttons the screen holds. (Left to themselves, Qt's
// option buttons answer to every option button under their parent, nested ones too, so a
// click on a chosen period option could clear it when an "Order By" frame sits beside it.)
QButtonGroup *OptionGroup(QObject *owner, const QList<QAbstractButton *> &buttons);

// Shows a search's fresh result; an unchanged result leaves the grid, and so the user's
// current cell and selection, as they are.
void ShowIfChanged(Grid &grid, Table table);

} // namespace ScreenParts
