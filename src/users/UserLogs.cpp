/*
 * Builds the user-log search grid and deletes log rows. search joins sessions to their users under
 * the criteria built from the request and, when asked, reads the failed attempts under the same
 * conditions. It merges the two ordered lists and fills the table row by row, recording beside
 * each row the failed-attempt id it shows, so that failedLoginsInRows can later turn a selection
 * back into ids. deleteRows removes sessions and attempts in batches inside one transaction;
 * deleteSessions is deleteRows with no attempts.
 */
#include "users/UserLogs.h"

#include "common/DateText.h"
#include "common/SilentPrompter.h"
#include "data/Criteria.h"
#include "data/Database.h"

#include <algorithm>
#include <utility>
#include <QCoreApplication>

namespace UserLogs {

namespace {

// One listed row: a session or a failed attempt.
struct LogRow
{
    QDate date;
    QTime time;
    QString userId, userName, userType, timeOut, logId;
    int failedId = 0;
};

// Reads the columns by position: 0 date, 1 user id, 2 name, 3 type, 4 time. A session's column 5
// is its time out, formatted as HH:MM, and column 6 is its log id; an attempt's column 5 is its
// id. Both SELECTs in search must keep these positions.
QList<LogRow> readRows(Query &q, bool failed)
{
    QList<LogRow> rows;
    while (q.next()) {
        LogRow r;
        r.date = q.date(0);
        r.userId = q.text(1);
        r.userName = q.text(2);
        r.userType = q.text(3);
        r.time = q.time(4);
        if (failed) {
            r.failedId = q.integer(5);
        } else {
            r.timeOut = DateText::hhmm(q.time(5));
            r.logId = q.text(6);
        }
        rows << r;
    }
    return rows;
}

// Sessions and attempts each keep the order their query gave; an attempt goes first at an equal
// date and time, as it comes before the login it may have led to.
QList<LogRow> merged(const QList<LogRow> &sessions, const QList<LogRow> &failed)
{
    QList<LogRow> all;
    all.reserve(sessions.size() + failed.size());
    qsizetype s = 0, f = 0;
    // Two-pointer merge. Once the sessions are used up, each remaining attempt is taken. Otherwise
    // an attempt is taken while its date and time are not later than the current session's, so an
    // attempt and a session both at 10:00 on one day put the attempt first, because of the <=.
    while (s < sessions.size() || f < failed.size()) {
        const bool takeFailed = s == sessions.size()
            || (f < failed.size()
                && std::pair(failed[f].date, failed[f].time)
                    <= std::pair(sessions[s].date, sessions[s].time));
        all << (takeFailed ? failed[f++] : sessions[s++]);
    }
    return all;
}

} // namespace

Result search(Database &db, Prompter &prompter, Search &request)
{
    Criteria where(prompter, db.dialect());
    where.addClause(QStringLiteral("u.us_ID = l.ul_UserID"));
    where.addPeriod(request, QStringLiteral("l.ul_Dt"));
    if (request.byName) {
        where.addEquals(QStringLiteral("u.us_UN"), request.userName);
        // The flag is cleared when the box was empty, so the failed-attempt query below skips the
        // condition and a rerun of the same request does not ask again.
        request.byName = !request.userName.isEmpty();
    }
    if (request.byType) {
        where.addEquals(QStringLiteral("u.us_type"), request.userType);
        request.byType = !request.userType.isEmpty();
    }

    Result result;
    Table &table = result.table;
    QStringList headers {QCoreApplication::translate("UserLogs", "Sr. NO"),
                         QCoreApplication::translate("UserLogs", "Date "),
                         QCoreApplication::translate("UserLogs", "ID"),
                         QCoreApplication::translate("UserLogs", "User Name"),
                         QCoreApplication::translate("UserLogs", "User Type"),
                         QCoreApplication::translate("UserLogs", "Time In"),
                         QCoreApplication::translate("UserLogs", "Time Out"),
                         QCoreApplication::translate("UserLogs", "Diff"),
                         QCoreApplication::translate("UserLogs", "LogID")};
    // One width per header, in header order; a tenth width is added only together with the Kind
    // column.
    QList<int> widths {800, 1100, 700, 1500, 1500, 1000, 1050, 800, 800};
    if (request.withFailedLogins) {
        headers << QCoreApplication::translate("UserLogs", "Kind");
        widths << 1300;
    }
    table.setHeader(headers);
    for (int c = 0; c < widths.size(); ++c)
        table.setColWidth(c, widths[c]);

    // The join to the user table is the first clause. Sorting by date, time in and log id gives
    // merged its rows in order.
    Query q = db.query(
        QStringLiteral("SELECT l.ul_Dt, u.us_ID, u.us_UN, u.us_Type, l.ul_TimeIN, l.ul_TimeOut, l.ul_ID "
                       "FROM tbluserlogs l, tbluser u")
            + where.where() + QStringLiteral(" ORDER BY l.ul_Dt, l.ul_TimeIN, l.ul_ID"),
        where.values());
    QList<LogRow> rows = readRows(q, false);
    result.sessions = int(rows.size());
    if (request.withFailedLogins) {
        // The same conditions; an attempt whose name matched no user has no name or type, so
        // it is left out as soon as either is asked for. The refusals were told above.
        SilentPrompter silent;
        Criteria failedWhere(silent, db.dialect());
        // The same request bounds the attempts' own date column, so both lists cover the same
        // dates.
        failedWhere.addPeriod(request, QStringLiteral("f.lf_Dt"));
        if (request.byName)
            failedWhere.addEquals(QStringLiteral("u.us_UN"), request.userName);
        if (request.byType)
            failedWhere.addEquals(QStringLiteral("u.us_type"), request.userType);
        Query f =
            db.query(QStringLiteral("SELECT f.lf_Dt, f.lf_UserID, u.us_UN, u.us_Type, f.lf_Time, f.lf_ID "
                                    "FROM tblloginfail f LEFT JOIN tbluser u ON u.us_ID = f.lf_UserID")
                         + failedWhere.where() + QStringLiteral(" ORDER BY f.lf_Dt, f.lf_Time, f.lf_ID"),
                     failedWhere.values());
        const QList<LogRow> failed = readRows(f, true);
        result.failedLogins = int(failed.size());
        rows = merged(rows, failed);
    }

    // failedLoginIds stays aligned with the table rows. Index 0 stands for the heading, then there
    // is one entry per appended row, and a last 0 covers the trailing empty row. For example, a
    // session and then an attempt with id 9 give [0, 0, 9, 0].
    result.failedLoginIds.fill(0, 1);
    int number = 0;
    for (const LogRow &row : std::as_const(rows)) {
        const int r = table.appendRow();
        const QString timeIn = DateText::hhmm(row.time);
        table.setText(r, 0, QString::number(++number));
        table.setText(r, 1, DateText::shortDate(row.date));
        table.setText(r, 2, row.userId);
        table.setText(r, 3, row.userName);
        table.setText(r, 4, row.userType);
        table.setText(r, 5, timeIn);
        // Only sessions fill Time Out, Diff and LogID; an attempt row leaves columns 6 to 8 unset.
        if (row.failedId == 0) {
            table.setText(r, 6, row.timeOut);
            // duration is given both times as the HH:MM texts already shown in the row.
            table.setText(r, 7, duration(timeIn, row.timeOut));
            table.setText(r, 8, row.logId);
        }
        if (request.withFailedLogins)
            table.setText(r, 9,
                          row.failedId == 0 ? QCoreApplication::translate("UserLogs", "Session") : QCoreApplication::translate("UserLogs", "Failed login"));
        result.failedLoginIds << row.failedId;
    }
    // The trailing empty row; its 0 is appended to failedLoginIds just below, keeping the two
    // aligned.
    table.appendRow();
    result.failedLoginIds << 0;
    return result;
}

QString duration(const QString &timeIn, const QString &timeOut)
{
    if (timeOut.isEmpty())
        return QStringLiteral(" ");
    // Hours come from the first two characters and minutes from the last two. For example, 23:50
    // to 00:10 gives -23 hours and -40 minutes; the minutes become 20 and the hours -24, and then
    // the hours wrap to 0, so the result is "00:20".
    int hours = timeOut.left(2).toInt() - timeIn.left(2).toInt();
    int minutes = timeOut.right(2).toInt() - timeIn.right(2).toInt();
    if (minutes < 0) {
        minutes += 60;
        hours -= 1;
    }
    if (hours < 0)
        hours += 24;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

namespace {

// Table and column are the program's own constants; the ids are bound.
int deleteIds(Database &db, const QString &table, const QString &idColumn, const QList<int> &ids)
{
    int deleted = 0;
    // One statement per batch of ids keeps the bound-value count within every engine's limit.
    constexpr int batch = 200;
    // For example, 450 ids run as batches of 200, 200 and 50. An empty list runs no statement and
    // adds 0.
    for (int i = 0; i < ids.size(); i += batch) {
        const QList<int> part = ids.mid(i, batch);
        QStringList marks;
        QVariantList values;
        for (int id : part) {
            marks << QStringLiteral("?");
            values << id;
        }
        // The counts returned by execute are summed over the batches.
        deleted += db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (").arg(table, idColumn)
                                  + marks.join(u',') + QStringLiteral(")"),
                              values);
    }
    return deleted;
}

} // namespace

int deleteSessions(Database &db, const QList<int> &logIds)
{
    return deleteRows(db, logIds, {});
}

int deleteRows(Database &db, const QList<int> &logIds, const QList<int> &failedLoginIds)
{
    // With nothing to delete, no transaction is opened.
    if (logIds.isEmpty() && failedLoginIds.isEmpty())
        return 0;
    // Both tables' deletions run under one transaction; commit is reached only after both have
    // returned.
    Transaction tx(db);
    const int deleted = deleteIds(db, QStringLiteral("tbluserlogs"), QStringLiteral("ul_ID"), logIds)
        + deleteIds(db, QStringLiteral("tblloginfail"), QStringLiteral("lf_ID"), failedLoginIds);
    tx.commit();
    return deleted;
}

QList<int> failedLoginsInRows(const QList<int> &failedLoginIds, int row, int rowSel)
{
    // The rows as TableRows::idsInRows takes them: from the current row to the selection's end,
    // whichever comes first, the heading never.
    QList<int> ids;
    if (row < 1 || rowSel < 1)
        return ids;
    // The end is clamped to the last index, so a selection past the table's end reads nothing out
    // of range. For example, ids [0, 0, 7, 0, 0] with row 3 and rowSel 1 give last = min(4, 3) =
    // 3; rows 1 to 3 are scanned and [7] is returned.
    const int last = std::min(int(failedLoginIds.size()) - 1, std::max(row, rowSel));
    for (int r = std::min(row, rowSel); r <= last; ++r) {
        if (failedLoginIds[r] != 0)
            ids << failedLoginIds[r];
    }
    return ids;
}

} // namespace UserLogs
