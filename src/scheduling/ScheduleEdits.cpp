#include "scheduling/ScheduleEdits.h"

#include "common/Platform.h"
#include "data/Database.h"
#include <QCoreApplication>

namespace ScheduleEdits {
namespace {

const QString acceptance = QStringLiteral("Acceptance");
const QString leave = QStringLiteral("Leave");

// The communications of one category of an employee's date and shift.
const QString callsOfCategory =
    QStringLiteral("ca_EmpID = ? AND ca_Dt = ? AND ca_ShiftID = ? AND ca_output IN "
                   "(SELECT comm_id FROM tblcommoutput WHERE comm_category = ?)");

} // namespace

std::optional<AcceptCodes> acceptCodes(Database &db, Prompter &prompter)
{
    const QVariant accept =
        db.scalar(QStringLiteral("SELECT comm_id FROM tblcommoutput WHERE comm_category = ? "
                                 "AND comm_type = ? ORDER BY comm_id"),
                  {acceptance, QStringLiteral("Accept")});
    if (accept.isNull()) {
        prompter.critical(QCoreApplication::translate("ScheduleEdits", "No record for ACCEPT, in communication output."));
        return std::nullopt;
    }
    const QVariant outgoing = db.scalar(
        QStringLiteral("SELECT com_id FROM tblcommunication WHERE com_commtype = ? ORDER BY com_id"),
        {QStringLiteral("Outgoing Call")});
    if (outgoing.isNull()) {
        prompter.information(QCoreApplication::translate("ScheduleEdits", "No Record for Outgoing Call, in communication type."));
        return std::nullopt;
    }
    return AcceptCodes {accept.toInt(), outgoing.toInt()};
}

Restore restoreBookingAfterLeave(Database &db, const AcceptCodes &codes, int employeeId, const QDate &date,
                                 const QString &shiftId, const QDateTime &now)
{
    Transaction tx(db);
    // Read inside the write's transaction, so a booking another scheduler made meanwhile counts.
    if (db.exists(QStringLiteral("SELECT sc_ID FROM tblSchedule WHERE sc_Dt = ? AND sc_ShiftID = ? AND "
                                 "sc_status = 1"),
                  {date, shiftId})) {
        tx.commit(); // nothing written; an enclosing delete still goes through
        return Restore::HeldByOther;
    }
    const QVariant released = db.scalar(QStringLiteral("SELECT sc_ID FROM tblSchedule WHERE sc_EmpID = ? AND "
                                                       "sc_Dt = ? AND sc_ShiftID = ? AND sc_status = 0 "
                                                       "ORDER BY sc_ID"),
                                        {employeeId, date, shiftId});
    if (!released.isNull()) {
        db.update(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_status"), 1}},
                  QStringLiteral("sc_ID = ?"), {released});
        tx.commit();
        return Restore::Reactivated;
    }
    db.insert(QStringLiteral("tblSchedule"),
              {{QStringLiteral("sc_Dt"), date},
               {QStringLiteral("sc_ShiftID"), shiftId},
               {QStringLiteral("sc_EmpID"), employeeId},
               {QStringLiteral("sc_status"), 1},
               {QStringLiteral("sc_overtime"), 0}});
    db.insert(
        QStringLiteral("tblcall"),
        {{QStringLiteral("ca_Dt"), date},
         {QStringLiteral("ca_ShiftID"), shiftId},
         {QStringLiteral("ca_EmpID"), employeeId},
         {QStringLiteral("ca_commtype"), codes.outgoingCall},
         {QStringLiteral("ca_commDt"), date},
         {QStringLiteral("ca_commTime"), QTime(now.time().hour(), now.time().minute(), now.time().second())},
         {QStringLiteral("ca_output"), codes.acceptOutput}});
    tx.commit();
    return Restore::Added;
}

DeleteOutcome deleteCell(Database &db, Prompter &prompter, const QDateTime &now, int employeeId,
                         const QString &cellText, const QDate &date)
{
    if (!prompter.confirm(QCoreApplication::translate("ScheduleEdits", "Do you want to delete this Record?")))
        return DeleteOutcome::Cancelled;
    const std::optional<AcceptCodes> codes = acceptCodes(db, prompter);
    if (!codes)
        return DeleteOutcome::Refused;

    // What the cell stands for is read inside the delete's own write transaction: another
    // workstation may have switched or deleted that booking since the grid was shown, and
    // only what this transaction removed is reported.
    Transaction tx(db);
    // The communications behind the cell: a booked shift's, or else the leave of that date.
    // Of several, an accepting one decides, since the cell shows a held shift.
    QString category;
    QString shift = cellText;
    {
        Query calls = db.query(QStringLiteral("SELECT o.comm_category FROM tblcall c JOIN tblcommoutput o ON "
                                              "o.comm_id = c.ca_output WHERE c.ca_EmpID = ? AND "
                                              "c.ca_ShiftID = ? AND c.ca_Dt = ? ORDER BY c.ca_id"),
                               {employeeId, cellText, date});
        while (calls.next()) {
            if (category.isEmpty() || calls.text(0).compare(acceptance, Qt::CaseInsensitive) == 0)
                category = calls.text(0);
        }
    }
    if (category.isEmpty()) {
        const QVariant leaveShift = db.scalar(
            QStringLiteral(
                "SELECT c.ca_ShiftID FROM tblcall c JOIN tblcommoutput o ON o.comm_id = c.ca_output "
                "WHERE c.ca_EmpID = ? AND c.ca_Dt = ? AND o.comm_category = ? ORDER BY c.ca_id"),
            {employeeId, date, leave});
        if (leaveShift.isNull())
            return DeleteOutcome::NothingFound;
        category = leave;
        shift = Query::toText(leaveShift);
    }

    int removed = 0;
    if (category.compare(acceptance, Qt::CaseInsensitive) == 0) {
        // Only the held booking and the accepting communications go; a declined or released
        // row and other communications of that shift stay as the record they are.
        removed += db.execute(
            QStringLiteral("DELETE FROM tblSchedule WHERE sc_Dt = ? AND sc_EmpID = ? AND sc_ShiftID = ? "
                           "AND sc_status = 1"),
            {date, employeeId, shift});
        removed += db.execute(QStringLiteral("DELETE FROM tblcall WHERE ") + callsOfCategory,
                              {employeeId, date, shift, acceptance});
    } else if (category.compare(leave, Qt::CaseInsensitive) == 0) {
        removed += db.execute(QStringLiteral("DELETE FROM tblcall WHERE ") + callsOfCategory,
                              {employeeId, date, shift, leave});
        if (removed > 0)
            restoreBookingAfterLeave(db, *codes, employeeId, date, shift, now);
    }
    if (removed == 0)
        return DeleteOutcome::NothingFound;
    tx.commit();
    prompter.message(QCoreApplication::translate("ScheduleEdits", "Record Deleted"));
    return DeleteOutcome::Deleted;
}

} // namespace ScheduleEdits
