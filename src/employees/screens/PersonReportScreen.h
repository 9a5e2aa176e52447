#pragma once

#include "common/Table.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <optional>

class Grid;
class Prompter;
class QHBoxLayout;
class QPushButton;

// A result screen listing people (employees, team leaders) found by a search screen: the grid
// `MSHFlexGrid1` with the person's id in column 1, and "&Modify", "&Delete", "&Export", "E&xit".
// It opens maximised and, each time it becomes active, is maximised again and runs its search
// again. Modify and Delete are for an Admin only, by button, by double-click and by Enter on
// the grid.
class PersonReportScreen : public Screen
{
    Q_OBJECT
public:
    // Runs the remembered search again, keeping the current cell where it can.
    void searchAgain();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    // When Enter on the grid acts as "&Modify": as it is pressed, or as it is released (then
    // only a release of an Enter pressed on the grid counts).
    enum class EnterModifies { OnPress, OnRelease };

    PersonReportScreen(ScreenHost &host, const QString &caption, EnterModifies enter);

    // Adds the row under the grid: `panel` (when given) at its left, then "&Modify",
    // "&Delete", "&Export", an extra button (when named) and "E&xit". Call once, after
    // creating whatever the panel needs, so the focus order follows the row.
    QPushButton *addButtonRow(QWidget *panel, const char *extraName = nullptr,
                              const QString &extraCaption = {});
    // Adds one more button to that row, after the extra one (before "E&xit").
    QPushButton *addButtonBeforeExit(const char *name, const QString &caption);

    // Shows a search's result with the first data row current; seen is the data version read
    // before the search ran.
    void showTable(Table table, quint64 seen);

    // The remembered search's report, or nothing when there is no search to run. The prompter
    // shows nothing: any message was shown when the search first ran.
    virtual std::optional<Table> rerunSearch(Prompter &silent) = 0;
    // Opens the entry screen in modify mode for the stored person with this id.
    virtual void openForModify(int id) = 0;
    // Asks, deletes when nothing refuses, and says so; true when deleted.
    virtual bool confirmAndDelete(int id) = 0;

    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The id in column 1 of the current row, or 0 when the row has none.
    int currentPersonId() const;
    void modify();
    void remove();
    void applyAccess();

    EnterModifies m_enter;
    bool m_enterPressedOnGrid = false;
    QHBoxLayout *m_buttonRow = nullptr; // the row addButtonRow made
    // The search is the one the list was opened with: only the data can make its rows old.
    ShownRows m_shown;
};
