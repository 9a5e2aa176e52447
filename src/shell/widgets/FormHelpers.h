#pragma once

#include <QString>
#include <functional>

class Database;
class Grid;
class ScreenHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// The routines every screen shares: focus colours, key filters, list filling, type-ahead
// and row colours. The database work behind them lives in FormData.
namespace FormHelpers {

// A widget with this property set true keeps its colour when it takes the focus.
inline constexpr char noFocusColourProperty[] = "rotaweaveNoFocusColour";
// A widget with this property set true keeps Enter for itself (Enter does not move on).
inline constexpr char noEnterTabProperty[] = "rotaweaveNoEnterTab";

void SetEntryFocusColour(QWidget *control);
void SetSearchFocusColour(QWidget *control);
void ClearFocusColour(QWidget *control);

// Moves the focus to the next control in tab order, as a Tab key press would.
void EnterSendsTab(QWidget *from);

// Enter in the control runs action instead of moving to the next field (for an editable combo,
// in its text box too).
void OnEnter(QWidget *control, std::function<void()> action);
// Enter in the control moves the focus to target instead of the next field in tab order.
void EnterMovesTo(QWidget *control, QWidget *target);

// Lets only digits, Backspace and "." into the box (typed or pasted); Enter moves the focus
// to next. Every other character is swallowed.
void DigitsOnlyKey(QLineEdit *box, QWidget *next = nullptr);

// Selects the first entry equal to the combo's text (letter case counts); no match, or an
// empty text, leaves the selection as it was.
void SelectMatchingListEntry(QComboBox *combo);

// The hint line under an entry form ("Press CTRL+N … at City && Province."). The caption is
// written as for a button, where "&&" stands for one "&"; the label shows it as plain text.
QLabel *HintLabel(const QString &caption, QWidget *parent);

// select distinct(column) from table, appended to the list (the list is not cleared).
void FillListDistinct(Database &db, const QString &table, QComboBox *list, const QString &column);
void FillListDistinct(Database &db, const QString &table, QListWidget *list, const QString &column);
// Clears the list and adds every non-null value of the column.
void FillListColumn(Database &db, const QString &table, QComboBox *list, const QString &column);
void FillListColumn(Database &db, const QString &table, QListWidget *list, const QString &column);
// The visible combo shows the names ordered by name; each entry's id is its item data
// (Qt::UserRole), the parallel id list. An empty table leaves the combo as it was.
void FillTwoLists(Database &db, const QString &table, QComboBox *names, const QString &nameColumn,
                  const QString &idColumn);
// The id of the chosen name, or a null QVariant when nothing is chosen.
QVariant SelectedId(const QComboBox *names);
// Selects the entry whose id is id; -1 when there is none.
int SelectId(QComboBox *names, const QVariant &id);

// Ctrl+N in the combo opens the code list's editor (a registered screen or command);
// F5 refills it with FillTwoLists.
void AttachCodeListKeys(QComboBox *combo, ScreenHost &host, const QString &editor, const QString &table,
                        const QString &nameColumn, const QString &idColumn);

// Type-ahead on a text box: after each key the first value of column starting with the typed
// text fills the box, the completed tail selected. Backspace and Delete do not complete.
void AutoCompleteColumn(QLineEdit *box, Database &db, const QString &column, const QString &table);
// The same, filling column1 + " " + column2 (a last name followed by a first name).
void AutoCompleteTwoColumns(QLineEdit *box, Database &db, const QString &column1, const QString &column2,
                            const QString &table);

// Paints the grid's data rows by the output named in column, or by the type of the employee
// whose id is in column; each reads its colours in one query.
void ColourRowsByOutput(Database &db, Grid &grid, int column);
void ColourRowsByEmployeeType(Database &db, Grid &grid, int column);

// Grows every label, push button, check box and option button under root to at least the size
// its text needs with the current font, so no caption is cut (word-wrapped labels: as tall as
// their text at their width). Sizes set from twips remain the starting size.
void FitToText(QWidget *root);
// Whether the control takes the user's typing or choice: text, combo, spin and date boxes,
// lists and grids, check boxes and option buttons.
bool IsInput(const QWidget *widget);
// The first input in tab order under root that can take the focus now; nullptr when none.
QWidget *FirstInput(QWidget *root);

} // namespace FormHelpers
