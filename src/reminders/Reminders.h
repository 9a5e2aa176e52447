#pragma once

#include "shell/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

class Clock;
class Database;

// Personal reminders: a memo due at a date and a minute, owned by the user who saved it.
// tblRemTemp holds a working copy of each user's pending reminders of the day, which the
// check reads every 30 seconds.
namespace Reminders {

struct Entry
{
    QDate date;
    QTime time; // only hours and minutes count
    QString memo;
};

// Why the entry cannot be saved now, or nothing when it can. A reminder must fall after the
// current minute.
std::optional<QString> refusal(const Entry &entry, const QDateTime &now);

// Adds a reminder for the user, or changes the reminder modifyId (which becomes the user's
// and pending again). Returns the refusal when there is one, and then writes nothing.
std::optional<QString> save(Database &db, const Clock &clock, const QString &userName, const Entry &entry,
                            std::optional<int> modifyId = std::nullopt);

// Replaces the user's rows of the working copy with his pending reminders of today. Other
// users' rows are left alone, so several workstations can share the table.
void rebuildToday(Database &db, const Clock &clock, const QString &userName);

// A reminder as the pop-up shows it.
struct Due
{
    int tempId = 0; // its row in the working copy
    int reminderId = 0; // its row in tblRem
    QDate date;
    QTime time;
    QString memo;
};
// The user's pending reminders of the working copy due in the current minute, in the order
// they were copied.
QList<Due> dueNow(Database &db, const Clock &clock, const QString &userName);

// Closes the reminder for good (in the table and in the working copy).
void close(Database &db, int reminderId, int tempId);
// The current time of day plus minutes, carried into hours, the hour wrapping past midnight.
QTime snoozedTime(const QTime &now, int minutes);
// Moves the reminder (and its working copy) to the time; it stays pending.
void snooze(Database &db, int reminderId, int tempId, const QTime &time);
// The minutes a snooze text stands for: its leading number, whole minutes.
int snoozeMinutes(const QString &text);

// The user's pending reminders from today on: "Sr. No.", "Date", "Time", "Reminder Memo ",
// then one empty row.
Table forthcoming(Database &db, const Clock &clock, const QString &userName);

} // namespace Reminders
