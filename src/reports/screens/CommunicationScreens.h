#pragma once

#include "kits/CriteriaForm.h"
#include "kits/ShiftResultScreen.h"
#include "reports/CommunicationReports.h"
#include "shell/widgets/Screen.h"

#include <QVariantMap>
#include <functional>

class Database;
class DatePicker;
class Grid;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// What the communication screens (CommunicationScreens.cpp, CommunicationGraphScreens.cpp) share.
namespace CommunicationScreenParts {
// The employees as "last first", ordered by last name, each entry's data its id; none chosen.
void fillEmployees(Database &db, QComboBox *box);
} // namespace CommunicationScreenParts

// The communication search: seventeen criteria over the log.
class frmreportofcall : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofcall(ScreenHost &host);
    CommunicationReports::CallSearch criteria() const;
    void search();
    // The log's Ctrl+O: this employee and these dates ticked and filled, then searched.
    void searchEmployee(int employeeId, const QDate &from, const QDate &to);

    QCheckBox *chkteamleader;
    // The team leaders' last names (their ids as the entries' data), completed while typed.
    QComboBox *cmbteamleader;
    QCheckBox *chkstatus;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    QWidget *control(CommunicationReports::Field field) const;

    CriteriaForm m_form;
};

// The communications found: Modify reopens one in the log, Delete removes the selected ones.
class frmreportgridofcall : public ShiftResultScreen
{
    Q_OBJECT
public:
    using Search = RepeatableSearch<CommunicationReports::CallResult>;
    explicit frmreportgridofcall(ScreenHost &host);
    // seen: the data version read before the search ran.
    void showSearch(Search search, const Table &table, quint64 seen = ShownRows::unknownVersion);
    void modify();
    void deleteSelected();

    Grid *MSHFlexGrid1;
    QPushButton *cmddelete;
    QPushButton *cmdmodify;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

protected:
    void searchAgain(Prompter &quiet) override;

private:
    Search m_search;
};

// How many communications one employee had this year, per output.
class frmCommReport : public Screen
{
    Q_OBJECT
public:
    explicit frmCommReport(ScreenHost &host);
    // Chooses the employee (by id, else by the listed name) and searches.
    void searchEmployee(int employeeId, const QString &name);
    void search();

    QComboBox *cmbemp; // each entry's data is its id (the twin cmbEmpID)
    QPushButton *Command2;
    QPushButton *Command1;
    Grid *m;
};

// The graph's criteria: one employee or one team leader's employees, the outputs, the year.
class frmGraphCommm : public Screen
{
    Q_OBJECT
public:
    explicit frmGraphCommm(ScreenHost &host);
    CommunicationReports::GraphRequest request() const;
    void search();

    QRadioButton *optempname;
    QComboBox *cmbempname;
    QRadioButton *opttl;
    QComboBox *cmbtlname;
    QCheckBox *Chkposition;
    QComboBox *cmbponame;
    QCheckBox *Chkemptype;
    QComboBox *cmbemptype;
    QCheckBox *chkShift;
    QComboBox *cmbshift;
    QComboBox *cmbyear;
    QListWidget *lstcomm; // each item's data is its id (the twin lstclid)
    QPushButton *cmdselect1;
    QPushButton *cmdclear1;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The graph's counts as a grid; Show draws them.
class frmGraphCommm1 : public Screen
{
    Q_OBJECT
public:
    explicit frmGraphCommm1(ScreenHost &host);
    void showGraph(const CommunicationReports::GraphResult &result);
    const CommunicationReports::GraphResult &result() const { return m_result; }

    Grid *M;
    QPushButton *cmdShow;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

private:
    CommunicationReports::GraphResult m_result;
};

// The graph drawn: twelve months, one series per output, the legend beside it.
class frmGraphCommm2 : public Screen
{
    Q_OBJECT
public:
    explicit frmGraphCommm2(ScreenHost &host);
    void showGraph(const CommunicationReports::GraphResult &result);
    // Draws the window's chart and legend, without its buttons, on one page.
    void printTo(QPagedPaintDevice &device);
    void print();

    QChartView *MSChart1;
    QList<QLabel *> Label1; // the legend, one label per output
    QPushButton *cmdShow;
    QPushButton *cmdexit;

private:
    QWidget *m_legend;
};
