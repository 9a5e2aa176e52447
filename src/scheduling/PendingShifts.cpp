/*
 * Builds the pending-shift views: a grid for a week or month, and seven upcoming day tables. Both
 * turn the ticked Filter fields into Criteria clauses and read the matching tblshift rows, with
 * their seven weekday flags, into ShiftRow. A TakenSlots is then built over the period from that
 * same shift list; it reads held bookings and cancellations once and marks a flat shift-by-day
 * grid. A shift appears on a date only when runsOn is true and isTaken is false. TakenSlots rows
 * are positions in the shift list, so it must be built from the list the output loops walk.
 */
#include "scheduling/PendingShifts.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/Criteria.h"
#include "data/Database.h"

#include <QHash>
#include <algorithm>
#include <vector>
#include <QCoreApplication>

namespace PendingShifts {

namespace {

// Weekday flags of tblshift, by QDate::dayOfWeek() % 7 (Sunday first).
const char *const dayColumns[] = {"sft_sun", "sft_mon", "sft_tue", "sft_wed",
                                  "sft_thu", "sft_fri", "sft_sat"};

// Gives one "?" per value, comma-joined: 3 gives "?,?,?". addIdList never calls it with zero,
// which would give an empty IN list.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

QVariantList asValues(const QList<int> &ids)
{
    QVariantList values;
    for (int id : ids)
        values << id;
    return values;
}

// A ticked list with nothing selected narrows nothing, as on the other criteria screens.
void addIdList(Criteria &criteria, bool ticked, const QString &column, const QList<int> &ids)
{
    // The placeholders and their bound values are added in one clause, so their counts always
    // match.
    if (ticked && !ids.isEmpty())
        criteria.addClause(column + QStringLiteral(" IN (") + placeholders(ids.size()) + u')', asValues(ids));
}

struct ShiftRow
{
    QString code;
    // Indexed by dayOfWeek() % 7: Sunday (7) is 0, Monday is 1, Saturday is 6.
    std::array<bool, 7> runs {}; // Sunday first
    QStringList details; // the upcoming tab's columns
};

// Shift codes compare without case, as the database compares them.
QString key(const QString &code)
{
    return code.toCaseFolded();
}

// Which slots of the listed shifts are taken (held by someone or cancelled) on each day of
// from … to: a flat grid of shifts by days, filled from the period's bookings and cancellations.
class TakenSlots
{
public:
    // m_days counts both ends: from == to gives 1. If to is before from, m_days is negative, the
    // grid is sized 0, nothing is marked and isTaken is always false.
    TakenSlots(Database &db, const QList<ShiftRow> &shifts, QDate from, QDate to)
        : m_from(from)
        , m_days(int(from.daysTo(to)) + 1)
        , m_taken(std::size_t(shifts.size()) * std::size_t(std::max(m_days, 0)), false)
    {
        // Bookings name a shift as it is stored; other spellings are found without case.
        QHash<QString, int> exact;
        QHash<QString, int> folded;
        // QHash::insert replaces, so with two shifts sharing a code (or a case-folded code) only
        // the later index receives marks.
        for (int i = 0; i < shifts.size(); ++i) {
            exact.insert(shifts[i].code, i);
            folded.insert(key(shifts[i].code), i);
        }
        const auto mark = [&](const QString &code, QDate date) {
            // The exact match is tried first, so a code that differs only in case from another
            // listed shift goes to its own row.
            int shift = exact.value(code, -1);
            if (shift < 0)
                shift = folded.value(key(code), -1);
            const qint64 day = m_from.daysTo(date);
            // Rows with an unknown code, an invalid date or a date outside the period are dropped.
            if (shift >= 0 && date.isValid() && day >= 0 && day < m_days)
                m_taken[std::size_t(shift) * std::size_t(m_days) + std::size_t(day)] = true;
        };
        // Only status-1 bookings count as held; bookings with any other status leave the slot
        // pending.
        Query held = db.query(QStringLiteral("SELECT sc_ShiftID, sc_Dt FROM tblSchedule "
                                             "WHERE sc_status = 1 AND sc_Dt >= ? AND sc_Dt <= ?"),
                              {from, to});
        while (held.next())
            mark(held.text(0), held.date(1));
        Query cancelled = db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel "
                                                  "WHERE can_date >= ? AND can_date <= ?"),
                                   {from, to});
        while (cancelled.next())
            mark(cancelled.text(0), cancelled.date(1));
    }

