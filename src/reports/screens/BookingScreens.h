#pragma once

#include "kits/CriteriaForm.h"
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

    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    CriteriaForm m_form;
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
