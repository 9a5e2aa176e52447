#pragma once

#include "common/Table.h"
#include "data/RowReport.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class Database;
class Prompter;

// The booking report: held bookings of any employees, narrowed by employee and shift
// criteria and an optional date range, with a total of the shifts' lengths.
namespace BookingReport {

struct Request
{
    bool operator==(const Request &) const = default;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byDate = false;
    QDate from, to;
    bool byPostalCode = false;
    QString postalCode;
    bool byCallCenter = false;
    QVariant callCenterId; // null while none is chosen
    bool byAddress = false;
    QString address;
    bool byCity = false;
    QVariant cityId;
    bool byTeamLeader = false;
    QVariant teamLeaderId; // the shift's team leader
    bool byTelHome = false;
    QString telHome;
    bool byTelCell = false;
    QString telCell;
    bool byProvince = false;
    QVariant provinceId;
    bool byShift = false;
    QString shift;
    bool byDescription = false;
    QString description;
    bool byDepartment = false;
    QVariant departmentId;
};

enum class Focus { None, EmployeeId, Province, Department };

struct Result
{
    bool refused = false;
    Focus focus = Focus::None;
    Table table; // empty when refused or nothing was found
    bool found() const { return table.rows() > 1; }
};

// The report to read, row by row (a screen streams it), or the refusal of its criteria.
struct Plan
{
    bool refused = false;
    Focus focus = Focus::None;
    std::unique_ptr<RowReport> report;
};
Plan plan(Database &db, Prompter &prompter, const Request &request);

// One query; nothing found shows no message.
Result search(Database &db, Prompter &prompter, const Request &request);

} // namespace BookingReport

// The booking detail: every booking of one employee between two dates, whatever its state,
// with the shift's key and pager; the total counts the held bookings only.
namespace BookingDetail {

struct Request
{
    bool operator==(const Request &) const = default;
    int employeeId = 0;
    QDate from, to;
};

// The grid; only its header row when the employee has no booking in the range.
Table search(Database &db, const Request &request);

} // namespace BookingDetail
