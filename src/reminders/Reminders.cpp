/*
 * Checks, stores and replays personal reminders kept in tblRem, with tblRemTemp as a per-user
 * working copy of today's pending ones. save refuses through refusal before writing, then inserts
 * or updates and rebuilds the user's copy inside one transaction. DayWatch remembers the date its
 * copy was made. dueNow reads the copy but joins back to tblRem. close and snooze write both
 * tables, finding the copy's row by its own id or by the reminder it copies.
 */
#include "reminders/Reminders.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace Reminders {
namespace {

// Reminders are kept to the minute.
QTime minuteOf(const QTime &time)
{
    // Seconds and milliseconds are dropped, so 09:30:45 becomes 09:30; every stored and compared
    // reminder time goes through here.
    return QTime(time.hour(), time.minute());
}

} // namespace

std::optional<QString> refusal(const Entry &entry, const QDateTime &now)
{
    // Checked in the order memo, date, time, so only the first missing field is reported; a memo
    // of spaces counts as empty.
    if (entry.memo.trimmed().isEmpty())
        return QCoreApplication::translate("Reminders", "Please fill the Reminder Memo");
    if (!entry.date.isValid())
        return QCoreApplication::translate("Reminders", "Please fill the Reminder Date");
    if (!entry.time.isValid())
        return QCoreApplication::translate("Reminders", "Please fill the Reminder Time");
    const QDate today = now.date();
    // With now at 10:15:40, an entry for today at 10:15 is refused because both minutes are 10:15,
    // while 10:16 passes; any earlier date is refused whatever its time.
    if (entry.date < today || (entry.date == today && minuteOf(entry.time) <= minuteOf(now.time())))
        return QCoreApplication::translate("Reminders",
                                           "You are Entering the Reminder in the Previous Date or Time.");
    return std::nullopt;
}

std::optional<QString> save(Database &db, const Clock &clock, const QString &userName, const Entry &entry,
                            std::optional<int> modifyId)
{
    // The refusal is found before the transaction opens, so a refused entry writes nothing.
    if (auto refused = refusal(entry, clock.now()))
        return refused;
    // Owner and Rem_Status 1 (pending) are written on a change too, which is how a modified
    // reminder becomes the user's and pending again.
    const Fields fields = {{QStringLiteral("Rem_DT"), entry.date},
                           {QStringLiteral("Rem_Time"), minuteOf(entry.time)},
                           {QStringLiteral("Rem_Memo"), entry.memo},
                           {QStringLiteral("Rem_UserName"), userName},
                           {QStringLiteral("Rem_Status"), 1}};
    Transaction tx(db);
    if (modifyId) {
        // No row matching the id means it was deleted; returning here skips both the rebuild and
        // the commit.
        if (db.update(QStringLiteral("tblRem"), fields, QStringLiteral("Rem_ID = ?"), {*modifyId}) == 0)
            return deletedMeanwhile();
    } else
        db.insert(QStringLiteral("tblRem"), fields);
    // A reminder saved for later today must reach the working copy before its minute.
    rebuildToday(db, clock, userName);
    tx.commit();
    return std::nullopt;
}

QString deletedMeanwhile()
{
    return QCoreApplication::translate("Reminders",
                                       "This Reminder has been deleted meanwhile; it was not saved.");
}

void rebuildToday(Database &db, const Clock &clock, const QString &userName)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM tblRemTemp WHERE Rem_UserName = ?"), {userName});
    // Rem_RemID keeps the tblRem id, which close and snooze use to find the row after the copy has
    // been rebuilt.
    db.execute(QStringLiteral(
                   "INSERT INTO tblRemTemp (Rem_RemID, Rem_DT, Rem_Time, Rem_Memo, Rem_UserName, Rem_Status) "
                   "SELECT Rem_ID, Rem_DT, Rem_Time, Rem_Memo, Rem_UserName, Rem_Status FROM tblRem "
                   "WHERE Rem_DT = ? AND Rem_UserName = ? AND Rem_Status = 1 ORDER BY Rem_ID"),
               {clock.today(), userName});
    tx.commit();
}

