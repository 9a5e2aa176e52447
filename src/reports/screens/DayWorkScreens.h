#pragma once

#include "reports/DayWorkReports.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"

class Grid;
class QPushButton;

// The criteria shared by the holiday and weekend working reports: a period and the employee.
class DayWorkCriteriaScreen : public Screen
{
    Q_OBJECT
public:
    DayWorkReports::Request request() const;
    void search();

    PeriodOptions period;
    ReportEmployeeCriteriaControls employee;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

protected:
    DayWorkCriteriaScreen(ScreenHost &host, DayWorkReports::Days days, const QString &caption);
    // Shows the result screen of this report with the rows found.
    virtual void showResult(const Table &table) = 0;

private:
    DayWorkReports::Days m_days;
};

// The rows of a holiday or weekend working report.
class DayWorkGridScreen : public Screen
{
    Q_OBJECT
public:
    void showResult(const Table &table);

    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

protected:
    DayWorkGridScreen(ScreenHost &host, const QString &caption);
};

class frmgridofempholidays : public DayWorkGridScreen
{
    Q_OBJECT
public:
    explicit frmgridofempholidays(ScreenHost &host);
};

class frmgridofempweekends : public DayWorkGridScreen
{
    Q_OBJECT
public:
    explicit frmgridofempweekends(ScreenHost &host);
};

class frmempholidays : public DayWorkCriteriaScreen
{
    Q_OBJECT
public:
    explicit frmempholidays(ScreenHost &host);

protected:
    void showResult(const Table &table) override;
};

class frmempweekends : public DayWorkCriteriaScreen
{
    Q_OBJECT
public:
    explicit frmempweekends(ScreenHost &host);

protected:
    void showResult(const Table &table) override;
};
