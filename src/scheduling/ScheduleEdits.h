#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class Database;
class Prompter;

// Changes made from the schedule grid: deleting a booking or a leave from its cell, and
// giving a booking back when its leave is taken away.
namespace ScheduleEdits {

// The "Accept" output (category Acceptance) and the "Outgoing Call" communication type a
// restored booking is recorded with.
struct AcceptCodes
{
    int acceptOutput = 0;
    int outgoingCall = 0;
};
// Tells the user which one is missing: nullopt then.
std::optional<AcceptCodes> acceptCodes(Database &db, Prompter &prompter);

enum class Restore {
    Reactivated, // the employee's released row (status 0) holds the shift again
    Added, // a booking and an accepted outgoing call were added (the row had been removed)
    HeldByOther, // someone else holds the shift that date: nothing changed
};

// After an employee's leave communication for a shift and date is removed: the employee gets
// the shift back unless someone holds it that date (checked inside the write's transaction).
// A part-timer's released row goes back to status 1; a full-timer's removed booking is added
// again with an accepted outgoing call stamped now.
Restore restoreBookingAfterLeave(Database &db, const AcceptCodes &codes, int employeeId, const QDate &date,
                                 const QString &shiftId, const QDateTime &now);

enum class DeleteOutcome {
    Cancelled, // the user answered No
    Refused, // a needed code is missing (the message was shown)
    NothingFound, // no communication behind the cell: nothing happens, no message
    Deleted, // "Record Deleted" was shown
};

// Delete of the pop-up menu for the cell of employeeId on date holding cellText.
DeleteOutcome deleteCell(Database &db, Prompter &prompter, const QDateTime &now, int employeeId,
                         const QString &cellText, const QDate &date);

} // namespace ScheduleEdits
