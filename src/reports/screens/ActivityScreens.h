#pragma once

#include "reports/ActivityCharts.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The result screens of the charts: a maximised grid with Export and Exit.
class ActivityGridScreen : public Screen
{
    Q_OBJECT
public:
    void showTable(const Table &table);

    Grid *MSHFlexGrid1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

protected:
    ActivityGridScreen(ScreenHost &host, const QString &caption);
    // The heading widgets above the grid, the grid, the buttons.
    void layOut(QWidget *heading = nullptr);
    virtual void exportGrid();
};

// The detail lines a calendar or weekly chart writes per booking, with Select All / Clear All.
class DetailBoxes
{
public:
    explicit DetailBoxes(Screen *screen);
    ActivityCharts::Details details() const;
    void setAll(bool on);
    QWidget *widget() const { return m_box; }

    QCheckBox *chkshiftid;
    QCheckBox *chkdescription;
    QCheckBox *chkstime;
    QCheckBox *chketime;
    QCheckBox *chktoth;
    QCheckBox *chkdept;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    QWidget *m_box;
};

class frmEmployeeActivityChart : public Screen
{
    Q_OBJECT
public:
    explicit frmEmployeeActivityChart(ScreenHost &host);
    ActivityCharts::ChartRequest request() const;
    bool search();
    // The employee panels: this month, every column group, searched.
    bool searchMonth(const QDate &today);
    void setAllGroups(bool on);

    DatePicker *dtpFrom;
    DatePicker *dtpTo;
    QCheckBox *Chkposition;
    QComboBox *cmbpo;
    QCheckBox *Chkemptype;
    QComboBox *cmbemptype;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check4;
    QCheckBox *Check5;
    QCheckBox *Check6;
    QCheckBox *Check3;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmEmployeeActivityChartGrid : public ActivityGridScreen
{
    Q_OBJECT
public:
    explicit frmEmployeeActivityChartGrid(ScreenHost &host);
};

class frmEmployeeActivityCalendor : public Screen
{
    Q_OBJECT
public:
    explicit frmEmployeeActivityCalendor(ScreenHost &host);
    bool search();
    // The employee panels: this employee (by id, else by name), this month, every detail.
    bool searchEmployeeMonth(int employeeId, const QString &name, const QDate &today);

    QComboBox *cmbemp; // editable; each entry's data is its id (the twin cmbempid)
    QComboBox *cmbmonth;
    QComboBox *cmbyear;
    DetailBoxes details;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmEmployeeActivityCalendorgrid : public ActivityGridScreen
{
    Q_OBJECT
public:
    explicit frmEmployeeActivityCalendorgrid(ScreenHost &host);
    void showCalendar(const Table &table, const QString &employee, const QString &month);

    QLabel *Label1;
    QLabel *Label2;

protected:
    void exportGrid() override;
};

class frmWeeklyActivity : public Screen
{
    Q_OBJECT
public:
    explicit frmWeeklyActivity(ScreenHost &host);
    void search();

    DatePicker *DTPicker1;
    DetailBoxes details;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmWeeklyActivityGrid : public ActivityGridScreen
{
    Q_OBJECT
public:
    explicit frmWeeklyActivityGrid(ScreenHost &host);
};

// The tracking chart: criteria and grid on one screen.
class frmAbsenceChart : public ActivityGridScreen
{
    Q_OBJECT
public:
    explicit frmAbsenceChart(ScreenHost &host);
    void search();

    QComboBox *cmbmonth;
    QComboBox *cmbyear;
    QPushButton *cmdsearch;
};
