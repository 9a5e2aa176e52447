#pragma once

#include "scheduling/PendingShifts.h"
#include "shell/widgets/Screen.h"

#include <array>

class Grid;
class QKeyEvent;
class QPushButton;

// The pending shifts of a week or a month: one column per day, one row per shift, the shift
// code where it is still to fill. From a cell the scheduler goes to the communication log or
// to the availability ranking with that shift and those dates.
class frmSftPending2 : public Screen
{
    Q_OBJECT
public:
    explicit frmSftPending2(ScreenHost &host);

    void showPending(PendingShifts::Grid grid);

    void toCommunicationLog(); // Ctrl+C, Enter
    void toAvailability(); // Ctrl+V
    QDate dateOf(int col) const;

    Grid *M;
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    std::array<QPushButton *, 3> cmdShortcut {}; // Comm Log, Availability, Working

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *key);
    QList<QDate> m_dates;
};
