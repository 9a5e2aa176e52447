#pragma once

#include "reports/Performance.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <functional>
#include <memory>

class Grid;
class PeriodOptions;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The performance report's criteria: the employee picked from a list narrowed while typing,
// and the period.
class frmEmployeeactivityReport0 : public Screen
{
    Q_OBJECT
public:
    explicit frmEmployeeactivityReport0(ScreenHost &host);
    ~frmEmployeeactivityReport0() override;
    Performance::Request request() const;
    // Searches; the result screen shows the report. False when refused.
    bool search();
    // The search as the Search button runs it, a database failure told; true when shown.
    bool runSearch();
    // Another screen's hand-over: this employee chosen; with month > 0 the Month option set to
    // that month and year.
    void chooseEmployee(const QString &name, int employeeId);
    void selectMonth(int month, int year);
    // The list of employees whose last name starts with the name box's text.
    void refreshList();
    // The list row's employee becomes the chosen one.
    void takeListRow(int row);

    QLineEdit *txtEmpName;
    Grid *MSHFlexGrid1;
    QLabel *Label2; // the chosen employee's id; not shown
    std::unique_ptr<PeriodOptions> period;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShownRows m_listShown; // the list of names, as read for the typed text
};

// The report: shifts, records, tracking and communications on four tabs.
class frmEmployeeactivityReport : public Screen
{
    Q_OBJECT
public:
    using Search = RepeatableSearch<Performance::Result>;
    explicit frmEmployeeactivityReport(ScreenHost &host);
    // seen: the data version read before the search ran.
    void showSearch(Search search, const Performance::Result &result,
                    quint64 seen = ShownRows::unknownVersion);
    void showResult(const Performance::Result &result);
    void exportGrids();

    QTabWidget *SSTab1;
    Grid *MSHFlexGrid1;
    Grid *MSHFlexGrid2;
    Grid *MSHFlexGrid4;
    Grid *MSHFlexGrid5;
    QPushButton *cmdExport;
    QPushButton *cmdExit;

protected:
    void activated() override;

private:
    Search m_search;
    ShownRows m_shown;
};
