#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class Database;
class Prompter;

// The three attendance reports: late entries, tracking entries and employee records, each
// searched by the ticked criteria of its criteria screen.
namespace AttendanceReports {

// The employee criteria the three reports share; only ticked ones count.
struct EmployeeCriteria
{
    bool operator==(const EmployeeCriteria &) const = default;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byCity = false;
    QVariant cityId;
    bool byEmployeeType = false;
    QVariant employeeTypeId;
    bool byPostalCode = false;
    QString postalCode;
    bool byGender = false;
    QString gender;
    bool byStatus = false;
    QString status; // "Active" or "Non-Active"
    bool byProvince = false;
    QVariant provinceId;
    bool byCallCenter = false;
    QVariant callCenterId;
};

// Where a refused search sends the focus.
enum class Focus {
    None,
    EmployeeId,
    FirstName,
    LastName,
    Dates,
    Times,
    Reason, // the late reason, the record code
    RecordType,
    Remark,
    Shift,
    City,
    EmployeeType,
    PostalCode,
    Gender,
    Province,
    CallCenter
};

struct Result
{
    bool refused = false;
    Focus focus = Focus::None;
    Table table; // the heading row alone when nothing matched
    // The record's own number for each table row (0 on the heading, empty and total rows).
    QList<int> keys;
    bool found() const { return table.rows() > 1; }
    int keyAt(int row) const { return row >= 0 && row < keys.size() ? keys[row] : 0; }
};

struct LateRequest
{
    bool operator==(const LateRequest &) const = default;
    EmployeeCriteria employee;
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool byTime = false;
    QTime timeFrom, timeTo;
    bool byReason = false;
    QVariant reasonId;
    bool byRemark = false;
    QString remark;
    bool byShift = false;
    QString shift;
};
// Late grid M: header, one row per entry, an empty row and the "Total Time" row.
// Nothing found: "Record not found".
Result searchLate(Database &db, Prompter &prompter, const LateRequest &request);

struct TrackingRequest
{
    bool operator==(const TrackingRequest &) const = default;
    EmployeeCriteria employee;
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool byHour = false;
    QTime hourFrom, hourTo; // invalid when the picker holds nothing
    bool byDescription = false;
    QVariant code; // abco_AbCode of the chosen description
};
// Tracking grid: header, one row per entry by date, an empty row. Nothing found:
// "Record Not Found".
Result searchTracking(Database &db, Prompter &prompter, const TrackingRequest &request);

struct RecordRequest
{
    bool operator==(const RecordRequest &) const = default;
    EmployeeCriteria employee;
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool byActionDate = false;
    QDate actionFrom, actionTo;
    bool byRecordCode = false;
    QVariant recordCodeId;
    bool byRecordType = false;
    QVariant recordTypeId;
};
// Record grid: header, one row per record by employee, an empty row. Nothing found: no message.
Result searchRecords(Database &db, Prompter &prompter, const RecordRequest &request);

} // namespace AttendanceReports
