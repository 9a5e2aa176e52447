#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QTimeZone>

class FileChooser;
class Prompter;

class Database;

// An employee's held bookings as an iCalendar file that calendar programs import: one event
// per booking, the shift code and description as its summary, its start and end in UTC.
namespace BookingCalendar {

struct Booking
{
    int employeeId = 0;
    QString employeeName; // "Last, First" as the lists show it
    QDate date;
    QString shift;
    QString description;
    QTime start; // invalid when the shift has no times: then an all-day event
    QTime end;
};

// The accepted (held) bookings of the employees between from and to, in one query, ordered
// by employee and date.
QList<Booking> heldBookings(Database &db, const QList<int> &employeeIds, QDate from, QDate to);

// The same booking always gets the same UID, so importing a later export again updates
// the events instead of adding them twice; the centre's id keeps two centres' UIDs apart.
QString uid(const Booking &booking, const QString &centreId = {});

// One event of a calendar: a held booking, or one gone since an earlier export put it in the
// calendar (cancelled, with the same UID and a higher sequence).
struct Event
{
    Booking booking;
    QString uid;
    int sequence = 0;
    bool cancelled = false;
    // A cancelled event repeats what was written before: its start and end properties
    // ("DTSTART:…"), summary and description. Empty: made from the booking.
    QByteArray start, end;
    QString summary, description;
};

struct Calendar
{
    QString name; // X-WR-CALNAME: the centre and the employee or team
    QList<Event> events;
};

// The calendar text: CRLF line ends, lines folded at 75 octets, text values escaped. Shift
// times are local times of zone; a shift that ends at or before its start runs past midnight.
QByteArray toICalendar(const Calendar &calendar, const QDateTime &stamp,
                       const QTimeZone &zone = QTimeZone::systemTimeZone());
// The bookings alone, each as a first event without the centre's id (the form of a single
// export that nothing follows).
QByteArray toICalendar(const QList<Booking> &bookings, const QDateTime &stamp,
                       const QTimeZone &zone = QTimeZone::systemTimeZone());

// The database's own random id, made once when the database was made or upgraded.
QString centreId(Database &db);
// "Call centre: Last, First" for one employee; for several, the team leader they share or how
// many they are.
QString calendarName(Database &db, const QList<int> &employeeIds);

// The calendar the employees' next export holds over from … to: their held bookings, and each
// booking an earlier export put in the calendar for a date of the period that is no longer
// held, as cancelled. Reads only.
Calendar calendar(Database &db, const QList<int> &employeeIds, QDate from, QDate to);

// Writes that calendar to path and remembers its events (UIDs and sequences) for the next
// export, in one transaction: when the file cannot be written nothing is remembered. False with
// the reason in error on failure; events receives how many events the file holds.
bool exportCalendar(Database &db, const QList<int> &employeeIds, QDate from, QDate to, const QDateTime &stamp,
                    const QString &path, QString *error = nullptr, int *events = nullptr,
                    const QTimeZone &zone = QTimeZone::systemTimeZone());

// Writes the calendar to path (the whole file or, on failure, nothing: an existing file keeps
// its content); false with the reason in error when it could not be written.
bool writeFile(const QList<Booking> &bookings, const QDateTime &stamp, const QString &path,
               QString *error = nullptr);
// Asks where to save the calendar (a file named after name, or after what when name is
// empty), writes it there and tells the user where it went or why it could not; false when he
// cancelled or it failed.
bool saveChosen(const QList<Booking> &bookings, const QDateTime &stamp, const QString &name, FileChooser &chooser,
                Prompter &prompter);
// The same for the calendar exportCalendar writes, remembering its events.
bool saveChosen(Database &db, const QList<int> &employeeIds, QDate from, QDate to, const QDateTime &stamp,
                const QString &name, FileChooser &chooser, Prompter &prompter);

} // namespace BookingCalendar