    bool isTaken(int shift, QDate date) const
    {
        const qint64 day = m_from.daysTo(date);
        // Only the day is bounds-checked; shift must be an index into the list the grid was built
        // from.
        return day >= 0 && day < m_days
            && m_taken[std::size_t(shift) * std::size_t(m_days) + std::size_t(day)];
    }

private:
    QDate m_from;
    int m_days;
    // Cell (shift, day) is at shift * m_days + day: with 3 days, shift 2 on day 1 is index 7.
    std::vector<bool> m_taken;
};

QString flagList()
{
    QStringList columns;
    for (const char *column : dayColumns)
        columns << QString::fromLatin1(column);
    return columns.join(u',');
}

void readFlags(const Query &q, int first, ShiftRow &row)
{
    // Reads seven consecutive columns starting at first, in dayColumns order, so each SELECT must
    // put flagList() there: search starts at 1, upcoming at 7.
    for (int d = 0; d < 7; ++d)
        row.runs[std::size_t(d)] = q.integer(first + d) != 0;
}

bool runsOn(const ShiftRow &shift, QDate date)
{
    return shift.runs[std::size_t(date.dayOfWeek() % 7)];
}

} // namespace

QList<QDate> days(QDate date, Span span)
{
    QList<QDate> list;
    if (!date.isValid())
        return list;
    if (span == Span::Week) {
        // dayOfWeek() % 7 is the number of days since Sunday: Wednesday (3) steps back 3, and
        // Sunday (0) stays put.
        const QDate sunday = date.addDays(-(date.dayOfWeek() % 7));
        for (int i = 0; i < 7; ++i)
            list << sunday.addDays(i);
    } else {
        // Month span: every day from the 1st through daysInMonth().
        const QDate first(date.year(), date.month(), 1);
        for (int i = 0; i < date.daysInMonth(); ++i)
            list << first.addDays(i);
    }
    return list;
}

// Wednesday (3) gives addDays(-2), the Monday; a Monday gives itself; a Sunday (7) gives the next
// day.
QDate upcomingWeekStart(QDate date)
{
    // Sunday belongs to the week that starts the next day.
    return date.dayOfWeek() == 7 ? date.addDays(1) : date.addDays(1 - date.dayOfWeek());
}

std::optional<Grid> search(Database &db, Prompter &prompter, const Filter &filter, QDate date, Span span)
{
    Criteria criteria(prompter, db.dialect());
    addIdList(criteria, filter.byTeamLeader, QStringLiteral("sft_teamleaderid"), filter.teamLeaderIds);
    addIdList(criteria, filter.byDepartment, QStringLiteral("sft_departmentid"), filter.departmentIds);
    // Only the shift criterion refuses an empty value, with a message and nullopt; an empty
    // description is passed on as typed.
    if (filter.byShift) {
        if (filter.shiftId.isEmpty()) {
            prompter.message(QCoreApplication::translate("PendingShifts", "Please Insert Shift ID."));
            return std::nullopt;
        }
        criteria.addEquals(QStringLiteral("sft_shiftid"), filter.shiftId);
    }
    if (filter.byDescription)
        criteria.addLike(QStringLiteral("sft_Description"), filter.description);

    Grid grid;
    grid.dates = days(date, span);
    QList<ShiftRow> shifts;
    Query q = db.query(QStringLiteral("SELECT sft_shiftid,") + flagList() + QStringLiteral(" FROM tblshift")
                           + criteria.where() + QStringLiteral(" ORDER BY sft_shiftid"),
                       criteria.values());
    while (q.next()) {
        ShiftRow row;
        row.code = q.text(0);
        readFlags(q, 1, row);
        shifts << row;
    }

    Table &t = grid.table;
    // Two header rows plus one row per shift, and one column per date; the headers are written
    // even when no shift matches.
    t.resize(2 + int(shifts.size()), int(grid.dates.size()));
    for (int c = 0; c < grid.dates.size(); ++c) {
        t.setColWidth(c, 1680);
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        t.setText(0, c, DateText::weekdayName(grid.dates[c].dayOfWeek()));
        t.setText(1, c, DateText::shortDate(grid.dates[c]) + u' ');
    }
    // With no dates (invalid date) or no shifts, the grid is returned with headers only, before
    // dates.first() would be read from an empty list.
    if (grid.dates.isEmpty() || shifts.isEmpty())
        return grid;
    // One TakenSlots covers the first to the last column date, so the whole week or month needs
    // just two queries.
    const TakenSlots taken(db, shifts, grid.dates.first(), grid.dates.last());
    for (int r = 0; r < shifts.size(); ++r) {
        const ShiftRow &shift = shifts[r];
        for (int c = 0; c < grid.dates.size(); ++c) {
            const QDate d = grid.dates[c];
            // A shift that doesn't run that weekday, or is taken, leaves its cell blank, so every
            // shift keeps its row.
            if (runsOn(shift, d) && !taken.isTaken(r, d))
                t.setText(2 + r, c, shift.code);
        }
    }
    return grid;
}

