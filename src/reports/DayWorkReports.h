#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"
#include "reports/EmployeeCriteria.h"

class Database;
class Prompter;

// Who worked the unpopular days: the held bookings on holidays (dates of tblHoliday) or on
// Saturdays and Sundays, in date order.
namespace DayWorkReports {

enum class Days { Holidays, Weekends };

struct Request : DatePeriod
{
    EmployeeCriteria employee;
};

struct Result
{
    bool refused = false;
    EmployeeCriteria::Field field = EmployeeCriteria::Field::None;
    Table table; // empty when refused or nothing was found
    bool found() const { return table.rows() > 1; }
};

// One query. Employees without a call centre or a type are listed with those cells empty;
// a booking on a date with two holidays is listed once for each.
Result search(Database &db, Prompter &prompter, Days days, const Request &request);

} // namespace DayWorkReports
