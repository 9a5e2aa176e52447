#include "users/UserLogs.h"

#include "common/DateText.h"
#include "data/Criteria.h"
#include "data/Database.h"

namespace UserLogs {

Result search(Database &db, Prompter &prompter, Search &request)
{
    Criteria where(prompter, db.dialect());
    where.addClause(QStringLiteral("u.us_ID = l.ul_UserID"));
    where.addPeriod(request, QStringLiteral("l.ul_Dt"));
    if (request.byName) {
        where.addEquals(QStringLiteral("u.us_UN"), request.userName);
        request.byName = !request.userName.isEmpty();
    }
    if (request.byType) {
        where.addEquals(QStringLiteral("u.us_type"), request.userType);
        request.byType = !request.userType.isEmpty();
    }

    Result result;
    Table &table = result.table;
    table.setHeader({QStringLiteral("Sr. NO"), QStringLiteral("Date "), QStringLiteral("ID"),
                     QStringLiteral("User Name"), QStringLiteral("User Type"), QStringLiteral("Time In"),
                     QStringLiteral("Time Out"), QStringLiteral("Diff"), QStringLiteral("LogID")});
    const int widths[] = {800, 1100, 700, 1500, 1500, 1000, 1050, 800, 800};
    for (int c = 0; c < 9; ++c)
        table.setColWidth(c, widths[c]);

    Query q = db.query(
        QStringLiteral("SELECT l.ul_Dt, u.us_ID, u.us_UN, u.us_Type, l.ul_TimeIN, l.ul_TimeOut, l.ul_ID "
                       "FROM tbluserlogs l, tbluser u")
            + where.where() + QStringLiteral(" ORDER BY l.ul_Dt, l.ul_TimeIN, l.ul_ID"),
        where.values());
    while (q.next()) {
        const int r = table.appendRow();
        const QString timeIn = DateText::hhmm(q.time(4));
        const QString timeOut = DateText::hhmm(q.time(5));
        table.setText(r, 0, QString::number(++result.sessions));
        table.setText(r, 1, DateText::shortDate(q.date(0)));
        table.setText(r, 2, q.text(1));
        table.setText(r, 3, q.text(2));
        table.setText(r, 4, q.text(3));
        table.setText(r, 5, timeIn);
        table.setText(r, 6, timeOut);
        table.setText(r, 7, duration(timeIn, timeOut));
        table.setText(r, 8, q.text(6));
    }
    table.appendRow();
    return result;
}

QString duration(const QString &timeIn, const QString &timeOut)
{
    if (timeOut.isEmpty())
        return QStringLiteral(" ");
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

int deleteSessions(Database &db, const QList<int> &logIds)
{
    if (logIds.isEmpty())
        return 0;
    Transaction tx(db);
    int deleted = 0;
    // One statement per batch of ids keeps the bound-value count within every engine's limit.
    constexpr int batch = 200;
    for (int i = 0; i < logIds.size(); i += batch) {
        const QList<int> part = logIds.mid(i, batch);
        QStringList marks;
        QVariantList values;
        for (int id : part) {
            marks << QStringLiteral("?");
            values << id;
        }
        deleted += db.execute(QStringLiteral("DELETE FROM tbluserlogs WHERE ul_ID IN (") + marks.join(u',')
                                  + QStringLiteral(")"),
                              values);
    }
    tx.commit();
    return deleted;
}

} // namespace UserLogs
