#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"
#include "common/TableRows.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;
class Prompter;

// The login sessions of the user log, searched by period, user name and user type; on request
// the failed login attempts too.
namespace UserLogs {

using Period = DatePeriod::Kind;

// The period bounds the log date; the year option is the one chosen at first.
struct Search : DatePeriod
{
    Search() { period = Period::Year; }
    bool operator==(const Search &) const = default;
    bool byName = false;
    QString userName;
    bool byType = false;
    QString userType;
    // Lists the failed login attempts among the sessions.
    bool withFailedLogins = false;
};

// The result grid: "Sr. NO", "Date ", "ID", "User Name", "User Type", "Time In", "Time Out",
// "Diff", "LogID", one row per session ordered by date and time in, then one empty row.
// A ticked name or type box left empty is told to the user ("Please Fill " + column) and
// the search goes on without it; the search is then cleared of it, so running it again asks
// nothing.
// With the failed logins, a tenth column "Kind" tells "Session" from "Failed login"; a failed
// attempt shows its date and time (as Time In) and the user its name matched, if any, and has no
// LogID. Rows come by date and time, an attempt before a session at the same time.
struct Result
{
    Table table;
    int sessions = 0;
    int failedLogins = 0;
    // For each row of the table, the failed attempt it shows; 0 on the other rows.
    QList<int> failedLoginIds;
};
Result search(Database &db, Prompter &prompter, Search &request);

inline constexpr int logIdColumn = 8;

// The time between two "HH:MM" texts as "HH:MM"; a session past midnight wraps, days are
// ignored. No time out gives a single blank.
QString duration(const QString &timeIn, const QString &timeOut);

// The ids in the rows from the current one to the end of the selection.
using TableRows::idsInRows;

// The failed attempts shown in the rows from the current one to the end of the selection.
QList<int> failedLoginsInRows(const QList<int> &failedLoginIds, int row, int rowSel);

// Deletes the sessions with these log ids, together; returns how many went.
int deleteSessions(Database &db, const QList<int> &logIds);
// Deletes sessions and failed attempts together; returns how many rows went.
int deleteRows(Database &db, const QList<int> &logIds, const QList<int> &failedLoginIds);

} // namespace UserLogs
