/*
 * Records and applies shift exchanges between two employees. save writes a decision row to
 * tblswitch and, when the decision is approved, moves both held bookings and their accepting
 * communications onto each other's shift and date, all in one transaction. Each communication's
 * prior date, time and memo are kept in the switch row, so that editing or removing the switch can
 * undo the exchange and put the communications back. A booking that is no longer where the
 * decision or the stored switch expects stops the change, which is reported through an Outcome and
 * the two message texts.
 */
#include "scheduling/Switch.h"

#include "common/Platform.h"
#include "data/Database.h"
#include <QCoreApplication>

namespace Switch {
namespace {

// One side of an exchange: whose shift on which date moves to which shift and date.
struct Move
{
    int employee;
    // The shift and date the employee holds before the move; toShift and toDate are where the
    // booking and its call end up.
    QString fromShift;
    QDate fromDate;
    QString toShift;
    QDate toDate;
};

// What the exchange overwrote in one side's communication, kept in the switch row.
struct Kept
{
    // Null when the communication's column was null or held no valid date or time.
    QVariant commDate;
    QVariant commTime;
    QVariant memo;
};

// The employee's held booking of the shift on the date.
QVariant heldBooking(Database &db, int employee, const QString &shift, const QDate &date)
{
    // Only an accepted booking (status 1) counts; of several, the lowest sc_ID is returned.
    return db.scalar(QStringLiteral("SELECT sc_ID FROM tblSchedule WHERE sc_EmpID = ? AND sc_ShiftID = ? AND "
                                    "sc_Dt = ? AND sc_status = 1 ORDER BY sc_ID"),
                     {employee, shift, date});
}

// The accepting communication behind that booking; the one this switch stamped comes first.
struct Call
{
    QVariant id;
    Kept kept;
};
// The ordering puts first the call whose memo equals the switch number. When switch 42 is undone,
// the call stamped "42" is rewritten rather than an older accepting call of the same shift and
// date. Only that first row is read.
std::optional<Call> acceptingCall(Database &db, int employee, const QString &shift, const QDate &date,
                                  qint64 switchId)
{
    Query q =
        db.query(QStringLiteral("SELECT c.ca_id, c.ca_commDt, c.ca_commTime, c.ca_Memo FROM tblcall c "
                                "JOIN tblcommoutput o ON o.comm_id = c.ca_output WHERE c.ca_EmpID = ? AND "
                                "c.ca_ShiftID = ? AND c.ca_Dt = ? AND o.comm_category = ? ORDER BY "
                                "CASE WHEN c.ca_Memo = ? THEN 0 ELSE 1 END, c.ca_id"),
                 {employee, shift, date, QStringLiteral("Acceptance"), QString::number(switchId)});
    if (!q.next())
        return std::nullopt;
    // Null columns stay null QVariants and invalid dates or times become null, so restoring them
    // later writes nulls.
    const auto orNull = [&q](int column) { return q.isNull(column) ? QVariant() : q.value(column); };
    return Call {q.value(0),
                 {q.date(1).isValid() ? QVariant(q.date(1)) : QVariant(),
                  q.time(2).isValid() ? QVariant(q.time(2)) : QVariant(), orNull(3)}};
}

// Moves both bookings, or neither when one of them is gone (another workstation changed it
// since the lists were read): false then, and the caller rolls back.
bool moveBookings(Database &db, const Move &a, const Move &b)
{
    // Both rows are looked up before anything is written, so a missing one returns false with
    // nothing changed.
    const QVariant first = heldBooking(db, a.employee, a.fromShift, a.fromDate);
    const QVariant second = heldBooking(db, b.employee, b.fromShift, b.fromDate);
    if (first.isNull() || second.isNull())
        return false;
    // The status condition keeps an update from touching a row that is no longer held.
    const QString move = QStringLiteral("sc_ID = ? AND sc_status = 1");
    // Each side usually moves onto the other's shift and date, and a shift has one accepted
    // holder a date: the first booking waits outside that rule (status -1, seen by nobody
    // else inside this transaction) until the second has moved away.
    const int moved = db.update(QStringLiteral("tblSchedule"),
                                {{QStringLiteral("sc_Dt"), a.toDate},
                                 {QStringLiteral("sc_ShiftID"), a.toShift},
                                 {QStringLiteral("sc_status"), -1}},
                                move, {first})
        + db.update(QStringLiteral("tblSchedule"),
                    {{QStringLiteral("sc_Dt"), b.toDate}, {QStringLiteral("sc_ShiftID"), b.toShift}}, move,
                    {second});
    // Both rows were read inside this write's transaction; a move that missed one would leave
    // half an exchange, so it fails the whole transaction instead.
    if (moved != 2)
        throw DbError(QCoreApplication::translate(
            "Switch", "The bookings of the switch changed while it was written."));
    // The first booking leaves its waiting status -1 only now that the second has left its old
    // place.
    db.update(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_status"), 1}}, QStringLiteral("sc_ID = ?"),
              {first});
    return true;
}

// Rewrites one side's accepting communication; what it held comes back for the switch row.
std::optional<Kept> moveCall(Database &db, const Move &m, qint64 switchId, const QVariant &commDate,
                             const QVariant &commTime, const QVariant &memo)
{
    const std::optional<Call> call = acceptingCall(db, m.employee, m.fromShift, m.fromDate, switchId);
    if (!call)
        return std::nullopt;
    // The shift, date, communication date, time and memo are written together on the same call id.
    // On apply, the memo is the switch number; on undo, it is the memo kept before.
    db.update(QStringLiteral("tblcall"),
              {{QStringLiteral("ca_ShiftID"), m.toShift},
               {QStringLiteral("ca_Dt"), m.toDate},
               {QStringLiteral("ca_commDt"), commDate},
               {QStringLiteral("ca_commTime"), commTime},
               {QStringLiteral("ca_Memo"), memo}},
              QStringLiteral("ca_id = ?"), {call->id});
    // These are the values from before this rewrite, as acceptingCall read them.
    return call->kept;
}

// The stored switch with what its exchange kept.
struct StoredRow
{
    Decision decision;
    Kept requesting;
    Kept accepting;
};

std::optional<StoredRow> stored(Database &db, qint64 switchId)
{
    Query q =
        db.query(QStringLiteral("SELECT sw_EmpID1, sw_EmpID2, sw_dt1, sw_dt2, sw_sft1, sw_sft2, sw_result, "
                                "sw_cadate1, Sw_catime1, sw_remark1, sw_cadate2, Sw_catime2, sw_remark2 "
                                "FROM tblswitch WHERE sw_id = ?"),
                 {switchId});
    // With no row, save and remove report NotFound.
    if (!q.next())
        return std::nullopt;
    StoredRow s;
    s.decision.requestingEmployee = q.integer(0);
    s.decision.acceptingEmployee = q.integer(1);
    s.decision.requestingDate = q.date(2);
    s.decision.acceptingDate = q.date(3);
    s.decision.requestingShift = q.text(4);
    s.decision.acceptingShift = q.text(5);
    s.decision.result = q.text(6);
    const auto value = [&q](int column) { return q.isNull(column) ? QVariant() : q.value(column); };
    // The kept values of each side come from that side's cadate, catime and remark columns;
    // invalid dates or times become null.
    s.requesting = {q.date(7).isValid() ? QVariant(q.date(7)) : QVariant(),
                    q.time(8).isValid() ? QVariant(q.time(8)) : QVariant(), value(9)};
    s.accepting = {q.date(10).isValid() ? QVariant(q.date(10)) : QVariant(),
                   q.time(11).isValid() ? QVariant(q.time(11)) : QVariant(), value(12)};
    return s;
}

// Take requesting employee 7 holding A on D1 and accepting employee 9 holding B on D2. The
// requesting side moves 7 from A/D1 to B/D2, and the accepting side moves 9 from B/D2 to A/D1.
Move requestingMove(const Decision &d)
{
    return {d.requestingEmployee, d.requestingShift, d.requestingDate, d.acceptingShift, d.acceptingDate};
}
Move acceptingMove(const Decision &d)
{
    return {d.acceptingEmployee, d.acceptingShift, d.acceptingDate, d.requestingShift, d.requestingDate};
}
// Swaps a side's from and to, so the undo moves 7 from B/D2 back to A/D1.
Move reversed(const Move &m)
{
    return {m.employee, m.toShift, m.toDate, m.fromShift, m.fromDate};
}

// Puts back what an approved switch changed; false when a booking is no longer where the
// switch left it.
bool undo(Database &db, qint64 switchId, const StoredRow &s)
{
    // A denied switch moved nothing, so there is nothing to undo.
    if (!s.decision.approved())
        return true;
    const Move requesting = reversed(requestingMove(s.decision));
    const Move accepting = reversed(acceptingMove(s.decision));
    // If the bookings cannot move back, the calls are left untouched as well.
    if (!moveBookings(db, requesting, accepting))
        return false;
    // A call that is not found is skipped; it does not fail the undo.
    moveCall(db, requesting, switchId, s.requesting.commDate, s.requesting.commTime, s.requesting.memo);
    moveCall(db, accepting, switchId, s.accepting.commDate, s.accepting.commTime, s.accepting.memo);
    return true;
}

QVariant departmentOf(Database &db, const QString &shift)
{
    return db.scalar(QStringLiteral("SELECT sft_departmentid FROM tblshift WHERE sft_shiftid = ?"), {shift});
}

// The six kept columns are set null. On insert they start empty; on update they are cleared after
// undo has used them. applyExchange fills them again for an approved decision. Each side's
// department is looked up from its shift.
Fields decisionFields(Database &db, const Decision &d)
{
    const QVariant none;
    return {{QStringLiteral("sw_EmpID1"), d.requestingEmployee},
            {QStringLiteral("sw_EmpID2"), d.acceptingEmployee},
            {QStringLiteral("sw_dt1"), d.requestingDate},
            {QStringLiteral("sw_dt2"), d.acceptingDate},
            {QStringLiteral("sw_sft1"), d.requestingShift},
            {QStringLiteral("sw_sft2"), d.acceptingShift},
            {QStringLiteral("sw_date"), d.date},
            {QStringLiteral("Sw_time"), QTime(d.time.hour(), d.time.minute(), d.time.second())},
            {QStringLiteral("sw_Teamleader"), d.teamLeaderId},
            {QStringLiteral("sw_result"), d.result},
            {QStringLiteral("sw_swap_switch"), d.kind()},
            {QStringLiteral("sw_dept1"), departmentOf(db, d.requestingShift)},
            {QStringLiteral("sw_dept2"), departmentOf(db, d.acceptingShift)},
            {QStringLiteral("sw_cadate1"), none},
            {QStringLiteral("Sw_catime1"), none},
            {QStringLiteral("sw_remark1"), none},
            {QStringLiteral("sw_cadate2"), none},
            {QStringLiteral("Sw_catime2"), none},
            {QStringLiteral("sw_remark2"), none}};
}

// A new switch row; its number comes from the database, so two workstations never share one.
qint64 insertSwitch(Database &db, const Fields &fields)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : fields) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    QString sql =
        QStringLiteral("INSERT INTO tblswitch (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
    // On Postgres the new number comes from RETURNING, and no returned row gives 0. On other
    // engines it comes from the query's last insert id.
    if (db.dialect().engine() == SqlDialect::Engine::Postgres) {
        Query q = db.query(sql + QStringLiteral(" RETURNING sw_id"), values);
        return q.next() ? q.value(0).toLongLong() : 0;
    }
    return db.query(sql, values).lastInsertId().toLongLong();
}

// Moves both bookings, then each side's call, stamped with the decision's date and time and with
// the switch number as memo. It then stores in the switch row what the calls held. bookingsMoved
// is set when a booking is no longer held where the decision says; nothing is written then.
void applyExchange(Database &db, qint64 switchId, const Decision &d, bool &bookingsMoved)
{
    const Move requesting = requestingMove(d);
    const Move accepting = acceptingMove(d);
    // The communications are found before the bookings move away from them.
    const QVariant commDate(d.date);
    // Milliseconds are dropped, the same way decisionFields stores the time.
    const QVariant commTime(QTime(d.time.hour(), d.time.minute(), d.time.second()));
    const QVariant memo(QString::number(switchId));
    if (!moveBookings(db, requesting, accepting)) {
        bookingsMoved = true;
        return;
    }
    Fields kept;
    // Column set 1 belongs to the requesting side and set 2 to the accepting side, matching
    // sw_EmpID1 and sw_EmpID2.
    if (const auto k = moveCall(db, requesting, switchId, commDate, commTime, memo))
        kept << std::pair {QStringLiteral("sw_cadate1"), k->commDate}
             << std::pair {QStringLiteral("Sw_catime1"), k->commTime}
             << std::pair {QStringLiteral("sw_remark1"), k->memo};
    if (const auto k = moveCall(db, accepting, switchId, commDate, commTime, memo))
        kept << std::pair {QStringLiteral("sw_cadate2"), k->commDate}
             << std::pair {QStringLiteral("Sw_catime2"), k->commTime}
             << std::pair {QStringLiteral("sw_remark2"), k->memo};
    // Only sides whose call was found are recorded; with neither, the row keeps the nulls
    // decisionFields wrote.
    if (!kept.isEmpty())
        db.update(QStringLiteral("tblswitch"), kept, QStringLiteral("sw_id = ?"), {switchId});
}

} // namespace

