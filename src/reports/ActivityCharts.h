#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Prompter;

// Activity at a glance: the activity chart (one row of totals per active employee), the
// monthly calendar of one employee, the weekly chart of all bookings and the tracking chart.
// Each reads its period in a few grouped queries, never one per employee or day.
namespace ActivityCharts {

// The month names of the calendar and tracking chart lists; position + 1 is the month.
const QStringList &monthNames();

// The employee panels' period: the first to the last day of today's month.
struct Window
{
    QDate from, to;
};
Window monthWindow(const QDate &today);

// ---- the activity chart ----

struct ChartRequest
{
    QDate from, to;
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byEmployeeType = false;
    QVariant employeeTypeId;
    // The column groups, in their order on the grid.
    bool employeeType = false;
    bool position = false;
    bool totals = false;
    bool communications = false;
    bool tracking = false;
    bool weekend = false;
    void selectAll() { employeeType = position = totals = communications = tracking = weekend = true; }
};

struct ChartResult
{
    bool refused = false;
    Table table; // EmpID, Name, the groups' columns; then the "Total" and "Average" rows
};

ChartResult activityChart(Database &db, Prompter &prompter, const ChartRequest &request);

// The score sum as the chart writes it: one decimal, no leading zero before it (".5", "3.0").
QString scoreText(double score);

// ---- the calendar and the weekly chart ----

// The detail lines a booking writes, in their order.
struct Details
{
    bool shiftId = false;
    bool description = false;
    bool startTime = false;
    bool endTime = false;
    bool totalHours = false;
    bool department = false;
    int count() const;
    void selectAll() { shiftId = description = startTime = endTime = totalHours = department = true; }
};

// The seven weekday headers of the calendar, Sunday first.
const QStringList &weekdayHeaders();

// One employee's month: weeks as blocks of rows, each day's date in its weekday's column with
// the day's held bookings below it. Cells are aligned right-top.
Table monthlyCalendar(Database &db, int employeeId, int year, int month, const Details &details);

// Every held booking of the week that holds date (Sunday to Saturday), by day.
Table weeklyChart(Database &db, const QDate &date, const Details &details);

// Every employee's tracking codes for each day of the month.
Table trackingChart(Database &db, int year, int month);

} // namespace ActivityCharts
