/*
 * Compares forecast call demand with booked agents, interval by interval, over a date range for
 * one centre. bookedAgents spreads each held, uncancelled booking over fixed slots as fractional
 * agents. compute sizes each weekday interval of the centre's WeekDemand with ErlangC once, then
 * pairs demand, staffing and bookings for every day and slot of the range. It also sums under- and
 * over-staffed agent-hours and notes the worst shortfall. shortfall reduces a Result to missing
 * agents per interval, and table turns a Result into a coloured report with totals.
 */
#include "staffing/Coverage.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Coverage {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Coverage", text);
}

// Cell colours (24-bit blue-green-red): pale red where agents are missing, pale green where
// more are booked than needed.
constexpr int shortColour = 0xCEC7FF;
constexpr int overColour = 0xCEEFC6;

// Whole seconds since midnight; milliseconds are dropped.
int secondsOf(const QTime &time)
{
    return time.msecsSinceStartOfDay() / 1000;
}

// Text of a number without trailing zeros: 2, 1.5, 0.25.
QString plain(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A share of 0.8 gives "80.0 %".
QString percent(double share)
{
    return QString::number(share * 100.0, 'f', 1) + QStringLiteral(" %");
}

QString dayText(const QDate &date)
{
    // First three letters of the weekday name, a space, then the short date.
    return DateText::weekdayName(date.dayOfWeek()).left(3) + u' ' + DateText::shortDate(date);
}

} // namespace

QString clockText(int minute)
{
    return HoursText::clock(minute);
}

// Returns one value per slot, at index day * slotsPerDay + slot. Invalid dates, a reversed range
// or a non-positive interval give an empty list. With 30-minute slots, slotsPerDay is 86400 / 1800
// = 48; a length that does not divide the day drops the remainder.
QList<double> bookedAgents(Database &db, int centreId, int departmentId, QDate from, QDate to,
                           int intervalMinutes)
{
    QList<double> booked;
    if (!from.isValid() || !to.isValid() || to < from || intervalMinutes <= 0)
        return booked;
    const qint64 days = from.daysTo(to) + 1;
    const qint64 intervalSeconds = qint64(intervalMinutes) * 60;
    const qint64 slotsPerDay = 86400 / intervalSeconds;
    booked.resize(days * slotsPerDay);
    const qint64 periodEnd = days * 86400;

    // The held bookings grouped by date and shift times: one row per kind of shift and day,
    // however many agents hold it. The day before the period brings the night shifts that run
    // into its first morning.
    QString sql =
        QStringLiteral("SELECT s.sc_Dt, f.sft_starttime, f.sft_endtime, COUNT(*) FROM tblSchedule s "
                       "JOIN tblemployee e ON e.emp_empid = s.sc_EmpID "
                       "JOIN tblshift f ON f.sft_shiftid = s.sc_ShiftID "
                       "WHERE s.sc_status = 1 AND s.sc_Dt >= ? AND s.sc_Dt <= ? AND e.emp_positionid = ? "
                       "AND NOT EXISTS (SELECT 1 FROM tblSftCancel c WHERE c.can_shiftid = s.sc_ShiftID "
                       "AND c.can_date = s.sc_Dt)");
    QVariantList values {from.addDays(-1), to, centreId};
    // A department id of zero or less counts every department.
    if (departmentId > 0) {
        sql += QStringLiteral(" AND f.sft_departmentid = ?");
        values << departmentId;
    }
    sql += QStringLiteral(" GROUP BY s.sc_Dt, f.sft_starttime, f.sft_endtime");
    Query q = db.query(sql, values);
    while (q.next()) {
        const QDate date = q.date(0);
        const QTime startTime = q.time(1);
        const QTime endTime = q.time(2);
        if (!date.isValid() || !startTime.isValid() || !endTime.isValid())
            continue;
        const qint64 count = q.integer(3);
        // A shift ending at or before its start runs past midnight: 22:00 to 06:00 gives 21600 -
        // 79200 + 86400 = 28800 s. Equal times count as zero length and are skipped.
        qint64 length = secondsOf(endTime) - secondsOf(startTime);
        if (length < 0)
            length += 86400; // past midnight
        if (length == 0)
            continue;
        // Seconds from the period's first midnight.
        const qint64 start = std::max<qint64>(0, from.daysTo(date) * 86400 + secondsOf(startTime));
        const qint64 end = std::min(periodEnd, from.daysTo(date) * 86400 + secondsOf(startTime) + length);
        // Partly covered slots get a share: with 30-minute slots, a shift starting 08:15 adds
        // count * 900 / 1800 = half an agent per booking to the 08:00 slot.
        for (qint64 slot = start / intervalSeconds; slot * intervalSeconds < end; ++slot) {
            const qint64 covered =
                std::min(end, (slot + 1) * intervalSeconds) - std::max(start, slot * intervalSeconds);
            if (covered > 0)
                booked[slot] += double(count) * double(covered) / double(intervalSeconds);
        }
    }
    return booked;
}