QString Decision::kind() const
{
    // Both sides on the same date, as when two employees trade shifts on one day, make a Swap;
    // differing dates make a Switch.
    return requestingDate == acceptingDate ? QStringLiteral("Swap") : QStringLiteral("Switch");
}

// Checks run in a fixed order and only the first failure is shown. The Refusal names a field only
// for the team leader and the output. The same-employee check runs first, before the names are
// confirmed to be in the list.
std::optional<Refusal> validate(Prompter &prompter, const Form &f)
{
    if (f.requestingEmployee && f.acceptingEmployee && *f.requestingEmployee == *f.acceptingEmployee) {
        prompter.message(QCoreApplication::translate("Switch", "You have selected same employee"));
        return Refusal {};
    }
    // Exactly one shift must be selected on each side; zero or several are refused.
    if (f.requestingShiftsSelected != 1) {
        prompter.message(QCoreApplication::translate("Switch", "Plese select proper shift"));
        return Refusal {};
    }
    if (f.teamLeader.isEmpty() || !f.teamLeaderListed) {
        prompter.message(QCoreApplication::translate("Switch", "Select proper TeamLeader name"));
        return Refusal {Field::TeamLeader};
    }
    if (f.output.isEmpty()) {
        prompter.message(QCoreApplication::translate("Switch", "Please select proper output"));
        return Refusal {Field::Output};
    }
    if (f.acceptingShiftsSelected != 1) {
        prompter.message(QCoreApplication::translate("Switch", "Plese select proper shift"));
        return Refusal {};
    }
    // A name that is not in the list names nobody.
    if (f.requestingName.trimmed().isEmpty() || f.acceptingName.trimmed().isEmpty() || !f.requestingEmployee
        || !f.acceptingEmployee) {
        prompter.information(QCoreApplication::translate("Switch", "Please fill Employee Name"));
        return Refusal {};
    }
    return std::nullopt;
}

