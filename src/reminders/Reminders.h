#pragma once

#include "common/Table.h"

#include <QDate>
#include <QDateTime>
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
// and pending again). Returns the refusal when there is one, and then writes nothing; a
// reminder to change that was deleted meanwhile is refused with deletedMeanwhile().
std::optional<QString> save(Database &db, const Clock &clock, const QString &userName, const Entry &entry,
                            std::optional<int> modifyId = std::nullopt);

QString deletedMeanwhile();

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
// they were copied. A reminder closed or deleted since the copy was made is not due.
QList<Due> dueNow(Database &db, const Clock &clock, const QString &userName);

// One workstation's reminder check for its user. The working copy is made at the start and
// made again at the first check of a new day, so a session left open through the night sees
// the new day's reminders.
class DayWatch
{
public:
    explicit DayWatch(QString userName)
        : m_userName(std::move(userName))
    {
    }
    void rebuild(Database &db, const Clock &clock);
    QList<Due> due(Database &db, const Clock &clock);
    QDate copiedFor() const { return m_copiedFor; }

private:
    QString m_userName;
    QDate m_copiedFor;
};

// Closes the reminder for good (in the table and in the working copy).
void close(Database &db, int reminderId, int tempId);
// The current minute plus minutes; past midnight it is a later date.
QDateTime snoozedUntil(const QDateTime &now, int minutes);
// Moves the reminder (and its working copy) to the date and minute; it stays pending. A
// reminder moved to a later date leaves today's copy and comes back with that day's.
void snooze(Database &db, int reminderId, int tempId, const QDateTime &until);
// The minutes a snooze text stands for: its leading number, whole minutes.
int snoozeMinutes(const QString &text);

// The user's pending reminders from today on: "Sr. No.", "Date", "Time", "Reminder Memo ",
// then one empty row.
Table forthcoming(Database &db, const Clock &clock, const QString &userName);

} // namespace Reminders
