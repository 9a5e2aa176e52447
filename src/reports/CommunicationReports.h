#pragma once

#include "common/Table.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class Database;
class Prompter;

// The views over the communication log: the search by up to seventeen criteria with its
// delete, the yearly count per output of one employee, and the month-by-month graph.
namespace CommunicationReports {

// ---- the communication search ----

struct CallSearch
{
    bool operator==(const CallSearch &) const = default;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool byTime = false;
    QTime timeFrom, timeTo;
    bool byOutput = false;
    QVariant outputId;
    bool byCommunication = false;
    QVariant communicationId;
    bool byMemo = false;
    QString memo;
    bool byTeamLeader = false;
    QString teamLeader;
    bool byCity = false;
    QVariant cityId;
    bool byEmployeeType = false;
    QVariant employeeTypeId;
    bool byShift = false;
    QString shift;
    bool byPostalCode = false;
    QString postalCode;
    bool byGender = false;
    QString gender;
    bool byStatus = false;
    QString status; // "Active" or "Non-Active"; any other text narrows nothing
    bool byProvince = false;
    QVariant provinceId;
    bool byCallCenter = false;
    QVariant callCenterId;
};

// The field a refused search points the focus at.
enum class Field {
    None,
    EmployeeId,
    FirstName,
    LastName,
    Date,
    Output,
    Communication,
    Memo,
    TeamLeader,
    City,
    EmployeeType,
    Shift,
    PostalCode,
    Gender,
    Province,
    CallCenter
};

// Columns of the result grid.
enum CallColumn {
    SrNo,
    CommDate,
    CommTime,
    ShiftId,
    Name,
    EmpId,
    Date,
    Output,
    Category,
    CommType,
    Memo,
    CallId,
    CallColumns
};

struct CallResult
{
    bool refused = false;
    Field focus = Field::None;
    Table table; // header, one row per communication, one empty row; the header alone when none
    bool found() const { return table.rows() > 2; }
};

// A ticked criterion left empty is told ("Please Fill EmpID." …) and refuses the search;
// nothing found tells "No Record Found". Communications of employees without a team leader,
// or with a type or output no longer listed, are listed too.
CallResult search(Database &db, Prompter &prompter, const CallSearch &criteria);

// Modify reopens a communication in the log when the selection (rows row to rowSel, either
// way) is one row, or when two neighbouring selected rows agree in shift, employee, output,
// category and type. Nothing on a row without a communication date.
bool modifyAllowed(const Table &table, int row, int rowSel);

// Deletes the communications of the given grid rows (either way of selecting), after the
// question "Do you want to delete this Record?". An accepting communication takes the
// employee's booking of that date and shift with it; a leave gives the booking back unless
// someone else holds the shift. Returns the number of communications deleted; "Record(s)
// Deleted" is told only when one was.
int deleteRows(Database &db, Prompter &prompter, const Table &table, const QList<int> &rows,
               const QDateTime &now);

// ---- the yearly summary of one employee ----

// Grid m: "Communication Type" and "Total"; one row per output in output order with the
// number of the employee's communications about shifts of year, then the sum.
Table yearSummary(Database &db, int employeeId, int year);

// ---- the graph ----

struct GraphRequest
{
    bool byTeamLeader = false; // else one employee
    QVariant employeeId;
    QVariant teamLeaderId;
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byEmployeeType = false;
    QVariant employeeTypeId;
    bool byShift = false;
    QString shift;
    QString year;
    QList<int> outputIds; // the chosen outputs, in list order
};

struct GraphResult
{
    bool refused = false;
    QStringList outputs; // the chosen outputs' names, one series each
    // counts[k][m]: output k, month m (0 = January).
    QList<QList<int>> counts;
    Table table; // grid M: "Month", one column per output, twelve months and the totals row
};

// The month names of the graph, as its grid and chart label them.
const QStringList &graphMonths();
// The legend colour of the k-th chosen output (k from 1), as 24-bit red-green-blue.
unsigned graphColour(int k);

// One grouped query for the year; refuses (with its message) a missing year, person or
// chosen list entry.
GraphResult graph(Database &db, Prompter &prompter, const GraphRequest &request);

} // namespace CommunicationReports
