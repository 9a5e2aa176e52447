#pragma once

#include "kits/CriteriaForm.h"
#include "reports/BookingReports.h"
#include "data/RowStream.h"
#include "shell/widgets/GridFeed.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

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

// The booking report's rows, shown while they are read; searches again, for the criteria as
// they stand, when it becomes active after a change of the data or the criteria.
class frmbookingreportgrid : public Screen
{
    Q_OBJECT
public:
    explicit frmbookingreportgrid(ScreenHost &host);
    // seen: the data version read before the search that gave table.
    void showResult(const BookingReport::Request &request, const Table &table,
                    quint64 seen = ShownRows::unknownVersion);
    // The rows read so far and the rest as they come.
    void showStream(const BookingReport::Request &request, std::unique_ptr<RowStream> stream, quint64 seen);

    Grid *MSHFlexGrid1;
    QLabel *lblLoading; // "Loading… N rows" while the rows are read
    QPushButton *cmdexport;
    QPushButton *cmdexit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;

private:
    std::optional<BookingReport::Request> m_request;
    ShownRows m_shown;
    GridFeed *m_feed;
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
    void showResult(const BookingDetail::Request &request, const QString &name, const Table &table,
                    quint64 seen = ShownRows::unknownVersion);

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
    ShownRows m_shown;
};
