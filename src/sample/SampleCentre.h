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
    int shifts = 0; // 0: 80 shifts for every 500 employees (at least 8)

    QDate effectiveToday() const { return today.isValid() ? today : QDate::currentDate(); }
    int effectiveShifts() const;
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
// cities, departments with team leaders, employees of every type with availability profiles,
// shifts with keys and pagers, training, holidays and pay days, and three years of bookings
// around today (two years back, one ahead) made by the booking rules: a shift has one holder
// on a date, an employee holds one shift on a date, only trained, available employees who are
// not on leave are booked, a cancelled shift is not booked, and the weekly days and hours
// limits are kept but for a few bookings a scheduler let through. Around them: acceptances,
// refusals, leave and other communications, cancellations, tracking, records and late
// entries. No users: the first start asks for the first Admin as usual.
//
// The rules are applied in memory and the rows written in one transaction through prepared
// statements, so 500 employees take seconds.
namespace SampleCentre {

// Fills a database that has no employees, shifts or bookings yet; throws DbError otherwise
// (nothing is written then) and on a database failure (everything is rolled back).
SampleSummary fill(Database &db, const SampleOptions &options = {});

// The text fill() refuses a used database with.
QString notEmptyText();

} // namespace SampleCentre
