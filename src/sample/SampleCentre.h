#pragma once

#include <QDate>
#include <QString>

class Database;

// What sample centre to make. The same options on the same date give the same rows.
struct SampleOptions
{
    int employees = 500;
    quint32 seed = 1;
    QDate today; // invalid: the real date
    // 0: as many as the employees work (about 300 for every 500, two a department at least);
    // otherwise that many, dealt out to the departments in turn
    int shifts = 0;

    QDate effectiveToday() const { return today.isValid() ? today : QDate::currentDate(); }
};

// What fill() wrote.
struct SampleSummary
{
    int employees = 0;
    int shifts = 0;
    int bookings = 0; // held bookings (status 1)
    int declined = 0; // status 0 rows
    int communications = 0;
    QDate from; // the first and last booked date
    QDate to;
};

// A believable call centre for trying the program and for measuring it: call centres in their
// cities, departments with team leaders, employees of every type with availability profiles
// (six in ten full-timers working five shifts a week, part-timers two or three, a few casuals),
// shifts with keys and pagers that follow them (a shift has one holder a date, so each
// department runs about as many shifts a day as its people work: about 300 for 500
// employees), training, holidays and pay days, and three years of bookings around today (two
// years back, one ahead) made by the booking rules: a shift has one holder on a date, an
// employee holds one shift on a date, only trained, available employees who are not on leave
// are booked, a cancelled shift is not booked, and the weekly days and hours limits are kept
// but for a few bookings a scheduler let through. Ahead of today the full-timers' standing
// shifts are mostly booked, the part-timers' less the further ahead. Around the bookings:
// acceptances, refusals, leave and other communications, cancellations, tracking, records and
// late entries. No users: the first start asks for the first Admin as usual.
//
// The rules are applied in memory and the rows written in one transaction through prepared
// statements, many rows to a statement, into the big tables without their indexes (made again
// at the end): 500 employees (some 270,000 held bookings) take seconds.
namespace SampleCentre {

// The version of the rows fill() makes, raised with every change that changes them: a centre
// kept from an earlier fill (the benches keep one for each size) is then made again.
inline constexpr int generatorVersion = 2;

// Fills a database that has no employees, shifts or bookings yet; throws DbError otherwise
// (nothing is written then) and on a database failure (everything is rolled back).
SampleSummary fill(Database &db, const SampleOptions &options = {});

// The text fill() refuses a used database with.
QString notEmptyText();

} // namespace SampleCentre
