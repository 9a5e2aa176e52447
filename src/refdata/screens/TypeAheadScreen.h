#pragma once

#include "refdata/EntryLists.h"
#include "shell/widgets/Screen.h"

#include <optional>

class Grid;
class QLabel;
class QLineEdit;

// A list screen with a type-ahead search box over a grid: typing narrows the grid, and Enter,
// a double click or the arrows load a row into the screen's fields. Modify and Delete act on
// the entry last loaded.
class TypeAheadScreen : public Screen
{
    Q_OBJECT
public:
    TypeAheadScreen(MDIRotaweave &main, Screen::Kind kind);

    // Refills the grid from the search box's text.
    void fillList();
    const std::optional<LoadedEntry> &loaded() const { return m_loaded; }

    Grid *MSHFlexGrid1;

protected:
    // The search box and the hidden label holding the loaded entry's number.
    void setUpSearch(QLineEdit *search, QLabel *hiddenNumber);
    virtual Table fetch(const QString &typed) = 0;
    // Copies a grid row's cells into the fields.
    virtual void showRow(const QStringList &cells) = 0;
    virtual int numberColumn() const = 0;

    void loadRow(int row);
    void forgetLoaded();
    // The loaded entry while the search box is not blank: the search box tells the user what
    // is loaded, so an emptied box means nothing is.
    std::optional<LoadedEntry> loadedWhileShown(const QString &box) const;
    void restartSearch();
    void activated() override { fillList(); }

    QLineEdit *m_search = nullptr;
    QLabel *m_number = nullptr;
    std::optional<LoadedEntry> m_loaded;
};
