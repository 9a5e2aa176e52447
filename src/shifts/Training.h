#pragma once

#include "common/Table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Training: an employee trained for a shift on a date, at most once per employee and shift.
namespace Training {

// Employees as the training screens list them: "last first", ordered by last name.
struct EmployeeList
{
    QStringList names;
    QVariantList ids;
};
EmployeeList employees(Database &db, bool activeOnly);

enum class Field { None, Employee, Shift, Date };

// employeeId is set only when employeeText is exactly one of the listed employees.
struct SaveRequest
{
    QString employeeText;
    QVariant employeeId;
    QString currentShift; // the shift list's current line
    QStringList shifts; // the selected shifts, in list order
    QDate date;
};
struct SaveOutcome
{
    int added = 0;
    Field focus = Field::None;
};
// Records the employee's training for each selected shift; a shift already trained is told
// and skipped. "Record Saved" when any was added, else "Please Select atleast one Shiftid".
SaveOutcome save(Database &db, Prompter &prompter, const SaveRequest &request);

// The shifts the employee is trained for, in the order they were recorded.
QStringList trainedShifts(Database &db, int employeeId);
// The date of that training; invalid when there is none.
QDate trainedDate(Database &db, int employeeId, const QString &shift);

struct ChangeRequest
{
    QString employeeText;
    QVariant employeeId;
    QString shift;
    QDate date;
};
// Changes the date of the employee's training for the shift: "Record Modified".
SaveOutcome modify(Database &db, Prompter &prompter, const ChangeRequest &request);
// Asks, then deletes the employee's training for the shift: "Record Deleted".
SaveOutcome remove(Database &db, Prompter &prompter, const ChangeRequest &request);

struct TrainingRecord
{
    int id = 0;
    int employeeId = 0;
    QString shift;
    QDate date;
};
std::optional<TrainingRecord> load(Database &db, int trainingId);
// The result list's delete: asks "Do you want to delete"; no message after. An id that is
// not a number (an empty row) deletes nothing and asks nothing.
bool removeById(Database &db, Prompter &prompter, const QString &idText);

// Only ticked criteria count. Number ranges are read as numbers from their texts.
struct SearchRequest
{
    bool operator==(const SearchRequest &) const = default;
    bool byTrainingId = false;
    QString trainingIdFrom, trainingIdTo;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byShiftId = false;
    QString shiftId;
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool byCity = false;
    QVariant cityId;
    bool byProvince = false;
    QVariant provinceId;
    bool byGender = false;
    QString gender;
    bool byEmployeeType = false;
    QVariant employeeTypeId;
    bool byStatus = false;
    QString status; // "Active" or "Non-Active"
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byPostalCode = false;
    QString postalCode;
    bool byTeamLeader = false; // the shift's team leader
    QVariant teamLeaderId;
    bool byDepartment = false; // the shift's department
    QVariant departmentId;
    bool byShiftDescription = false;
    QString shiftDescription;
};

struct SearchResult
{
    bool refused = false;
    Table table; // the heading row alone when nothing matched
    bool found() const { return table.rows() > 1; }
};
// Trainings ordered by employee: header, one row each, one empty row; painted by employee type.
SearchResult search(Database &db, Prompter &prompter, const SearchRequest &request);

} // namespace Training
