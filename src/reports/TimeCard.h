#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class Database;
class Prompter;

// The time card: for each chosen employee and each day of a range, the time every held shift
// credits (less a recorded late arrival, "*" on shifts starting outside 03:00–12:00), or on a
// day without a booking the name of a leave logged for it.
namespace TimeCard {

struct Request
{
    QDate from, to;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byEmployeeType = false;
    QVariant employeeTypeCode; // null while no type is chosen
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byTeamLeader = false;
    QList<int> teamLeaderIds; // none selected: every team leader
};

enum class Focus { None, Dates, EmployeeId, EmployeeType, CallCenter };

struct Result
{
    bool refused = false;
    Focus focus = Focus::None;
    Table table;
    QList<int> weekendColumns; // the Saturday and Sunday day columns, shown bold
    QDate from, to; // the range searched, for the export's title
    bool found() const { return table.rows() > 1; }
};

Result search(Database &db, Prompter &prompter, const Request &request);

// One booking's entry in a day cell: the credited time less the late time ("HH:MM"), with
// "*" when the shift starts before 03:00 or after 12:00. A shift without a credited time
// credits its length; a late time past the credit leaves "00:00".
QString dayEntry(const QTime &credited, const QTime &lateBy, const QTime &start, const QTime &end);

} // namespace TimeCard
