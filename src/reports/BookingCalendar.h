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
// the events instead of adding them twice.
QString uid(const Booking &booking);

// The calendar text: CRLF line ends, lines folded at 75 octets, text values escaped. Shift
// times are local times of zone; a shift that ends at or before its start runs past midnight.
QByteArray toICalendar(const QList<Booking> &bookings, const QDateTime &stamp,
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

} // namespace BookingCalendar
