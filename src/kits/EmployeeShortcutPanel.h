#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>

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
//   "from", "to" (QDate) the activity-chart and booking shortcuts: the first and last day of
//                this month, the period those targets search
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
        QHash<Shortcut, int> idColumns; // shortcuts reading the id from another column
        QHash<Shortcut, int> nameColumns; // shortcuts reading the name from another column
        QSet<Shortcut> nameOnly; // shortcuts that pass the name alone (empId 0)
        QHash<Shortcut, QString> targets; // shortcuts opening another screen than the usual one
        // The grid the shortcuts read when it is not always the same one (a tabbed host).
        std::function<Grid *()> currentGrid;
        // A host whose employee is not a grid row: the chosen employee's id and name. The
        // shortcuts act only while the name is not empty.
        std::function<std::pair<int, QString>()> chosenEmployee;
    };

    // How each of the eight hosts uses the panel: its columns, captions and differences from
    // the usual shortcuts; every host builds its panel from it. frmRosterTabbed1 and
    // frmgridofbookingdetails still set currentGrid and chosenEmployee themselves.
    static Options forHost(const QString &host);

    EmployeeShortcutPanel(ScreenHost &host, Grid *grid, Options options, QWidget *owner);

    // The screen (and command) each shortcut opens, and its Ctrl key.
    static QString target(Shortcut shortcut);
    // The screen this panel's shortcut opens: the host's own choice, else target().
    QString targetOf(Shortcut shortcut) const;
    static QChar key(Shortcut shortcut);

    QPushButton *button(Shortcut shortcut) const { return m_buttons[std::size_t(shortcut)]; }
    // Runs the shortcut for the current row; nothing happens on the header row, an empty
    // row, a row whose column 1 is empty, or while the target is not registered.
    void trigger(Shortcut shortcut);
    // The argument the shortcut hands over for the current row; empty when it does nothing.
    QVariantMap argument(Shortcut shortcut) const;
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
