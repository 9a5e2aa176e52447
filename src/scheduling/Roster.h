#pragma once

#include "common/DatePeriod.h"
#include "common/Table.h"

#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Who works which shift: one line per held booking with the shift's details and two empty
// columns to sign in and out on the printed sheet, and under it the slots of the period
// (shifts that run that weekday and are not cancelled) against the bookings. The bookings are
// read in one query, the slots from one shift query and one cancellation query.
namespace Roster {

enum class Order { EmployeeId, FirstName, LastName, ShiftId, Department };

struct Filter
{
    bool byDepartment = false;
    QList<int> departmentIds;
    bool byTeamLeader = false;
    QList<int> teamLeaderIds;
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byStartTime = false;
    QTime startFrom, startTo;
    bool byCity = false;
    QVariant cityId;
    bool byProvince = false;
    QVariant provinceId;
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byEmployeeType = false;
    QVariant employeeTypeCode;
    bool byPostalCode = false;
    QString postalCode;
    bool byGender = false;
    QString gender;
    bool byShift = false;
    QString shiftId;
    Order order = Order::EmployeeId;
};

struct Booking
{
    QDate date;
    QString description, shiftId, key, pager;
    QTime start, end, total;
    QString name; // last name, a blank, first name
    int employeeId = 0;
    std::optional<int> typeColour; // the colour of the employee's type, painting the row
};

struct Counts
{
    int scheduled = 0;
    int slotCount = 0;
    int notFilled() const { return slotCount - scheduled; }
};

struct Result
{
    bool stopped = false; // a criterion refused the search (its message shown)
    QList<Booking> bookings;
    Counts counts;
};

// The bookings of the period and their counts. A complete roster counts the slots from its
// first to its last booking date; a dated period without bookings still counts its slots.
Result search(Database &db, Prompter &prompter, const Filter &filter, const DatePeriod &period);

// The roster grid: 12 columns, the bookings, an empty row and the three summary rows, rows
// painted by employee type.
Table rosterTable(const Result &result);

struct WeekDay
{
    QDate date;
    QString caption;
    Result result;
    Table table; // empty when the day has no bookings
};
// The Monday-to-Sunday week of date (a Sunday belongs to the following week), one roster per
// day with the weekly grid's 11 columns. Stopped when a criterion refused the search.
QList<WeekDay> weekly(Database &db, Prompter &prompter, const Filter &filter, QDate date,
                      bool *stopped = nullptr);

// The warning row's text blinks while shifts are left open.
QString scheduledText(int count, bool weekly);
QString slotsText(int count, bool weekly);
QString notFilledText(int count, bool weekly);

} // namespace Roster
