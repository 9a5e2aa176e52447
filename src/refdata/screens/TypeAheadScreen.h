#pragma once

#include "refdata/EntryLists.h"
#include "refdata/screens/RefdataWidgets.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <optional>

class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// What one type-ahead list screen says about itself; the screen class adds its fields and
// what its buttons do.
struct TypeAheadListInfo
{
    const char *caption; // marked QT_TRANSLATE_NOOP("TypeAheadScreen", …), translated where shown
    Screen::Kind kind = Screen::Kind::Entry;
    QString searchBox; // object name of the search box
    const char *searchLabel; // its caption, marked as the caption is
    QString numberLabel; // object name of the hidden label holding the loaded entry's number
    bool everyoneMayChange = false; // Modify and Delete open to every user, not only Admin
};

// A list screen with a type-ahead search box over a grid: typing narrows the grid, and Enter,
// a double click or the arrows load a row into the screen's fields. Modify and Delete act on
// the entry last loaded; New opens the list's add screen and Report its report.
class TypeAheadScreen : public Screen
{
    Q_OBJECT
public:
    TypeAheadScreen(ScreenHost &host, const TypeAheadListInfo &info);

    // Refills the grid from the search box's text.
    void fillList();
    const std::optional<LoadedEntry> &loaded() const { return m_loaded; }

    Grid *MSHFlexGrid1;
    QPushButton *cmdnew = nullptr;
    QPushButton *cmdmodify = nullptr;
    QPushButton *cmddelete = nullptr;
    QPushButton *cmdReport = nullptr;
    QPushButton *cmdexit = nullptr;

protected:
    // Called by the screen's constructor once its fields exist: adds the buttons, lays the
    // screen out and fills the grid.
    void finishScreen(const RefdataWidgets::FieldRows &fields);

    virtual Table fetch(const QString &typed) = 0;
    // Copies a grid row's cells into the fields.
    virtual void showRow(const QStringList &cells) = 0;
    // Empties the fields showRow fills (the search box aside).
    virtual void clearFields() = 0;
    virtual int numberColumn() const { return 2; }
    virtual void openAddScreen() = 0;
    virtual void openReport() = 0;
    virtual void modifyLoaded() = 0;
    virtual void deleteLoaded() = 0;

    void loadRow(int row);
    // Empties the fields and forgets the loaded entry.
    void forgetLoaded();
    // The loaded entry while the search box is not blank: the search box tells the user what
    // is loaded, so an emptied box means nothing is.
    std::optional<LoadedEntry> loadedWhileShown(const QString &box) const;
    void restartSearch();
    // The list as read for the typed text stays while nothing was written since.
    void activated() override
    {
        if (!m_listShown.current(db(), m_search->text()))
            fillList();
    }

    QLineEdit *searchBox() const { return m_search; }
    QLabel *numberLabel() const { return m_number; }

    std::optional<LoadedEntry> m_loaded;

private:
    TypeAheadListInfo m_info;
    QLineEdit *m_search;
    QLabel *m_number;
    ShownRows m_listShown;
};
