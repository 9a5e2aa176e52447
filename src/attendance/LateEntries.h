#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Late entries: how late an employee came to a booked shift, why, and a remark. At most one
// per employee, date and shift.
namespace LateEntries {

// One confirmed booking of the day, as the late screen lists it.
struct Booking
{
    int employeeId = 0;
    QString employeeName; // last name, a blank, first name
    QString shift;
    QDate date;
    QTime totalHours; // the shift's length
};

struct DayBookings
{
    Table table; // header row, then one row per booking (row i + 1 is bookings[i])
    QList<Booking> bookings;
};
// Every confirmed booking of the date, earliest shift first, painted by employee type.
DayBookings bookingsOn(Database &db, const QDate &date);

enum class Field { None, Booking, LateBy, Reason };

struct Form
{
    std::optional<Booking> booking; // the grid's current row; none on the header or an empty row
    QString lateBy; // the late-by box as shown, "__:__" when untyped
    QVariant reasonId;
    QString remark;
};
struct Outcome
{
    bool saved = false;
    int lateId = 0;
    Field focus = Field::None;
};
// Records the lateness of the chosen booking: " Record Saved ". A lateness longer than the
// shift, or a second entry for the same booking, is refused.
Outcome save(Database &db, Prompter &prompter, const Form &form);

struct Entry
{
    int id = 0;
    int employeeId = 0;
    QString lastName;
    QString firstName;
    QDate date;
    QString shift;
    QTime lateBy;
    QVariant reasonId;
    QString remark;
};
std::optional<Entry> load(Database &db, int lateId);

struct Change
{
    int lateId = 0;
    QString employeeId; // the read-only box's text
    QString employeeName; // for the refusal of a second entry
    QDate date;
    QString shift;
    QString time; // the time box as shown
    QVariant reasonId;
    QString remark;
};
enum class ChangeField { None, Employee, Date, Shift, Time, Reason };
struct ChangeOutcome
{
    bool modified = false;
    ChangeField focus = ChangeField::None;
};
// Changes the entry with that number: "Record Modified".
ChangeOutcome modify(Database &db, Prompter &prompter, const Change &change);

// Asks "Do you want to Delete this Record"; on Yes deletes the entries and, when any went,
// says "Record Deleted". No ids: nothing is asked. Returns how many went.
int remove(Database &db, Prompter &prompter, const QList<int> &lateIds);

// The sum of "HH:MM" texts: hours and minutes apart, minutes past 59 carried into hours,
// written hours + ":00" or hours + ":" + minutes, neither with a leading zero ("3:5").
QString totalTime(const QStringList &texts);

} // namespace LateEntries
