#pragma once

#include "scheduling/Schedule.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <QDate>
#include <QVariantMap>
#include <array>
#include <optional>

class Grid;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

// The schedule grid: the scheduler's period at a glance, one row per employee and one column
// per date. From a cell the scheduler starts a booking in the communication log, deletes one,
// or opens related screens with the Ctrl shortcuts. It searches again each time it becomes
// the active window, so it is current whenever the scheduler comes back to it.
class frmSchMain : public Screen
{
    Q_OBJECT
public:
    explicit frmSchMain(ScreenHost &host);

    // Shows a search's grid; the request is kept to search again on activation.
    // seen: the data version read before the search that gave result.
    void showSchedule(const Schedule::Request &request, Schedule::Result result,
                      quint64 seen = ShownRows::unknownVersion);
    // Brings the grid to the front without searching again (it shows a search just made).
    void bringForwardQuietly();

    // The date of a grid column; invalid off the date columns.
    QDate dateOf(int col) const;
    bool isDateColumn(int col) const { return dateOf(col).isValid(); }
    bool isEmployeeRow(int row) const;
    int totalColumn() const;
    // Where the selection ends: the Total Shifts column counts as the date before it.
    int lastSelectedDateColumn() const;
    bool selectionReachesTotal() const;

    // Enter, a double click or "&Add": a booking in the communication log for the cell.
    void addBooking();
    // Ctrl+C: the cell's shift and the selected dates into the communication log.
    void copyShift();
    // "&Delete": the booking or leave of the cell.
    void deleteCurrent();
    // The six shortcuts, in the order of their buttons: availability, working, pending shifts,
    // communication report, roster, training.
    void runShortcut(int index);
    // The toolbar's V / F / LOA / B / S while the schedule is open.
    void quickCommunication(const QString &letter);
    // The employee name of the current row, as listed.
    QString currentEmployeeName() const;

    QDate fromdt;
    QDate todt;
    int shiftcols = 0;

    Grid *M;
    QLabel *Label2;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
    QPushButton *cmdCalendar; // the selected employees' held shifts as an iCalendar file
    QGroupBox *Frame1;
    std::array<QPushButton *, 6> cmdShortcut {};
    QMenu *mnuEdit;
    QAction *mnuAdd;
    QAction *mnuDelete;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchAgain();
    void saveCalendar();
    void showEditMenu(const QPoint &position);
    bool handleKey(QKeyEvent *key);
    QVariantMap employeeOfRow() const;

    std::optional<Schedule::Request> m_request;
    ShownRows m_shown;
    bool m_quiet = false;
};
