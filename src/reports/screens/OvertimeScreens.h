#pragma once

#include "reports/Overtime.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"

#include <array>

class Grid;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// The overtime report's criteria: a period, the employee, the shift's departments and team
// leaders, and the order of the list.
class frmOverTime : public Screen
{
    Q_OBJECT
public:
    explicit frmOverTime(ScreenHost &host);
    Overtime::Request request() const;
    void search();

    PeriodOptions period;
    ReportEmployeeCriteriaControls employee;
    QCheckBox *chkDept;
    QListWidget *lstdept; // each item's data is its id (the twin lstdeptid)
    QPushButton *cmdselect1;
    QPushButton *cmdclear1;
    QCheckBox *chkTl;
    QListWidget *lstteamld; // item data: the team leader's id (lstteamldid)
    QPushButton *cmdselect2;
    QPushButton *cmdclear2;
    // "Employee ID", "First Name", "Last Name", "ShiftID", "Department".
    std::array<QRadioButton *, 5> orderBy {};
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The overtime bookings with their total.
class frmOverTime1 : public Screen
{
    Q_OBJECT
public:
    explicit frmOverTime1(ScreenHost &host);
    void showResult(const Table &table);

    Grid *m1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
};