QList<UpcomingDay> upcoming(Database &db, const Filter &filter, QDate date)
{
    SilentPrompter silent; // the upcoming criteria have no empty field to refuse
    Criteria criteria(silent, db.dialect());
    // Only department and team leader narrow this query; the shift and description fields of
    // Filter are ignored.
    addIdList(criteria, filter.byDepartment, QStringLiteral("s.sft_departmentid"), filter.departmentIds);
    addIdList(criteria, filter.byTeamLeader, QStringLiteral("s.sft_teamleaderid"), filter.teamLeaderIds);

    // A shift without a key, pager or department is still a slot to fill: outer joins.
    QList<ShiftRow> shifts;
    // Columns 0–6 feed the details and the weekday flags follow from column 7, matching
    // readFlags(q, 7, row).
    Query q = db.query(QStringLiteral("SELECT s.sft_shiftid, s.sft_description, k.ky_key, p.pg_PagerID, "
                                      "s.sft_starttime, s.sft_endtime, s.sft_totalhours,")
                           + flagList()
                           + QStringLiteral(" FROM tblshift s LEFT JOIN tblKey k ON s.sft_keyid = k.ky_keyid"
                                            " LEFT JOIN tblPager p ON s.sft_pagerid = p.pg_ID")
                           + criteria.where() + QStringLiteral(" ORDER BY s.sft_shiftid"),
                       criteria.values());
    while (q.next()) {
        ShiftRow row;
        row.code = q.text(0);
        // Exactly seven strings, one per header column; the loop at the end of each day reads
        // details[0..6].
        row.details = {q.text(0),
                       q.text(1),
                       q.text(2),
                       q.text(3),
                       DateText::hhmm(q.time(4)),
                       DateText::hhmm(q.time(5)),
                       DateText::hhmm(q.time(6))};
        readFlags(q, 7, row);
        shifts << row;
    }

    const QDate monday = upcomingWeekStart(date);
    // The taken grid spans the Monday to the following Sunday, the same seven dates the loop below
    // builds.
    const TakenSlots taken(db, shifts, monday, monday.addDays(6));
    // One width per detail column, in header order.
    static const int widths[] = {1500, 3000, 1200, 1200, 1000, 1000, 1000};
    QList<UpcomingDay> week;
    for (int k = 0; k < 7; ++k) {
        UpcomingDay day;
        day.date = monday.addDays(k);
        day.caption = QStringLiteral("    ") + DateText::shortDate(day.date) + QStringLiteral("    (")
            + DateText::weekdayName(day.date.dayOfWeek()) + u')';
        day.table.setHeader({QCoreApplication::translate("PendingShifts", "ShiftID"),
                             QCoreApplication::translate("PendingShifts", "Description"),
                             QCoreApplication::translate("PendingShifts", "Key"),
                             QCoreApplication::translate("PendingShifts", "Pager"),
                             QCoreApplication::translate("PendingShifts", "StartTime"),
                             QCoreApplication::translate("PendingShifts", "EndTime"),
                             QCoreApplication::translate("PendingShifts", "Total Hrs")});
        for (int c = 0; c < 7; ++c) {
            day.table.setColWidth(c, widths[c]);
            day.table.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (int r = 0; r < shifts.size(); ++r) {
            const ShiftRow &shift = shifts[r];
            // Unlike the grid, an unavailable shift adds no row, so each day's table lists only
            // its pending shifts.
            if (!runsOn(shift, day.date) || taken.isTaken(r, day.date))
                continue;
            const int row = day.table.appendRow();
            for (int c = 0; c < 7; ++c)
                day.table.setText(row, c, shift.details[c]);
        }
        // All seven days are appended, even those with no pending shift.
        week << day;
    }
    return week;
}

} // namespace PendingShifts
