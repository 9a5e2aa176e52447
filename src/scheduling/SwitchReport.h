#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"

#include <QVariant>

class Database;
class Prompter;

// The report of stored switches and swaps: a period of decision dates and criteria on the
// requesting and accepting sides.
namespace SwitchReport {

struct Side
{
    bool operator==(const Side &) const = default;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byShift = false;
    QString shift;
    bool byDepartment = false;
    QVariant departmentId; // null when none is chosen
};

struct Request : DatePeriod
{
    bool operator==(const Request &) const = default;
    Side requester;
    Side acceptor;
    bool byTeamLeader = false;
    QVariant teamLeaderId;
    bool byOutput = false;
    QString output;
    bool byKind = false;
    QString kind; // "Switch" or "Swap"
};

// Grid columns.
enum Column {
    SrNoCol,
    IdCol,
    DateCol,
    ReqNameCol,
    ReqShiftCol,
    ReqDateCol,
    AccNameCol,
    AccShiftCol,
    AccDateCol,
    KindCol,
    ResultCol,
    TimeCol,
    TeamLeaderCol
};

struct Result
{
    bool found = false; // false: refused or nothing found (the message was shown)
    Table grid;
};

// One query; an employee no longer stored leaves his name empty and is told once.
Result search(Database &db, Prompter &prompter, const Request &request);

} // namespace SwitchReport
