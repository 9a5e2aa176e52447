#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"
#include "reports/EmployeeCriteria.h"

#include <QList>

class Database;
class Prompter;

// The overtime report: the held bookings taken as overtime, with their shift's times and
// length, and the total of those lengths.
namespace Overtime {

enum class Order { EmployeeId, FirstName, LastName, Shift, Department };

struct Request : DatePeriod
{
    EmployeeCriteria employee;
    bool byDepartment = false;
    QList<int> departmentIds; // the shift's department
    bool byTeamLeader = false;
    QList<int> teamLeaderIds; // the shift's team leader
    Order order = Order::EmployeeId;
};

enum class Focus { None, Departments, TeamLeaders, Employee };

struct Result
{
    bool refused = false;
    Focus focus = Focus::None;
    EmployeeCriteria::Field field = EmployeeCriteria::Field::None;
    Table table; // empty when refused or nothing was found
    bool found() const { return table.rows() > 1; }
};

// One query. Shifts without a key, pager or department are listed all the same.
Result search(Database &db, Prompter &prompter, const Request &request);

} // namespace Overtime
