#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"

#include <QList>
#include <QString>

class Database;
class Prompter;

// The performance report: for one employee and one period, the bookings, the employee
// records, the tracking entries and the number of communications per output.
namespace Performance {

struct Employee
{
    int id = 0;
    QString name; // last name + " " + first name
};

// The employees whose last name starts with typed, by last and first name.
QList<Employee> employeesStartingWith(Database &db, const QString &typed);

struct Request : DatePeriod
{
    bool operator==(const Request &) const = default;
    QString name; // the name box as it stands
    int employeeId = 0; // the employee chosen from the list; 0 when none
};

struct Result
{
    bool refused = false;
    int employeeId = 0; // the employee the report is about
    Table shifts, records, tracking, communications; // the heading alone for an empty section
};

// The employee is the one chosen when the name box still shows that employee's name;
// otherwise the employee whose listed name is the typed text. Neither: "Please fill Employee
// Name" (nothing typed and nobody chosen) or "Please Select Employee Name" (a name not listed,
// or the name box emptied after a choice), and no report.
Result search(Database &db, Prompter &prompter, const Request &request);

// The shift total of "HH:MM" cells: hours, then ":00" or ":" and the minutes unpadded.
QString shiftTotal(const QStringList &cells);

} // namespace Performance
