/*
 * Runs the reminder queries on tblRem, always restricted to one user's rows. search builds a
 * Criteria WHERE clause from the request and abandons the search on an empty memo. It drops an
 * empty status or an incomplete time range with a message, then fills a five-column table with
 * numbered rows and one trailing blank row. deleteReminders deletes ids in batches inside one
 * transaction. firstMemoStartingWith finds the alphabetically first matching memo, and years lists
 * every year from the earliest to the latest reminder, widened to include the current year.
 */
#include "reminders/ReminderSearch.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"

#include <algorithm>
#include <QCoreApplication>

namespace ReminderSearch {
// search maps "Active" to status 1 and any other text to 0.
QStringList statusTexts()
{
    return {QStringLiteral("Active"), QStringLiteral("Closed")};
}

// request is not const: search clears byStatus or byTime when that criterion was dropped, so the
// caller can see which criteria were ignored.
std::optional<Result> search(Database &db, Prompter &prompter, const QString &userName, Request &request)
{
    Criteria where(prompter, db.dialect());
    // Whatever the criteria, only the user's own reminders.
    where.addClause(QStringLiteral("Rem_UserName = ?"), {userName});
    where.addPeriod(request, QStringLiteral("Rem_DT"));
    if (request.byMemo) {
        // An empty memo abandons the whole search and returns no result.
        if (request.memo.isEmpty()) {
            prompter.message(QCoreApplication::translate("ReminderSearch", "Please fill the Memo"));
            return std::nullopt;
        }
        where.addLike(QStringLiteral("Rem_Memo"), request.memo);
    }
    if (request.byStatus) {
        // An empty status drops only this criterion; the search goes on without it.
        if (request.status.isEmpty()) {
            prompter.message(QCoreApplication::translate("ReminderSearch", "Please select the Status"));
            request.byStatus = false;
        } else {
            where.addClause(QStringLiteral("Rem_Status = ?"),
                            {request.status == QLatin1String("Active") ? 1 : 0});
        }
    }
    if (request.byTime) {
        // Both bounds are inclusive, and seconds are cut off: 09:15:42 becomes 09:15. If either
        // time is invalid, the time criterion is dropped.
        if (request.time1.isValid() && request.time2.isValid()) {
            where.addClause(QStringLiteral("Rem_Time >= ? AND Rem_Time <= ?"),
                            {QTime(request.time1.hour(), request.time1.minute()),
                             QTime(request.time2.hour(), request.time2.minute())});
        } else {
            prompter.message(QCoreApplication::translate("ReminderSearch", "Please Insert the Time"));
            request.byTime = false;
        }
    }

    Result result;
    Table &table = result.table;
    table.setHeader({QCoreApplication::translate("ReminderSearch", "Sr.No."),
                     QCoreApplication::translate("ReminderSearch", "Rem_ID"),
                     QCoreApplication::translate("ReminderSearch", "Date"),
                     QCoreApplication::translate("ReminderSearch", "Time"),
                     QCoreApplication::translate("ReminderSearch", "Reminder Memo")});
    const int widths[] = {700, 750, 1000, 1000, 3000};
    for (int c = 0; c < 5; ++c)
        table.setColWidth(c, widths[c]);
    // Columns 1, 3 and 4 are left aligned; columns 0 and 2 keep the table's default alignment.
    for (int c : {1, 3, 4})
        table.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Rem_ID as the last sort key keeps reminders with the same date and time in a fixed order.
    Query q = db.query(QStringLiteral("SELECT Rem_ID, Rem_DT, Rem_Time, Rem_Memo FROM tblRem") + where.where()
                           + QStringLiteral(" ORDER BY Rem_DT, Rem_Time, Rem_ID"),
                       where.values());
    while (q.next()) {
        const int r = table.appendRow();
        // The serial number counts from 1, and result.reminders ends as the number of rows read.
        table.setText(r, 0, QString::number(++result.reminders));
        table.setText(r, 1, q.text(0));
        table.setText(r, 2, DateText::shortDate(q.date(1)));
        table.setText(r, 3, DateText::hhmm(q.time(2)));
        table.setText(r, 4, q.text(3));
    }
    // A blank row is appended after the data even when nothing matched. reminders does not count
    // it.
    table.appendRow();
    return result;
}

int deleteReminders(Database &db, const QString &userName, const QList<int> &ids)
{
    // An empty id list returns 0 without opening a transaction.
    if (ids.isEmpty())
        return 0;
    Transaction tx(db);
    int deleted = 0;
    // 450 ids run as batches of 200, 200 and 50. Each statement binds the user name plus up to 200
    // ids.
    constexpr int batch = 200;
    for (int i = 0; i < ids.size(); i += batch) {
        QStringList marks;
        // userName goes first to match the first placeholder, Rem_UserName = ?.
        QVariantList values {userName};
        for (int id : ids.mid(i, batch)) {
            marks << QStringLiteral("?");
            values << id;
        }
        // The user condition means ids belonging to other users delete nothing, so deleted counts
        // only this user's rows.
        deleted += db.execute(QStringLiteral("DELETE FROM tblRem WHERE Rem_UserName = ? AND Rem_ID IN (")
                                  + marks.join(u',') + QStringLiteral(")"),
                              values);
    }
    // The commit comes once, after every batch has run.
    tx.commit();
    return deleted;
}

std::optional<QString> firstMemoStartingWith(Database &db, const QString &userName, const QString &typed)
{
    // Blank or whitespace-only text returns nothing without querying.
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    // Only the user's own memos: other users' reminders are private.
    Query q = db.query(QStringLiteral("SELECT Rem_Memo FROM tblRem WHERE Rem_UserName = ? AND ")
                           + db.dialect().likeClause(QStringLiteral("Rem_Memo"))
                           + QStringLiteral(" ORDER BY Rem_Memo LIMIT 1"),
                       {userName, SqlDialect::likePrefix(typed)});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

QStringList years(Database &db, const QString &userName, int currentYear)
{
    Query q = db.query(QStringLiteral("SELECT min(Rem_DT), max(Rem_DT) FROM tblRem WHERE Rem_UserName = ?"),
                       {userName});
    // With reminders from 2019 to 2021 and a current year of 2023, the list runs 2019 to 2023.
    // With no reminders, min and max give invalid dates, so the list holds only the current year.
    int first = currentYear;
    int last = currentYear;
    if (q.next()) {
        if (const QDate d = q.date(0); d.isValid())
            first = std::min(first, d.year());
        if (const QDate d = q.date(1); d.isValid())
            last = std::max(last, d.year());
    }
    QStringList list;
    for (int y = first; y <= last; ++y)
        list << QString::number(y);
    return list;
}

} // namespace ReminderSearch
