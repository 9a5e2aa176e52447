/*
 * Read-only lookups for the communication log. Each function runs one parameterized query through
 * Database and copies the rows into the plain structs declared with it, so callers never handle a
 * Query. List functions step q.next() until the rows run out, and single lookups return nullopt
 * when no row comes back. Nothing is shared between the functions, so they can be called in any
 * order.
 */
#include "scheduling/CallLog.h"

#include "data/Database.h"

namespace CallLog {

QList<Entry> activeEmployees(Database &db)
{
    QList<Entry> all;
    Query q =
        db.query(QStringLiteral("SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee WHERE "
                                "emp_active = 1 ORDER BY emp_emplastname"));
    while (q.next())
        all.append({q.text(2) + u' ' + q.text(1), q.integer(0)});
    return all;
}

QList<Entry> communicationTypes(Database &db)
{
    QList<Entry> all;
    Query q = db.query(
        QStringLiteral("SELECT com_commtype, com_id FROM tblcommunication WHERE com_commtype IS NOT NULL "
                       "ORDER BY com_commtype"));
    while (q.next())
        all.append({q.text(0), q.integer(1)});
    return all;
}

QList<Output> outputs(Database &db)
{
    QList<Output> all;
    Query q = db.query(
        QStringLiteral("SELECT comm_type, comm_id, comm_category FROM tblcommoutput ORDER BY comm_type"));
    while (q.next())
        all.append({q.text(0), q.integer(1), q.text(2)});
    return all;
}

QStringList shiftCodes(Database &db)
{
    QStringList all;
    Query q = db.query(QStringLiteral("SELECT sft_shiftid FROM tblshift WHERE sft_shiftid IS NOT NULL"));
    while (q.next())
        all << q.text(0);
    return all;
}

std::optional<EmployeeDetails> employeeDetails(Database &db, int employeeId)
{
    Query q = db.query(
        QStringLiteral("SELECT emp_telhome, emp_telcell, emp_consecutivedays, emp_maxhourperweek, "
                       "typ_emptype, po_position FROM tblemployee, tblemptype, tblposition WHERE "
                       "emp_empid = ? AND emp_emptype = typ_emptypecode AND emp_positionid = po_positionid"),
        {employeeId});
    // The inner joins on tblemptype and tblposition mean an employee whose type or position code
    // has no matching row also gives nullopt.
    if (!q.next())
        return std::nullopt;
    // Numbers show as typed: 40 rather than 40.0.
    const auto number = [&q](int col) { return q.isNull(col) ? QString() : QString::number(q.number(col)); };
    return EmployeeDetails {q.text(0), q.text(1), number(2), number(3), q.text(4), q.text(5)};
}

bool isPresent(Database &db, int employeeId, const QDate &today, const QTime &now)
{
    // Compared to the second: at 17:00:30 a shift ending at 17:00 is over.
    const QTime second(now.hour(), now.minute(), now.second());
    // Both bounds are inclusive, so at exactly the start or the end time the employee counts as
    // present.
    return db.exists(
        QStringLiteral("SELECT sc.sc_EmpID FROM tblSchedule sc, tblshift s WHERE sc.sc_Dt = ? AND "
                       "sc.sc_EmpID = ? AND sc.sc_ShiftID = s.sft_shiftid AND s.sft_starttime <= ? AND "
                       "s.sft_endtime >= ?"),
        {today, employeeId, second, second});
}

bool isTrained(Database &db, int employeeId, const QString &shiftId)
{
    // The shift id is passed to the query as given; any matching row makes this true.
    return db.exists(QStringLiteral("SELECT tr_EmpID FROM tblTrained WHERE tr_EmpID = ? AND tr_ShiftID = ?"),
                     {employeeId, shiftId});
}

std::optional<Call> call(Database &db, qint64 callId)
{
    Query q = db.query(
        QStringLiteral(
            "SELECT ca_id, ca_EmpID, emp_emplastname, emp_empfirstname, ca_Dt, ca_ShiftID, ca_commDt, "
            "ca_commTime, com_commtype, comm_type, ca_Memo FROM tblcall LEFT JOIN tblemployee ON ca_EmpID = "
            "emp_empid LEFT JOIN tblcommunication ON ca_commtype = com_id LEFT JOIN tblcommoutput ON "
            "ca_output = comm_id WHERE ca_id = ?"),
        {callId});
    if (!q.next())
        return std::nullopt;
    Call c;
    // ca_id is read as a 64-bit value to match Call::id.
    c.id = q.value(0).toLongLong();
    c.employeeId = q.integer(1);
    // The employee is a LEFT JOIN, so a call whose employee row is gone gets an empty name rather
    // than a lone space.
    c.employeeName = q.isNull(2) ? QString() : q.text(2) + u' ' + q.text(3);
    c.date = q.date(4);
    c.shiftId = q.text(5);
    c.commDate = q.date(6);
    c.commTime = q.time(7);
    c.commType = q.text(8);
    c.output = q.text(9);
    c.memo = q.text(10);
    return c;
}

QDate commSearchFrom(const QDate &today)
{
    // Stepping back day() days lands on the previous month's last day, and the extra −1 goes one
    // day further: on the 15th it steps back 16 days to the second-to-last day of the previous
    // month.
    return today.addDays(-today.day() - 1);
}

} // namespace CallLog