QList<Due> dueNow(Database &db, const Clock &clock, const QString &userName)
{
    const QDateTime now = clock.now();
    // Time is matched to the exact current minute, so a reminder is due only while that minute
    // lasts; the pending status is tested on both tables.
    Query q = db.query(
        QStringLiteral("SELECT t.Rem_ID, t.Rem_RemID, t.Rem_DT, t.Rem_Time, t.Rem_Memo "
                       "FROM tblRemTemp t JOIN tblRem r ON r.Rem_ID = t.Rem_RemID AND r.Rem_Status = 1 "
                       "WHERE t.Rem_DT = ? AND t.Rem_Time = ? AND t.Rem_Status = 1 AND t.Rem_UserName = ? "
                       "ORDER BY t.Rem_ID"),
        {now.date(), minuteOf(now.time()), userName});
    QList<Due> due;
    while (q.next())
        due.append(Due {q.integer(0), q.integer(1), q.date(2), q.time(3), q.text(4)});
    return due;
}

void DayWatch::rebuild(Database &db, const Clock &clock)
{
    const QDate today = clock.today();
    rebuildToday(db, clock, m_userName);
    m_copiedFor = today;
}

QList<Due> DayWatch::due(Database &db, const Clock &clock)
{
    // m_copiedFor starts as a null QDate, so the first call rebuilds even when rebuild was never
    // called.
    if (m_copiedFor != clock.today())
        rebuild(db, clock);
    return dueNow(db, clock, m_userName);
}

void close(Database &db, int reminderId, int tempId)
{
    Transaction tx(db);
    db.execute(QStringLiteral("UPDATE tblRem SET Rem_Status = 0 WHERE Rem_ID = ?"), {reminderId});
    // The working copy may have been rebuilt since the pop-up opened: its row is found by the
    // reminder it copies as well.
    db.execute(QStringLiteral("UPDATE tblRemTemp SET Rem_Status = 0 WHERE Rem_ID = ? OR Rem_RemID = ?"),
               {tempId, reminderId});
    tx.commit();
}

QDateTime snoozedUntil(const QDateTime &now, int minutes)
{
    // Seconds are cut first and negative minutes count as 0, so the result is never before the
    // current minute; at 23:50:30 with 15 it gives 00:05 on the next day.
    const QDateTime minute(now.date(), minuteOf(now.time()));
    return minute.addSecs(qint64(std::max(minutes, 0)) * 60);
}

void snooze(Database &db, int reminderId, int tempId, const QDateTime &until)
{
    const QTime time = minuteOf(until.time());
    Transaction tx(db);
    db.execute(
        QStringLiteral("UPDATE tblRemTemp SET Rem_DT = ?, Rem_Time = ? WHERE Rem_ID = ? OR Rem_RemID = ?"),
        {until.date(), time, tempId, reminderId});
    db.execute(QStringLiteral("UPDATE tblRem SET Rem_DT = ?, Rem_Time = ? WHERE Rem_ID = ?"),
               {until.date(), time, reminderId});
    tx.commit();
}

int snoozeMinutes(const QString &text)
{
    // Negative values give 0 and values are capped at 1e6 before the conversion, which keeps it
    // inside int; int() cuts fractions, so 7.9 gives 7.
    const double value = FormData::leadingNumber(text);
    // A day's worth is enough for any snooze; more wraps the same way.
    return value < 0 ? 0 : int(std::min(value, 1.0e6));
}

Table forthcoming(Database &db, const Clock &clock, const QString &userName)
{
    Table table;
    table.setHeader({QCoreApplication::translate("Reminders", "Sr. No."),
                     QCoreApplication::translate("Reminders", "Date"),
                     QCoreApplication::translate("Reminders", "Time"),
                     QCoreApplication::translate("Reminders", "Reminder Memo ")});
    const int widths[] = {700, 1000, 1000, 3400};
    for (int c = 0; c < 4; ++c)
        table.setColWidth(c, widths[c]);
    table.setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    table.setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Rem_DT >= today keeps today's reminders whose minute has already passed, as long as they are
    // still pending.
    Query q = db.query(QStringLiteral("SELECT Rem_DT, Rem_Time, Rem_Memo FROM tblRem "
                                      "WHERE Rem_DT >= ? AND Rem_Status = 1 AND Rem_UserName = ? "
                                      "ORDER BY Rem_DT, Rem_Time, Rem_ID"),
                       {clock.today(), userName});
    int n = 0;
    while (q.next()) {
        const int r = table.appendRow();
        table.setText(r, 0, QString::number(++n));
        table.setText(r, 1, DateText::shortDate(q.date(0)));
        table.setText(r, 2, DateText::hhmm(q.time(1)));
        table.setText(r, 3, q.text(2));
    }
    // The trailing empty row is added even when no reminder matched.
    table.appendRow();
    return table;
}

} // namespace Reminders
