#pragma once

#include "common/Table.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <variant>

class Database;
class Prompter;

// What the employee search screen asks: each criterion is used only while its box is
// ticked; combo values are the texts shown (and the chosen ids for the code lists).
struct EmployeeSearchRequest
{
    struct Text
    {
        bool on = false;
        QString value;
    };
    struct Range
    {
        bool on = false;
        QDate from;
        QDate to;
    };
    struct Id
    {
        bool on = false;
        std::optional<int> id;
    };

    bool empIdOn = false;
    QString empIdFrom;
    QString empIdTo;
    Text empNo;
    Text firstName;
    Text lastName;
    Text sickCode;
    Text deptCode;
    Range hireDate;
    Range birthDate;
    Range termDate;
    Range availDates; // the availability window lies inside the range
    Text employeeType; // by name
    Text gender;
    Text probation; // "Yes" / "No"
    Text postalCode;
    Id callCenter;
    Text address;
    Text city; // by name
    Id teamLeader;
    Text telHome;
    Text telCell;
    Text attendance; // "Yes" / "No"
    Id province;
    Text status {true, QStringLiteral("Active")}; // "Active" / "Non-Active"
    Range ftDate;
    Text memo;
    Text fullAvail; // "Yes" / "No"
    Text morning;
    Text noon;
    Text night;
    Text restriction;
    Text workingOther;
    std::array<bool, 7> days {}; // Sunday first: only available on every ticked day

    enum class Order {
        EmployeeId,
        FirstName,
        LastName,
        BirthDate,
        HireDate,
        TerminationDate,
        PassedProbation,
        PerfectAttendance,
        TeamLeader,
        EmployeeType,
        Address,
        City,
        Province,
        Positions,
        FullTimerDate,
    };
    Order order = Order::EmployeeId;
};

// Which input a refused search puts the focus on, and the message shown.
struct SearchRefusal
{
    QString control; // the input that takes the focus, e.g. "txtempID1"
    QString message;
};

namespace EmployeeSearch {

// The statement (select, joins, ticked conditions, order) and its bound values. The first
// ticked criterion whose input is empty is shown to the user (OK box) and returned instead.
struct Statement
{
    QString sql;
    QVariantList values;
};
std::variant<Statement, SearchRefusal> build(const EmployeeSearchRequest &request, Database &db,
                                             Prompter &prompter);

// The employee report: header row, one row per employee (painted by employee type) and an
// empty row after the last. Rows are the employees the statement lists.
Table report(Database &db, const Statement &statement);
// The number of employees a report lists (its rows without header and trailing row).
int employeeCount(const Table &report);

// The 43 column headers and widths of the report.
QStringList headers();

// The address block a letter starts with: name, address, "city,province", postal code and an
// empty line, read from a report row.
QStringList addressBlock(const Table &report, int row);

} // namespace EmployeeSearch
