#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// A switch or swap of shifts: the requesting employee takes the accepting employee's shift on
// the accepting date and the other way round, once a team leader approves. Every decision is
// one tblswitch row; an approved one moves the two bookings and their accepting
// communications and keeps what it overwrote, so that changing or deleting it puts them back.
namespace Switch {

struct Decision
{
    int requestingEmployee = 0;
    QDate requestingDate;
    QString requestingShift;
    int acceptingEmployee = 0;
    QDate acceptingDate;
    QString acceptingShift;
    QDate date; // of the decision
    QTime time;
    QVariant teamLeaderId;
    QString result; // "Approved" or "Denied"

    bool approved() const { return result == QStringLiteral("Approved"); }
    // "Swap" when both shifts fall on one date, otherwise "Switch".
    QString kind() const;
};

// What the screen holds when Save is pressed, for the checks made before anything is written.
struct Form
{
    std::optional<int> requestingEmployee; // the listed entry matching the typed name
    std::optional<int> acceptingEmployee;
    QString requestingName; // as typed
    QString acceptingName;
    int requestingShiftsSelected = 0;
    int acceptingShiftsSelected = 0;
    QString teamLeader; // as typed
    bool teamLeaderListed = false;
    QString output;
};

enum class Field { None, TeamLeader, Output };
struct Refusal
{
    Field focus = Field::None;
};
// Shows the first failing check's message; nullopt when the form may be saved.
std::optional<Refusal> validate(Prompter &prompter, const Form &form);

// The shifts the employee holds on the date, in the order stored.
QStringList heldShifts(Database &db, int employeeId, const QDate &date);

enum class Outcome {
    Saved,
    NotFound, // the switch to change (or delete) is no longer stored
    BookingsMoved, // a booking to exchange is no longer where it was: nothing was changed
    // Deleted or denied, an approved switch whose bookings changed since: the switch row went
    // and the bookings and communications were left as they are.
    RemovedBookingsKept,
};
struct SaveResult
{
    Outcome outcome = Outcome::Saved;
    qint64 switchId = 0;
};

// Records the decision as a new switch (its id given by the database) or, with an id, in place
// of that stored switch, whose exchange is undone first. An approved decision exchanges the
// two bookings and their communications. All of it is one transaction: both sides or neither.
// A stored approved switch whose bookings are no longer where it left them cannot be undone:
// an approval in its place changes nothing (BookingsMoved), a denial removes it and leaves the
// bookings as they are (RemovedBookingsKept).
SaveResult save(Database &db, const Decision &decision, std::optional<qint64> switchId = {});
// Undoes the stored switch (when approved) and deletes it, in one transaction; when its
// bookings changed since, it is deleted without the undo (RemovedBookingsKept).
Outcome remove(Database &db, qint64 switchId);

// A stored switch with the names its screen shows.
struct Stored
{
    Decision decision;
    QString requestingName; // last name, a blank, first name
    QString acceptingName;
    QString teamLeaderName;
};
std::optional<Stored> load(Database &db, qint64 switchId);

// Active employees as the switch screen lists them: "last first", by last then first name.
struct Employee
{
    int id = 0;
    QString name;
};
QList<Employee> activeEmployees(Database &db);

// The message shown when an exchange or an undo finds a booking gone.
QString bookingsMovedMessage();
// The message shown for RemovedBookingsKept.
QString removedBookingsKeptMessage();

} // namespace Switch
