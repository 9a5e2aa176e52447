#pragma once

#include "employees/Person.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

class Database;
class Prompter;

// One row of the employee register, as the entry screens show and write it: the person
// fields, then the job and availability. Number fields are empty when left blank.
struct Employee : PersonDetails
{
    std::optional<int> typeCode;
    std::optional<int> teamLeaderId;
    std::optional<int> positionId; // the call centre
    QDate hireDate;
    QDate termDate; // invalid: none
    QDate ftDate; // invalid: none
    std::optional<double> consecutiveDays;
    std::optional<double> maxHoursPerWeek;
    std::optional<double> openingHours;
    std::optional<double> openingShifts;
    QString empNo;
    QString sickCode;
    QString deptCode;
    bool active = true;
    bool probation = true;
    bool attendance = true;
    // The availability window: the dates count only while dateWindow is set.
    bool dateWindow = false;
    QDate availStart;
    QDate availEnd;
    bool fullAvail = true;
    bool morning = true;
    bool noon = true;
    bool night = true;
    bool workingOther = false;
    std::array<bool, 7> days {true, true, true, true, true, true, true}; // Sunday first
    QString restriction;
    QString memo;
};

// The fields a refused save puts the focus on.
enum class EmployeeField {
    FirstName,
    LastName,
    City,
    Province,
    Gender,
    EmployeeType,
    TeamLeader,
    CallCenter,
    ConsecutiveDays,
    MaxHours,
    OpeningHours,
    DeptCode,
    EmpNo,
    SickCode,
};

struct FieldRefusal
{
    EmployeeField field;
    QString message;
};

namespace Employees {

// The two entry screens check in different orders, and only Modify Employee insists on the
// opening hours.
enum class Form { NewEmployee, ModifyEmployee };

// The first field that stops a save, in the screen's order; nothing when the record may be saved.
std::optional<FieldRefusal> validate(const Employee &employee, Form form);

// The stored employee, or nothing when no row has the id.
std::optional<Employee> load(Database &db, int id);
// Adds the employee (id 0) or updates the row with its id; returns the id. The window dates
// are written only while the window is ticked; otherwise the stored dates stay as they are.
int save(Database &db, const Employee &employee);

// Why the employee may not be deleted (the first table still naming him), or nothing.
std::optional<QString> deleteRefusal(Database &db, int id);
// Asks, refuses while other rows name the employee, deletes and says so. True when deleted.
bool confirmAndDelete(Database &db, Prompter &prompter, int id);

// The employee list of Modify Employee: last name + " " + first name, by last name.
struct NameEntry
{
    int id;
    QString name;
};
QList<NameEntry> namesByLastName(Database &db);

} // namespace Employees

// The check boxes of the standing availability: "Full-Available" and the three day parts.
struct DayParts
{
    bool full = true;
    bool morning = true;
    bool noon = true;
    bool night = true;

    // Ticking "Full-Available" ticks the three parts; unticking it changes nothing else.
    DayParts withFull(bool ticked) const;
    // A part changed: any part clear clears "Full-Available", all three ticked tick it.
    DayParts withParts(bool morning, bool noon, bool night) const;
    bool operator==(const DayParts &) const = default;
};