// Returns the employee's accepted bookings of that date, in booking order.
QStringList heldShifts(Database &db, int employeeId, const QDate &date)
{
    QStringList shifts;
    Query q =
        db.query(QStringLiteral("SELECT sc_ShiftID FROM tblSchedule WHERE sc_EmpID = ? AND sc_Dt = ? AND "
                                "sc_status = 1 ORDER BY sc_ID"),
                 {employeeId, date});
    while (q.next())
        shifts << q.text(0);
    return shifts;
}

// Everything runs in one transaction. Outcomes returned before tx.commit leave none of its writes
// committed.
SaveResult save(Database &db, const Decision &decision, std::optional<qint64> switchId)
{
    Transaction tx(db);
    SaveResult result;
    if (switchId) {
        const std::optional<StoredRow> old = stored(db, *switchId);
        if (!old) {
            // Nothing was written, so the commit only ends the transaction.
            tx.commit();
            return {Outcome::NotFound, *switchId};
        }
        // Undo must come before the row is rewritten, because the update clears the kept columns
        // that undo reads.
        if (!undo(db, *switchId, *old)) {
            // An approved decision cannot be applied over bookings that have since moved, so the
            // whole edit is abandoned without a commit.
            if (decision.approved())
                return {Outcome::BookingsMoved, *switchId};
            // Denied after all, yet the bookings went on since: the decision goes, they stay.
            db.execute(QStringLiteral("DELETE FROM tblswitch WHERE sw_id = ?"), {*switchId});
            tx.commit();
            return {Outcome::RemovedBookingsKept, *switchId};
        }
        db.update(QStringLiteral("tblswitch"), decisionFields(db, decision), QStringLiteral("sw_id = ?"),
                  {*switchId});
        result.switchId = *switchId;
    } else {
        // The new row's number is needed before applyExchange, which stamps it into the memos.
        result.switchId = insertSwitch(db, decisionFields(db, decision));
    }
    if (decision.approved()) {
        bool bookingsMoved = false;
        applyExchange(db, result.switchId, decision, bookingsMoved);
        // The row written above is not committed in this case.
        if (bookingsMoved)
            return {Outcome::BookingsMoved, result.switchId};
    }
    tx.commit();
    return result;
}