Result compute(Database &db, const Request &request)
{
    Result result;
    // A bad range returns the default Result, with no settings loaded.
    if (!request.from.isValid() || !request.to.isValid() || request.to < request.from)
        return result;
    result.settings = Demand::settings(db, request.centreId);
    const WeekDemand week = Demand::load(db, request.centreId);
    const int interval = week.intervalMinutes();
    const int perDay = week.slotsPerDay();
    const QList<double> booked =
        bookedAgents(db, request.centreId, request.departmentId, request.from, request.to, interval);

    // Each weekday interval is sized once, however many weeks the period holds.
    QList<ErlangC::Staffing> sized(7 * perDay);
    for (int day = 1; day <= 7; ++day) {
        for (int slot = 0; slot < perDay; ++slot) {
            const WeekDemand::Cell cell = week.at(day, slot);
            sized[(day - 1) * perDay + slot] =
                ErlangC::staff(cell.calls, cell.aht, interval, result.settings.goal);
        }
    }

    const qint64 days = request.from.daysTo(request.to) + 1;
    result.intervals.reserve(days * perDay);
    double worstShort = 0;
    for (qint64 d = 0; d < days; ++d) {
        const QDate date = request.from.addDays(d);
        for (int slot = 0; slot < perDay; ++slot) {
            Interval it;
            it.date = date;
            it.startMinute = slot * interval;
            it.demand = week.at(date.dayOfWeek(), slot);
            it.staffing = sized[(date.dayOfWeek() - 1) * perDay + slot];
            // value() gives 0 past the end, for example when bookedAgents returned an empty list.
            it.booked = booked.value(d * perDay + slot);
            // Differences become agent-hours: 2 agents short for 30 minutes adds 2 * 30 / 60 = 1
            // hour to underAgentHours.
            const double difference = it.difference();
            if (difference < 0)
                result.underAgentHours += -difference * interval / 60.0;
            else
                result.overAgentHours += difference * interval / 60.0;
            // A strict comparison with a small tolerance, so among equal shortfalls the earliest
            // interval is kept. When no interval is short, worst is never set here.
            if (-difference > worstShort + 1e-9) {
                worstShort = -difference;
                result.worst = int(result.intervals.size());
            }
            result.intervals.append(it);
        }
    }
    return result;
}

QDateTime Shortfall::start(int interval) const
{
    // Turns an index back into a time: with 30-minute intervals, index 50 is day 50 / 48 = 1 and
    // minute (50 % 48) * 30 = 60, so 01:00 on the second day.
    const int perDay = 1440 / intervalMinutes;
    const QDate date = from.addDays(interval / perDay);
    const int minute = (interval % perDay) * intervalMinutes;
    return QDateTime(date, QTime(minute / 60, minute % 60));
}

// Inverse of start: 00:59 on the first day with 30-minute intervals is index 1. Seconds are
// ignored, and moments before from or past the end give 0.
double Shortfall::at(const QDateTime &moment) const
{
    if (!from.isValid() || !moment.isValid())
        return 0;
    const qint64 day = from.daysTo(moment.date());
    const int minute = moment.time().hour() * 60 + moment.time().minute();
    const qint64 index = day * (1440 / intervalMinutes) + minute / intervalMinutes;
    return index < 0 || index >= agents.size() ? 0.0 : agents.at(index);
}

