#pragma once

#include "scheduling/PendingShifts.h"
#include "shell/widgets/Screen.h"

#include <array>

class Grid;
class QPushButton;
class QTabWidget;

// The pending shifts of a Monday-to-Sunday week, one tab per day with the shifts' details.
class frmupcomingshift1 : public Screen
{
    Q_OBJECT
public:
    explicit frmupcomingshift1(ScreenHost &host);

    void showWeek(const QList<PendingShifts::UpcomingDay> &week);
    Grid *selectedGrid() const;
    // Ctrl+V: the availability ranking of the current row's shift on the tab's date.
    void toAvailability();

    QTabWidget *SSTab1;
    std::array<Grid *, 7> grids {}; // MSHFlexGrid1, 2, 4, 3, 5, 6, 7 by tab
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    QPushButton *cmdAvailability;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QDate> m_dates;
};
