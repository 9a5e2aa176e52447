#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <array>

class Grid;
class ScreenHost;
class QPushButton;

// The panel of ten buttons that employee lists carry: each takes the employee of the grid's
// current row and runs the registered command of another screen for him (Ctrl+letter does the
// same). A button is disabled while nothing is registered under its screen's name.
//
// The command receives a QVariantMap argument:
//   "empId"  (int)     the employee id of the row
//   "empName" (QString) the employee name of the row
//   "host"   (QString) the screen the panel sits on
//   "keepCriteriaOpen" (bool) the host asks the target to leave its criteria screen open
//   "shift"  (QString) the comm-log shortcut of a host with a shift column: the row's shift id
// A target's owner registers, in its <Package>Registration.cpp, ONE command under the screen's
// class name (target()) with registry.addCommand(name, ...) instead of addScreen<T>(name). The
// menus run that same name with an empty QVariant (just show the screen); when the argument is
// a QVariantMap, show (or find) the screen, fill it for "empId"/"empName" and run its search.
class EmployeeShortcutPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Shortcut {
        CommLog,
        Training,
        Tracking,
        Record,
        Roster,
        Activity,
        Performance,
        Booking,
        Calendar,
        CommReport
    };
    static constexpr int count = 10;

    struct Options
    {
        QString host;
        int idColumn = 1;
        int nameColumn = 2;
        int shiftColumn = -1; // the comm-log shortcut also hands over this column's shift id
        QSet<Shortcut> omitted; // shortcuts the host does not offer
        QSet<Shortcut> keepCriteriaOpen; // the target's criteria screen stays open
        QHash<Shortcut, QString> captions; // captions differing from the usual ones
    };

    EmployeeShortcutPanel(ScreenHost &host, Grid *grid, Options options, QWidget *owner);

    // The screen (and command) each shortcut opens, and its Ctrl key.
    static QString target(Shortcut shortcut);
    static QChar key(Shortcut shortcut);

    QPushButton *button(Shortcut shortcut) const { return m_buttons[std::size_t(shortcut)]; }
    // Runs the shortcut for the current row; nothing happens on the header row, an empty
    // row, a row whose column 1 is empty, or while the target is not registered.
    void trigger(Shortcut shortcut);
    // Enables the buttons whose targets are registered.
    void refreshEnabled();
    // A host with several grids (one per tab) points the panel at the one shown.
    void setGrid(Grid *grid) { m_grid = grid; }

private:
    ScreenHost &m_host;
    Grid *m_grid;
    Options m_options;
    std::array<QPushButton *, count> m_buttons {};
};
