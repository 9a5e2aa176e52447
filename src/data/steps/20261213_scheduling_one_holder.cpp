// A shift has at most one accepted holder on a date, and the database itself refuses a second
// one. A database that already holds such pairs (written by two workstations at once before
// this rule) keeps the earliest booking of each pair accepted and sets the later ones aside as
// status 0 rows; nothing is deleted, and the user is told which bookings were set aside.
#include "common/DateText.h"
#include "data/Database.h"

void schemaStep_20261213_scheduling_one_holder(Database &db)
{
    const QString later =
        QStringLiteral("sc_status = 1 AND EXISTS (SELECT 1 FROM tblSchedule o WHERE o.sc_status = 1 AND "
                       "o.sc_Dt = tblSchedule.sc_Dt "
                       "AND o.sc_ShiftID = tblSchedule.sc_ShiftID AND o.sc_ID < tblSchedule.sc_ID)");
    Query q = db.query(QStringLiteral("SELECT sc_ID, sc_Dt, sc_ShiftID, sc_EmpID FROM tblSchedule WHERE ")
                       + later + QStringLiteral(" ORDER BY sc_Dt, sc_ShiftID, sc_ID"));
    QStringList setAside;
    while (q.next())
        setAside << QStringLiteral("Shift %1 on %2: booking %3 of employee %4")
                        .arg(q.text(2), DateText::shortDate(q.date(1)), q.text(0), q.text(3));
    if (!setAside.isEmpty()) {
        db.execute(QStringLiteral("UPDATE tblSchedule SET sc_status = 0 WHERE ") + later);
        db.addUpgradeNote(
            QStringLiteral("Some shifts had more than one holder on a date. The earliest booking of "
                           "each was kept; these later ones were set aside (status 0):\n")
            + setAside.join(u'\n'));
    }
    db.execute(QStringLiteral("CREATE UNIQUE INDEX ux_tblSchedule_one_holder ON tblSchedule (sc_Dt, "
                              "sc_ShiftID) WHERE sc_status = 1"));
}
