#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Employee records: dated notes in an employee's file (a disciplinary note) with a record
// code, a record type, the date of the action taken and a comment. Any number per employee
// and date.
namespace EmployeeRecords {

enum class Field { None, Employee };

struct Form
{
    int recordId = 0; // the record being changed; 0 adds a new one
    QString employeeText;
    QVariant employeeId; // set only when the text is exactly one of the listed employees
    QDate date;
    QVariant reasonId; // the record code chosen
    QVariant typeId; // the record type chosen
    QDate actionDate;
    QString comments;
};

struct Outcome
{
    bool saved = false;
    int recordId = 0;
    Field focus = Field::None;
};
// Checks the form in the screen's order, then adds the record or changes the one being
// modified (that record only): "Record Saved".
Outcome save(Database &db, Prompter &prompter, const Form &form);

struct Record
{
    int id = 0;
    int employeeId = 0;
    QDate date;
    int reasonId = 0;
    int typeId = 0;
    QDate actionDate;
    QString comments;
};
std::optional<Record> load(Database &db, int recordId);

} // namespace EmployeeRecords
