#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Database;
class Prompter;

// Shifts still to fill: a shift is pending on a date when it runs on that weekday, nobody holds
// it that date (no accepted booking) and it is not cancelled that date. Each search reads the
// shifts, the held bookings and the cancellations of the whole period once and joins them here.
namespace PendingShifts {

struct Filter
{
    bool byTeamLeader = false;
    QList<int> teamLeaderIds;
    bool byDepartment = false;
    QList<int> departmentIds;
    bool byShift = false;
    QString shiftId;
    bool byDescription = false;
    QString description;
};

enum class Span { Week, Month };

// Sunday to Saturday around date, or the whole calendar month of date.
QList<QDate> days(QDate date, Span span);
// The Monday of the Monday-to-Sunday week of date (a Sunday starts the following week, as the
// upcoming tabs have always shown it).
QDate upcomingWeekStart(QDate date);

struct Grid
{
    Table table; // row 0 weekday names, row 1 dates, one row per shift from row 2
    QList<QDate> dates; // the date of each column
};

// The pending grid; nothing when a ticked shift criterion is empty ("Please Insert Shift ID.").
std::optional<Grid> search(Database &db, Prompter &prompter, const Filter &filter, QDate date, Span span);

struct UpcomingDay
{
    QDate date;
    QString caption; // the tab's caption
    Table table;
};

// Seven days from the Monday of date's week, each with its pending shifts and their details.
// Only the department and team-leader criteria apply.
QList<UpcomingDay> upcoming(Database &db, const Filter &filter, QDate date);

} // namespace PendingShifts
