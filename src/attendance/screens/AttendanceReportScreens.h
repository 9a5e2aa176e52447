#pragma once

#include "attendance/AttendanceReports.h"
#include "attendance/screens/AttendanceCriteria.h"
#include "shell/widgets/Screen.h"
#include "kits/ShiftResultScreen.h"

#include <memory>

class DatePicker;
class EmployeeShortcutPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// A result list of the attendance reports: the record numbers behind its rows, Modify and
// Delete for Admin users only (also through Enter and, where offered, a double-click).
class AttendanceResultScreen : public ShiftResultScreen
{
    Q_OBJECT
public:
    // A search of the criteria screen: with the criteria as they are when it runs again, or as
    // they were when the criteria screen has been closed since.
    using Search = RepeatableSearch<AttendanceReports::Result>;
    // Shows a search's rows and keeps the search to run again when the list becomes active
    // after a change of the data or the criteria, or loses a row; an unchanged list keeps the
    // user's place in it. seen: the data version read before the search ran.
    void showSearch(Search search, const AttendanceReports::Result &result,
                    quint64 seen = ShownRows::unknownVersion);
    void showResult(const AttendanceReports::Result &result);
    // The record number of the current row; 0 on the heading, empty and total rows.
    int currentRecord() const;
    // The record numbers of the rows from the current one to the end of the selection, either way.
    QList<int> selectedRecords() const;

protected:
    AttendanceResultScreen(ScreenHost &host, const QString &caption, const char *gridName);
    // Enter in the grid runs the button, when it is enabled.
    void enterRuns(QPushButton *button);
    void allowChanges(std::initializer_list<QPushButton *> buttons);
    void searchAgain(Prompter &quiet) override;

private:
    QList<int> m_keys;
    Search m_search;
};

// ---- the tracking report ----

class frmreportofabsent : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofabsent(ScreenHost &host);
    AttendanceReports::TrackingRequest request() const;
    void search();

    std::unique_ptr<EmployeeCriteriaControls> employee;
    CriteriaForm *own; // the report's own rows (the employee's criteria hold them)
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmreportgridofabsent : public AttendanceResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofabsent(ScreenHost &host);
    void modify();
    void deleteSelected();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdExit;
};

// ---- the records report ----

class frmreportofdesipline : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofdesipline(ScreenHost &host);
    AttendanceReports::RecordRequest request() const;
    void search();

    std::unique_ptr<EmployeeCriteriaControls> employee;
    CriteriaForm *own; // the report's own rows (the employee's criteria hold them)
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmreportgridofdisc : public AttendanceResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofdisc(ScreenHost &host);
    void modify();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;
};

// ---- the late report ----

class frmreportoflate : public Screen
{
    Q_OBJECT
public:
    explicit frmreportoflate(ScreenHost &host);
    AttendanceReports::LateRequest request() const;
    void search();

    std::unique_ptr<EmployeeCriteriaControls> employee;
    CriteriaForm *own; // the report's own rows (the employee's criteria hold them)
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

class frmgridoflate : public AttendanceResultScreen
{
    Q_OBJECT
public:
    explicit frmgridoflate(ScreenHost &host);
    void modify();
    void deleteSelected();

    Grid *M;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdExit;

protected:
    void activated() override;
};
