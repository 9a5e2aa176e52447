#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"
#include "common/TableRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

class Database;
class Prompter;

// The search over a user's own reminders, its result list and deleting from it.
namespace ReminderSearch {

using Period = DatePeriod::Kind;

// The period bounds the reminder's date; a particular date is the option chosen at first.
struct Request : DatePeriod
{
    Request() { period = Period::ParticularDate; }
    bool operator==(const Request &) const = default;
    bool byMemo = false;
    QString memo; // the memo starts with it
    bool byStatus = false;
    QString status; // "Active" = pending, anything else = closed
    bool byTime = false;
    QTime time1, time2; // invalid when the box is not complete
};

// Runs the search for the user. A ticked memo left empty stops it ("Please fill the Memo");
// an empty status or an incomplete time range is told and left out, and cleared from the
// request, so running it again asks nothing. The grid shows "Sr.No.", "Rem_ID", "Date",
// "Time", "Reminder Memo", then one empty row. nullopt when the search was stopped.
struct Result
{
    Table table;
    int reminders = 0;
};
std::optional<Result> search(Database &db, Prompter &prompter, const QString &userName, Request &request);

inline constexpr int idColumn = 1;

// The ids in the rows from the current one to the end of the selection.
using TableRows::idsInRows;
// Deletes these reminders of the user; other users' reminders are never touched.
int deleteReminders(Database &db, const QString &userName, const QList<int> &ids);

// The years to offer: every year that holds one of the user's reminders and the current one.
QStringList years(Database &db, const QString &userName, int currentYear);

// Type-ahead for the memo box: the first of the user's own memos starting with typed.
std::optional<QString> firstMemoStartingWith(Database &db, const QString &userName, const QString &typed);

// The status texts offered.
QStringList statusTexts();

} // namespace ReminderSearch
