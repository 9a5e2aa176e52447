#pragma once

#include "scheduling/Roster.h"
#include "scheduling/screens/RosterCriteria.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"

#include <optional>

class EmployeeShortcutPanel;
class Grid;
class QLabel;
class QPushButton;
class RosterWarningBlink;

// The roster's criteria: the filters, the order and the period. While it is open the main
// window's "Late" takes its booking from the roster grid.
class frmrostermain : public Screen
{
    Q_OBJECT
public:
    explicit frmrostermain(ScreenHost &host);

    DatePeriod period() const;
    // Shows frmgridofroster; false when the criteria stopped the search or nothing was found.
    bool search();
    // Another screen's shortcut: the employee over a month of a year, then this screen closes.
    void searchEmployeeMonth(int employeeId, int month, int year, bool keepOpen = false);
    // Another screen's shortcut: one date with the other ticks kept, then this screen closes.
    void searchDate(QDate date);

    RosterCriteria criteria;
    PeriodOptions periodOptions;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The roster: one row per held booking, with two empty columns to sign in and out, then the
// day's counts; the warning blinks while shifts are left open.
class frmgridofroster : public Screen
{
    Q_OBJECT
public:
    explicit frmgridofroster(ScreenHost &host);

    void showRoster(const Roster::Result &result, const QString &teamLeaderCaption);
    // The booking of the grid's current row; none off the booking rows.
    std::optional<Roster::Booking> currentBooking() const;
    bool isWarningBlinking() const;
    void exportGrid();

    QLabel *Label7;
    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;

private:
    RosterWarningBlink *m_blink;
    QList<Roster::Booking> m_bookings;
};
