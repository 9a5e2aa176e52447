// Calendars that stay true. Each database gets a random centre id, so the events of two centres
// never share a UID, and remembers every event it has put in an employee's calendar: a later
// export of the same dates can then cancel a booking that went since, under the same UID with a
// higher SEQUENCE, instead of leaving it in the employee's calendar for ever.
#include "data/Database.h"
#include "data/SqlDialect.h"

#include <QRandomGenerator>

void schemaStep_20261215_reports_calendar_events(Database &db)
{
    const SqlDialect &d = db.dialect();
    // 64 random bits, written as 16 hex digits: unique enough between centres, short in a UID.
    const quint64 bits = QRandomGenerator::system()->generate64();
    db.execute(QStringLiteral("INSERT INTO tblmeta (meta_key, meta_value) VALUES (?, ?)"),
               {QStringLiteral("centre_id"), QStringLiteral("%1").arg(bits, 16, 16, QLatin1Char('0'))});
    // ce_Start/ce_End: the event's DTSTART/DTEND values as written, so a cancellation repeats them.
    db.execute(QStringLiteral("CREATE TABLE tblcalevent (ce_ID %1, ce_EmpID %2 NOT NULL, ce_UID %3 NOT NULL, "
                              "ce_Dt %4 NOT NULL, ce_Sequence %2 NOT NULL, ce_Cancelled %2 NOT NULL, "
                              "ce_Summary %3, ce_Description %3, ce_Start %3, ce_End %3)")
                   .arg(d.autoNumberPrimaryKey(), d.integerType(), d.textType(), d.dateType()));
    db.execute(QStringLiteral("CREATE UNIQUE INDEX ux_tblcalevent_ce_UID ON tblcalevent (ce_UID)"));
    db.execute(QStringLiteral("CREATE INDEX ix_tblcalevent_emp_dt ON tblcalevent (ce_EmpID, ce_Dt)"));
}
