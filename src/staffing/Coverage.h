#pragma once

#include "common/Table.h"
#include "staffing/Demand.h"
#include "staffing/ErlangC.h"

#include <QDate>
#include <QDateTime>
#include <QList>

class Database;

// Agents to schedule against agents booked, interval by interval, for one call centre.
//
// Booked agents: every held booking (status 1) of an employee of the centre counts for the
// part of each interval its shift covers (a shift ending at 09:15 is half an agent in
// 09:00–09:30). A shift whose end is before its start runs past midnight into the next day's
// intervals, so the bookings of the day before the period count too. A shift cancelled on the
// booking's date counts for nothing, and so does a shift without times or whose end equals
// its start (its length is nothing). Booked heads are compared with the agents to schedule,
// which already allow for shrinkage.
namespace Coverage {

struct Request
{
    int centreId = 0;
    int departmentId = 0; // 0: the shifts of every department
    QDate from;
    QDate to;
};

struct Interval
{
    QDate date;
    int startMinute = 0; // after midnight
    WeekDemand::Cell demand;
    ErlangC::Staffing staffing;
    double booked = 0;
    // Booked heads above (positive) or below (negative) the agents to schedule.
    double difference() const { return booked - staffing.toSchedule; }
};

struct Result
{
    CentreSettings settings;
    QList<Interval> intervals; // the period's intervals in time order
    double underAgentHours = 0; // the agents missing, times the hours they are missing
    double overAgentHours = 0;
    int worst = -1; // the interval with the largest shortfall (the first of equals); -1 when none
};

// The booked heads of every interval of the period, the first starting at from's midnight;
// departmentId 0 takes every department. A few queries for the whole period.
QList<double> bookedAgents(Database &db, int centreId, int departmentId, QDate from, QDate to,
                           int intervalMinutes);

Result compute(Database &db, const Request &request);

// The agents missing in each interval of the period (agents to schedule minus booked, never
// below 0), for whoever fills shifts where they are short.
struct Shortfall
{
    QDate from;
    int intervalMinutes = 30;
    QList<double> agents; // one per interval from from's midnight
    // The interval's start (local wall-clock time).
    QDateTime start(int interval) const;
    // The shortfall of the interval holding the moment; 0 outside the period.
    double at(const QDateTime &moment) const;
};
Shortfall shortfall(Database &db, int centreId, QDate from, QDate to);

// The grid: one row per interval with its demand, staffing and booked heads (shortfalls and
// surpluses coloured), then the totals: under- and over-staffed agent-hours, the worst interval.
Table table(const Result &result);
// The row of the grid showing interval i.
inline int rowOfInterval(int interval)
{
    return interval + 1;
}

// "HH:MM" of a minute after midnight.
QString clockText(int minute);

} // namespace Coverage