Shortfall shortfall(Database &db, int centreId, QDate from, QDate to)
{
    // Department 0 covers all departments. Each interval's shortfall is its negative difference
    // made positive, with over-staffing counted as 0.
    const Result result = compute(db, Request {centreId, 0, from, to});
    Shortfall s;
    s.from = from;
    s.intervalMinutes = result.settings.intervalMinutes;
    s.agents.reserve(result.intervals.size());
    for (const Interval &it : result.intervals)
        s.agents.append(std::max(0.0, -it.difference()));
    return s;
}

Table table(const Result &result)
{
    // One leading row holds the headings; the width list gives one width per column.
    Table t(1, 12);
    t.setColumns({tr("Day"), tr("Start"), tr("Calls"), tr("AHT (s)"), tr("Erlangs"), tr("Needed"),
                  tr("To schedule"), tr("Booked"), tr("Short / over"), tr("Service level"), tr("ASA (s)"),
                  tr("Occupancy")},
                 {2700, 700, 800, 800, 900, 800, 1100, 900, 1100, 1200, 900, 1100});
    // The numeric columns, from Calls onward, are right-aligned.
    for (int col = 2; col < 12; ++col)
        t.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    const auto difference = [](double value) {
        const QString text = plain(value, 2);
        // Positive differences get a plus sign, for example "+1.5"; negative ones keep their own
        // minus.
        return value > 0 ? u'+' + text : text;
    };
    // Within 1e-9 of zero counts as balanced and gets no background.
    const auto colour = [](double value) -> std::optional<int> {
        if (value < -1e-9)
            return shortColour;
        if (value > 1e-9)
            return overColour;
        return std::nullopt;
    };
    t.setRows(1 + int(result.intervals.size()));
    for (int i = 0; i < result.intervals.size(); ++i) {
        const Interval &it = result.intervals.at(i);
        const int row = rowOfInterval(i);
        // Intervals needing no agents leave the Erlang, service-level, ASA and occupancy cells
        // blank.
        const bool staffed = it.staffing.needed > 0;
        t.setRowTexts(row,
                      {dayText(it.date), clockText(it.startMinute), plain(it.demand.calls, 2),
                       it.demand.calls > 0 ? plain(it.demand.aht, 1) : QString(),
                       staffed ? QString::number(it.staffing.traffic, 'f', 2) : QString(),
                       QString::number(it.staffing.needed), QString::number(it.staffing.toSchedule),
                       plain(it.booked, 2), difference(it.difference()),
                       staffed ? percent(it.staffing.serviceLevel) : QString(),
                       staffed ? QString::number(it.staffing.averageSpeedOfAnswer, 'f', 1) : QString(),
                       staffed ? percent(it.staffing.occupancy) : QString()});
        t.setBackground(row, 8, colour(it.difference()));
    }
    t.appendRow(); // the empty row before the totals
    int row = t.appendRow();
    t.setText(row, 0, tr("Under-staffed agent-hours"));
    // Hours become rounded minutes for HoursText::total, for example 2.25 hours becomes 135.
    t.setText(row, 1, HoursText::total(int(std::lround(result.underAgentHours * 60))));
    t.setBackground(row, 1, result.underAgentHours > 0 ? std::optional<int>(shortColour) : std::nullopt);
    row = t.appendRow();
    t.setText(row, 0, tr("Over-staffed agent-hours"));
    t.setText(row, 1, HoursText::total(int(std::lround(result.overAgentHours * 60))));
    t.setBackground(row, 1, result.overAgentHours > 0 ? std::optional<int>(overColour) : std::nullopt);
    row = t.appendRow();
    // The worst-interval row fills only the day, start, to-schedule, booked and difference
    // columns.
    if (result.worst >= 0) {
        const Interval &it = result.intervals.at(result.worst);
        t.setText(row, 0, tr("Worst interval: %1").arg(dayText(it.date)));
        t.setText(row, 1, clockText(it.startMinute));
        t.setText(row, 6, QString::number(it.staffing.toSchedule));
        t.setText(row, 7, plain(it.booked, 2));
        t.setText(row, 8, difference(it.difference()));
        t.setBackground(row, 8, shortColour);
    } else {
        t.setText(row, 0, tr("Worst interval: none short"));
    }
    return t;
}

} // namespace Coverage
