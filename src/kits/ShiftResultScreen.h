#pragma once

#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <functional>
#include <initializer_list>
#include <memory>

class Grid;
class GridFeed;
class Prompter;
class QLabel;
class RowStream;
class QPushButton;
class Table;

// A result list of the shift screens: its grid over a row of buttons, Export and Exit, and for
// a list that follows a criteria screen, the search again each time the list becomes active.
class ShiftResultScreen : public Screen
{
    Q_OBJECT
public:
    // Shows the rows found and takes the focus to them.
    void showTable(const Table &table);
    // The rows a criteria screen's search found, with the data version read before it ran and
    // the criteria it ran with: coming back to the list repeats nothing while both hold.
    void showTable(const Table &table, quint64 seen, const CriteriaValue &criteria);
    // The rows a stream read so far and the rest as they come, "Loading… N rows" below the grid
    // meanwhile.
    void showStream(std::unique_ptr<RowStream> stream);
    // The rows about to be shown were read with these criteria, the data version read before.
    void rowsRead(quint64 seen, const CriteriaValue &criteria) { m_shown.readAt(seen, criteria); }
    // The search again with the criteria screen's criteria as they are now; telling nothing.
    void refresh();

protected:
    ShiftResultScreen(ScreenHost &host, const QString &caption, const char *gridName);

    Grid *resultGrid() const { return m_grid; }
    // The record key (column 1) of the grid's current row; empty on the heading row.
    QString currentKey() const;

    // A button whose click runs action, a database failure told as on any screen.
    QPushButton *actionButton(const char *name, const QString &caption, std::function<void()> action);
    // A double-click on the grid does what the button does, when the button is enabled.
    void doubleClickRuns(QPushButton *button);
    QPushButton *exportButton(const char *name);
    QPushButton *exitButton(const char *name);
    // The optional heading, the grid, and the buttons right-aligned under it.
    void layOut(std::initializer_list<QPushButton *> buttons, QWidget *heading = nullptr);

    // Searches again through quiet when the criteria screen is still open; with it closed
    // there are no criteria to repeat and the list stays as it is.
    virtual void searchAgain(Prompter &quiet);
    void activated() override;
    // For searchAgain: false while the rows shown were read with these criteria and nothing was
    // written since; otherwise the data version is noted for the search about to run.
    bool searchNeeded(const CriteriaValue &criteria);


private:
    Grid *m_grid;
    bool m_refreshing = false;
    ShownRows m_shown;
    GridFeed *m_feed = nullptr;
    QLabel *m_loading = nullptr;
};