// The row is deleted whether or not the undo succeeded. A failed undo changed nothing, because
// moveBookings returns before writing.
Outcome remove(Database &db, qint64 switchId)
{
    Transaction tx(db);
    const std::optional<StoredRow> old = stored(db, switchId);
    if (!old) {
        tx.commit();
        return Outcome::NotFound;
    }
    // Bookings changed since the approval are the scheduler's later work: they stay as they are.
    const bool undone = undo(db, switchId, *old);
    db.execute(QStringLiteral("DELETE FROM tblswitch WHERE sw_id = ?"), {switchId});
    tx.commit();
    return undone ? Outcome::Saved : Outcome::RemovedBookingsKept;
}

// Names are built as last name, space, first name, as in activeEmployees. The LEFT JOINs still
// return a switch whose employee or team leader row is gone.
std::optional<Stored> load(Database &db, qint64 switchId)
{
    Query q =
        db.query(QStringLiteral("SELECT s.sw_EmpID1, s.sw_EmpID2, s.sw_dt1, s.sw_dt2, s.sw_sft1, s.sw_sft2, "
                                "s.sw_date, s.Sw_time, s.sw_Teamleader, s.sw_result, e1.emp_emplastname, "
                                "e1.emp_empfirstname, e2.emp_emplastname, e2.emp_empfirstname, "
                                "tl.tl_firstname FROM tblswitch s "
                                "LEFT JOIN tblemployee e1 ON e1.emp_empid = s.sw_EmpID1 "
                                "LEFT JOIN tblemployee e2 ON e2.emp_empid = s.sw_EmpID2 "
                                "LEFT JOIN tblteamleader tl ON tl.tl_id = s.sw_Teamleader "
                                "WHERE s.sw_id = ?"),
                 {switchId});
    if (!q.next())
        return std::nullopt;
    Stored s;
    Decision &d = s.decision;
    d.requestingEmployee = q.integer(0);
    d.acceptingEmployee = q.integer(1);
    d.requestingDate = q.date(2);
    d.acceptingDate = q.date(3);
    d.requestingShift = q.text(4);
    d.acceptingShift = q.text(5);
    d.date = q.date(6);
    d.time = q.time(7);
    // A null team leader stays a null QVariant rather than becoming 0.
    d.teamLeaderId = q.isNull(8) ? QVariant() : q.value(8);
    d.result = q.text(9);
    s.requestingName = q.text(10) + u' ' + q.text(11);
    s.acceptingName = q.text(12) + u' ' + q.text(13);
    s.teamLeaderName = q.text(14);
    return s;
}

// Only active employees are listed, ordered by last name, first name, then id, so equal names keep
// a stable order.
QList<Employee> activeEmployees(Database &db)
{
    QList<Employee> employees;
    Query q =
        db.query(QStringLiteral("SELECT emp_empid, emp_emplastname, emp_empfirstname FROM tblemployee WHERE "
                                "emp_Active = 1 ORDER BY emp_emplastname, emp_empfirstname, emp_empid"));
    while (q.next())
        employees.append({q.integer(0), q.text(1) + u' ' + q.text(2)});
    return employees;
}

// The text for Outcome::RemovedBookingsKept.
QString removedBookingsKeptMessage()
{
    return QCoreApplication::translate(
        "Switch",
        "The bookings of this switch changed after it was approved; the switch was removed "
        "and the bookings were left as they are.");
}

// The text for Outcome::BookingsMoved.
QString bookingsMovedMessage()
{
    return QCoreApplication::translate(
        "Switch",
        "Sorry, the shifts of this switch are no longer booked as they were. Nothing was "
        "changed.");
}

} // namespace Switch
