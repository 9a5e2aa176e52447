#pragma once

#include "reports/BookingReports.h"
#include "shell/widgets/Screen.h"

#include <optional>

class DatePicker;
class EmployeeShortcutPanel;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The booking report's criteria on the employee, the shift and the dates.
class frmBookingReport : public Screen
{
    Q_OBJECT
public:
    explicit frmBookingReport(ScreenHost &host);
    BookingReport::Request request() const;
    void search();

    QCheckBox *chkempid;
    QLineEdit *txtempID1;
    QLineEdit *txtempID2;
    QCheckBox *chkfirstname;
    QLineEdit *txtfirstname;
    QCheckBox *chklastname;
    QLineEdit *txtlastname;
    QCheckBox *chkdate;
    DatePicker *dtp1;
    DatePicker *dtp2;
    QCheckBox *chkpc;
    QLineEdit *txtpc;
    QCheckBox *chkpositions;
    QComboBox *cmbpositions; // each entry's data is its id (the twin cmbpositionsID)
    QCheckBox *chkaddress;
    QComboBox *cmbaddress; // typed
    QCheckBox *chkcity;
    QComboBox *cmbcity; // data: cmbcityid
    QCheckBox *chkteamleader;
    QComboBox *cmbteamleader; // last names; data: cmbteamleaderID
    QCheckBox *chktelehome;
    QLineEdit *txttelhome;
    QCheckBox *chktelecell;
    QLineEdit *txttelcell;
    QCheckBox *chkprovince;
    QComboBox *cmbprovince; // data: cmbprovinceID
    QCheckBox *chkshiftID;
    QComboBox *cmbShiftId;
    QCheckBox *chkdescription;
    QComboBox *cmbdescription; // typed
    QCheckBox *chkDepartment;
    QComboBox *cmbDepartment; // data: cmbDepartmentID
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The booking report's rows; searches again, for the criteria as they stand, each time it
// becomes active.
class frmbookingreportgrid : public Screen
{
    Q_OBJECT
public:
    explicit frmbookingreportgrid(ScreenHost &host);
    void showResult(const BookingReport::Request &request, const Table &table);

    Grid *MSHFlexGrid1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;

private:
    std::optional<BookingReport::Request> m_request;
};

// The booking detail's criteria: one employee and two dates.
class frmbookingdetail : public Screen
{
    Q_OBJECT
public:
    explicit frmbookingdetail(ScreenHost &host);
    // The panel's hand-over: {empId, empName} selects the employee, the dates become this
    // month's window, and the search runs.
    void searchEmployee(const QVariantMap &argument);
    void search();
    // The employee chosen by the typed name; nullopt (after its message) when there is none.
    std::optional<int> chosenEmployee();

    QComboBox *cmbemptype; // last name + " " + first name; each entry's data is its id (cmbempcode)
    DatePicker *dtpFrom;
    DatePicker *dtpTo;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The bookings of one employee between two dates.
class frmgridofbookingdetails : public Screen
{
    Q_OBJECT
public:
    explicit frmgridofbookingdetails(ScreenHost &host);
    void showResult(const BookingDetail::Request &request, const QString &name, const Table &table);

    QLineEdit *txtEmpName;
    QLineEdit *txtdate1;
    QLineEdit *txtdate2;
    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;

private:
    std::optional<BookingDetail::Request> m_request;
};
