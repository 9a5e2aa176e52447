/*
 * Writes the user log, one tbluserlogs row per session: open adds the row and hands back its
 * number, and close fills in its time out.
 */
#include "data/SessionLog.h"

#include "common/Platform.h"
#include "data/Database.h"

namespace SessionLog {

void open(Database &db, const Clock &clock, Session &session)
{
    const QDateTime now = clock.now();
    Transaction tx(db);
    const QVariant last = db.scalar(
        QStringLiteral("SELECT max(ul_sessionID) FROM tbluserlogs WHERE ul_UserID = ?"), {session.userID});
    // A user with no rows yet gets 1 from the null max; a user whose highest number is 4 gets 5.
    // The read and the insert share one write transaction, so two logins of one user cannot take
    // the same number.
    const int number = last.isNull() ? 1 : Query::toInteger(last) + 1;
    db.insert(QStringLiteral("tbluserlogs"),
              {{QStringLiteral("ul_UserID"), session.userID},
               {QStringLiteral("ul_Dt"), now.date()},
               {QStringLiteral("ul_TimeIN"), now.time()},
               {QStringLiteral("ul_sessionID"), number}});
    tx.commit();
    session.sessionid = number;
}

void close(Database &db, const Clock &clock, const Session &session) noexcept
{
    try {
        db.execute(
            QStringLiteral("UPDATE tbluserlogs SET ul_TimeOut = ? WHERE ul_UserID = ? AND ul_sessionID = ?"),
            {clock.now().time(), session.userID, session.sessionid});
    } catch (...) {
        // The log must never stop the program from closing.
    }
}

} // namespace SessionLog
