/*
 * Builds the roster of held bookings for a Filter and a period, and counts how many shift slots
 * run over the same dates so open shifts can be shown. search and weekly both read bookings
 * through readBookings, which turns the Filter into one Criteria-built query joining schedule,
 * employee, shift and the optional key, pager, department and type tables. slotsByDate counts the
 * shifts running on each weekday, minus that date's cancellations, using the same department, team
 * leader and shift conditions. rosterTable and weeklyTable then lay the bookings out with the
 * shared summary rows and the colour of each employee's type.
 */
#include "scheduling/Roster.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "scheduling/PendingShifts.h"

#include <QSet>
#include <array>
#include <QCoreApplication>

namespace Roster {

namespace {

// Indexed Sunday = 0 … Saturday = 6, to match dayOfWeek() % 7 in slotsByDate; for example a
// Wednesday (Qt day 3) reads sft_wed and a Sunday (Qt day 7) reads index 0, sft_sun.
const char *const dayColumns[] = {"sft_sun", "sft_mon", "sft_tue", "sft_wed",
                                  "sft_thu", "sft_fri", "sft_sat"};

// Gives count "?" marks joined by commas, e.g. 3 gives "?,?,?"; a count of 0 gives an empty
// string, which is why addIdList never calls it with an empty list.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

// An unticked box or an empty selection adds no clause, so ticking a list with nothing chosen
// filters nothing rather than matching nothing.
void addIdList(Criteria &criteria, bool ticked, const QString &column, const QList<int> &ids)
{
    if (!ticked || ids.isEmpty())
        return;
    QVariantList values;
    for (int id : ids)
        values << id;
    criteria.addClause(column + QStringLiteral(" IN (") + placeholders(ids.size()) + u')', values);
}

// An invalid variant, or one whose text is empty, counts as no choice, so a ticked combo left
// blank adds no condition.
bool hasId(const QVariant &id)
{
    return id.isValid() && !id.toString().isEmpty();
}

// EmployeeId, and any value outside the listed cases, falls through to the employee id column; the
// result is only the tie-breaker after the date sort in readBookings.
QString orderColumn(Order order)
{
    switch (order) {
    case Order::FirstName:
        return QStringLiteral("e.emp_empfirstname");
    case Order::LastName:
        return QStringLiteral("e.emp_emplastname");
    case Order::ShiftId:
        return QStringLiteral("f.sft_shiftid");
    case Order::Department:
        return QStringLiteral("d.dpt_departmentname");
    case Order::EmployeeId:
        break;
    }
    return QStringLiteral("e.emp_empid");
}

// The slot filter: the shift conditions of the criteria (department, team leader, shift).
void addShiftConditions(Criteria &criteria, const Filter &filter, const QString &prefix)
{
    // The prefix puts a table alias before the shift columns; slotsByDate passes an empty one
    // because it reads tblshift without an alias.
    addIdList(criteria, filter.byDepartment, prefix + QStringLiteral("sft_departmentid"),
              filter.departmentIds);
    addIdList(criteria, filter.byTeamLeader, prefix + QStringLiteral("sft_teamleaderid"),
              filter.teamLeaderIds);
    if (filter.byShift && !filter.shiftId.isEmpty())
        criteria.addClause(prefix + QStringLiteral("sft_shiftid = ?"), {filter.shiftId});
}

// Shifts that run on each date of first … last and are not cancelled that date, by date.
QHash<QDate, int> slotsByDate(Database &db, Prompter &prompter, const Filter &filter, QDate first, QDate last)
{
    QHash<QDate, int> perDay;
    // A missing or reversed range yields an empty hash, so callers sum to 0 and perDay.value gives
    // 0.
    if (!first.isValid() || !last.isValid() || first > last)
        return perDay;
    Criteria criteria(prompter, db.dialect());
    addShiftConditions(criteria, filter, QString());
    QStringList flags;
    // The flag columns follow dayColumns' order, so result column 1 + d holds weekday d.
    for (const char *column : dayColumns)
        flags << QString::fromLatin1(column);
    struct Shift
    {
        QString key;
        std::array<bool, 7> runs {};
    };
    QList<Shift> shifts;
    Query q = db.query(QStringLiteral("SELECT sft_shiftid,") + flags.join(u',')
                           + QStringLiteral(" FROM tblshift") + criteria.where(),
                       criteria.values());
    while (q.next()) {
        Shift s;
        // Shift ids are case-folded here and on the cancellations, so ids that differ only in case
        // still match.
        s.key = q.text(0).toCaseFolded();
        for (int d = 0; d < 7; ++d)
            s.runs[std::size_t(d)] = q.integer(1 + d) != 0;
        shifts << s;
    }
    // Cancellations for the whole range are read once into a set instead of once per date.
    QSet<QPair<QString, QDate>> cancelled;
    Query c = db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel "
                                      "WHERE can_date >= ? AND can_date <= ?"),
                       {first, last});
    while (c.next())
        cancelled.insert({c.text(0).toCaseFolded(), c.date(1)});
    // Example: a Monday on which 5 shifts have their Monday flag set and one of them is cancelled
    // that date stores 4.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        int count = 0;
        for (const Shift &s : std::as_const(shifts)) {
            if (s.runs[std::size_t(d.dayOfWeek() % 7)] && !cancelled.contains({s.key, d}))
                ++count;
        }
        perDay.insert(d, count);
    }
    return perDay;
}

// Result of readBookings: stopped means a criterion refused the search and its message was shown;
// rows is then empty.
struct Bookings
{
    bool stopped = false;
    QList<Booking> rows;
};

// weekly only changes one check: a weekly search refuses a ticked Shift box with no shift id.
Bookings readBookings(Database &db, Prompter &prompter, const Filter &filter, std::optional<DateRange> range,
                      bool weekly)
{
    Bookings out;
    Criteria criteria(prompter, db.dialect());
    // Only bookings with status 1 are read.
    criteria.addClause(QStringLiteral("s.sc_status = 1"));
    if (range)
        criteria.addClause(QStringLiteral("s.sc_Dt >= ? AND s.sc_Dt <= ?"), {range->first, range->last});
    if (filter.byEmployeeId) {
        bool fromOk = false;
        bool toOk = false;
        // Both bounds must be present and parse as integers after trimming, or the search stops
        // with a message; e.g. "12" to "" is refused, while "12" to "40" keeps ids 12 to 40
        // inclusive.
        const int from = filter.employeeIdFrom.trimmed().toInt(&fromOk);
        const int to = filter.employeeIdTo.trimmed().toInt(&toOk);
        if (filter.employeeIdFrom.trimmed().isEmpty() || filter.employeeIdTo.trimmed().isEmpty() || !fromOk
            || !toOk) {
            prompter.message(QCoreApplication::translate("Roster", "Please Fill EmpID."));
            out.stopped = true;
            return out;
        }
        criteria.addClause(QStringLiteral("e.emp_empid >= ? AND e.emp_empid <= ?"), {from, to});
    }
    if (filter.byShift && filter.shiftId.isEmpty() && weekly) {
        prompter.message(QCoreApplication::translate("Roster", "Please select  Shift ID"));
        out.stopped = true;
        return out;
    }
    if (filter.byStartTime) {
        // Both bounds drop their seconds, so a bound of 09:15:40 is compared as 09:15:00.
        const QTime from(filter.startFrom.hour(), filter.startFrom.minute());
        const QTime to(filter.startTo.hour(), filter.startTo.minute());
        criteria.addClause(QStringLiteral("f.sft_starttime >= ? AND f.sft_starttime <= ?"), {from, to});
    }
    // An empty box is told by the column's own name, as the roster has always named it.
    if (filter.byFirstName)
        criteria.addLike(QStringLiteral("e.emp_empfirstname"), filter.firstName,
                         QStringLiteral("emp_empfirstname"));
    if (filter.byLastName)
        criteria.addLike(QStringLiteral("e.emp_emplastname"), filter.lastName,
                         QStringLiteral("emp_emplastname"));
    if (filter.byPostalCode)
        criteria.addLike(QStringLiteral("e.emp_PostalCode"), filter.postalCode,
                         QStringLiteral("emp_PostalCode"));
    if (filter.byGender)
        criteria.addEquals(QStringLiteral("e.emp_Gender"), filter.gender, QStringLiteral("emp_Gender"));
    if (filter.byShift)
        criteria.addEquals(QStringLiteral("s.sc_shiftid"), filter.shiftId, QStringLiteral("sc_shiftid"));
    // These four criteria add nothing when ticked without a value (see hasId).
    if (filter.byCity && hasId(filter.cityId))
        criteria.addClause(QStringLiteral("e.emp_cityid = ?"), {filter.cityId});
    if (filter.byEmployeeType && hasId(filter.employeeTypeCode))
        criteria.addClause(QStringLiteral("e.emp_emptype = ?"), {filter.employeeTypeCode});
    if (filter.byProvince && hasId(filter.provinceId))
        criteria.addClause(QStringLiteral("e.emp_provinceid = ?"), {filter.provinceId});
    if (filter.byCallCenter && hasId(filter.callCenterId))
        criteria.addClause(QStringLiteral("e.emp_positionid = ?"), {filter.callCenterId});
    // Department and team leader are taken from the booked shift's columns, not the employee's.
    addIdList(criteria, filter.byDepartment, QStringLiteral("f.sft_departmentid"), filter.departmentIds);
    addIdList(criteria, filter.byTeamLeader, QStringLiteral("f.sft_teamleaderid"), filter.teamLeaderIds);

    // With a department search the rows are grouped by employee name, then date; otherwise date
    // comes first. The chosen order column and finally s.sc_ID break ties, so rows with equal keys
    // keep a fixed order.
    const QString order = filter.byDepartment
        ? QStringLiteral(" ORDER BY e.emp_emplastname, e.emp_empfirstname, s.sc_Dt, ")
            + orderColumn(filter.order)
        : QStringLiteral(" ORDER BY s.sc_Dt, ") + orderColumn(filter.order);
    // A shift without a key, pager or department is still on the roster: outer joins.
    Query q =
        db.query(QStringLiteral("SELECT s.sc_Dt, f.sft_description, f.sft_shiftid, k.ky_key, p.pg_PagerID, "
                                "f.sft_starttime, f.sft_endtime, f.sft_totalhours, e.emp_emplastname, "
                                "e.emp_empfirstname, e.emp_empid, t.typ_color "
                                "FROM tblSchedule s JOIN tblemployee e ON s.sc_EmpID = e.emp_empid "
                                "JOIN tblshift f ON s.sc_ShiftID = f.sft_shiftid "
                                "LEFT JOIN tblKey k ON f.sft_keyid = k.ky_keyid "
                                "LEFT JOIN tblPager p ON f.sft_pagerid = p.pg_ID "
                                "LEFT JOIN tbldepartment d ON f.sft_departmentid = d.dpt_departmentid "
                                "LEFT JOIN tblEmpType t ON e.emp_emptype = t.typ_emptypecode")
                     + criteria.where() + order + QStringLiteral(", s.sc_ID"),
                 criteria.values());
    // A shift's times are the same on each of its bookings: read once per shift.
    QHash<QString, std::array<QTime, 3>> timesOfShift;
    while (q.next()) {
        Booking b;
        b.date = q.date(0);
        b.description = q.text(1);
        b.shiftId = q.text(2);
        b.key = q.text(3);
        b.pager = q.text(4);
        // The cache is keyed by the shift id exactly as read, not case-folded, so later rows of
        // that id reuse the first row's times.
        auto times = timesOfShift.constFind(b.shiftId);
        if (times == timesOfShift.cend())
            times = timesOfShift.insert(b.shiftId, {q.time(5), q.time(6), q.time(7)});
        b.start = (*times)[0];
        b.end = (*times)[1];
        b.total = (*times)[2];
        b.name = q.text(8) + u' ' + q.text(9);
        b.employeeId = q.integer(10);
        // A null type colour leaves typeColour empty, and paintRows then leaves that row
        // unpainted.
        if (!q.isNull(11))
            b.typeColour = q.integer(11);
        out.rows << b;
    }
    return out;
}

// Bookings whose shift id is an empty string are not counted as scheduled.
int scheduledCount(const QList<Booking> &rows)
{
    int count = 0;
    for (const Booking &b : rows) {
        if (!b.shiftId.isEmpty())
            ++count;
    }
    return count;
}

// Appends four rows: a blank one, then scheduled, slots and not filled, all in column col (0 on
// the weekly grid, 2 on the roster). Not filled is slots minus scheduled and goes negative when
// bookings outnumber slots.
void addSummary(Table &t, const Counts &counts, int col, bool weekly)
{
    t.appendRow(); // the empty row between the bookings and the counts
    t.setText(t.appendRow(), col, scheduledText(counts.scheduled, weekly));
    t.setText(t.appendRow(), col, slotsText(counts.slotCount, weekly));
    t.setText(t.appendRow(), col, notFilledText(counts.notFilled(), weekly));
}

// Each booking row takes the colour of its employee's type, read with the bookings.
void paintRows(Table &t, const QList<Booking> &rows)
{
    // Booking i is painted on table row i + 1, one below its index in rows.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].typeColour)
            t.setRowBackground(i + 1, rows[i].typeColour);
    }
}

Table weeklyTable(const Result &result)
{
    Table t;
    t.setColumns(
        {QCoreApplication::translate("Roster", "Description"),
         QCoreApplication::translate("Roster", "ShiftID"), QCoreApplication::translate("Roster", "Key"),
         QCoreApplication::translate("Roster", "Pager"), QCoreApplication::translate("Roster", "StartTime"),
         QCoreApplication::translate("Roster", "EndTime"), QCoreApplication::translate("Roster", "TotalHrs"),
         QCoreApplication::translate("Roster", "EmpID"), QCoreApplication::translate("Roster", "Name"),
         QCoreApplication::translate("Roster", "Sign-In"), QCoreApplication::translate("Roster", "Sign-Out")},
        {2700, 1900, 1200, 1000, 1000, 1000, 1000, 700, 2500, 1500, 1500});
    TimeTexts times;
    for (const Booking &b : result.bookings) {
        const int r = t.appendRow();
        // Nine cells fill the eleven columns; Sign-In and Sign-Out stay empty to be signed on
        // paper.
        const QStringList cells = {
            b.description,  b.shiftId,    b.key,          b.pager,
            times(b.start), times(b.end), times(b.total), QString::number(b.employeeId),
            b.name};
        for (int c = 0; c < cells.size(); ++c)
            t.setText(r, c, cells[c]);
    }
    addSummary(t, result.counts, 0, true);
    paintRows(t, result.bookings);
    return t;
}

} // namespace

// The weekly and roster texts differ only in capitalisation; count 12 gives the label followed by
// "12".
QString scheduledText(int count, bool weekly)
{
    return (weekly ? QCoreApplication::translate("Roster", "Total Scheduled to Work: ")
                   : QCoreApplication::translate("Roster", "Total Scheduled To Work: "))
        + QString::number(count);
}

QString slotsText(int count, bool weekly)
{
    return (weekly ? QCoreApplication::translate("Roster", "Total Shifts for Day:")
                   : QCoreApplication::translate("Roster", "Total Shifts For Day:"))
        + QString::number(count);
}

// The weekly flag is ignored: both views show the same warning text.
QString notFilledText(int count, bool)
{
    return QCoreApplication::translate("Roster", "Warning Shifts Not Filled: ") + QString::number(count);
}

Result search(Database &db, Prompter &prompter, const Filter &filter, const DatePeriod &period)
{
    Result result;
    const std::optional<DateRange> range = period.range();
    Bookings read = readBookings(db, prompter, filter, range, false);
    result.stopped = read.stopped;
    result.bookings = std::move(read.rows);
    // With no date range and no bookings there is no span to count slots over, so the counts stay
    // zero; a dated period with no bookings still goes on and counts its slots.
    if (result.stopped || (result.bookings.isEmpty() && !range))
        return result;
    result.counts.scheduled = scheduledCount(result.bookings);
    // A roster over every date counts the perDay of the days it spans.
    QDate first = range ? range->first : result.bookings.first().date;
    QDate last = range ? range->last : result.bookings.first().date;
    if (!range) {
        for (const Booking &b : std::as_const(result.bookings)) {
            first = std::min(first, b.date);
            last = std::max(last, b.date);
        }
    }
    const auto perDay = slotsByDate(db, prompter, filter, first, last);
    // The hash's order does not matter here, as its values are only summed.
    for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
        result.counts.slotCount += it.value();
    return result;
}

// Ten of the twelve columns are filled from each booking; the two sign columns stay empty, and the
// summary goes under ShiftID (column 2).
Table rosterTable(const Result &result)
{
    Table t;
    t.setColumns(
        {QCoreApplication::translate("Roster", "Date"), QCoreApplication::translate("Roster", "Description"),
         QCoreApplication::translate("Roster", "ShiftID"), QCoreApplication::translate("Roster", "Key"),
         QCoreApplication::translate("Roster", "Pager"), QCoreApplication::translate("Roster", "StartTime"),
         QCoreApplication::translate("Roster", "EndTime"), QCoreApplication::translate("Roster", "TotalHrs"),
         QCoreApplication::translate("Roster", "Name"), QCoreApplication::translate("Roster", "EMP ID"),
         QCoreApplication::translate("Roster", "Sign-In"), QCoreApplication::translate("Roster", "Sign-Out")},
        {1000, 1900, 2800, 1200, 1000, 1000, 1000, 1000, 2500, 1000, 1500, 1500});
    DateTexts dates;
    TimeTexts times;
    for (const Booking &b : result.bookings) {
        const int r = t.appendRow();
        const QStringList cells = {
            dates(b.date),  b.description, b.shiftId,      b.key,  b.pager,
            times(b.start), times(b.end),  times(b.total), b.name, QString::number(b.employeeId)};
        for (int c = 0; c < cells.size(); ++c)
            t.setText(r, c, cells[c]);
    }
    addSummary(t, result.counts, 2, false);
    paintRows(t, result.bookings);
    return t;
}

QList<WeekDay> weekly(Database &db, Prompter &prompter, const Filter &filter, QDate date, bool *stopped)
{
    QList<WeekDay> week;
    const QDate monday = PendingShifts::upcomingWeekStart(date);
    // One read covers the whole week; each of the seven days then scans all its rows to pick its
    // own.
    Bookings read = readBookings(db, prompter, filter, DateRange {monday, monday.addDays(6)}, true);
    if (stopped)
        *stopped = read.stopped;
    // When refused, no slot query runs and the list is empty; stopped reports why when the caller
    // passed a pointer.
    if (read.stopped)
        return week;
    const auto perDay = slotsByDate(db, prompter, filter, monday, monday.addDays(6));
    for (int k = 0; k < 7; ++k) {
        WeekDay day;
        day.date = monday.addDays(k);
        day.caption = QStringLiteral("    ") + DateText::shortDate(day.date) + QStringLiteral("    (")
            + DateText::weekdayName(day.date.dayOfWeek()) + u')';
        for (const Booking &b : std::as_const(read.rows)) {
            if (b.date == day.date)
                day.result.bookings << b;
        }
        day.result.counts.scheduled = scheduledCount(day.result.bookings);
        // A date missing from perDay gives 0 slots.
        day.result.counts.slotCount = perDay.value(day.date);
        day.table = weeklyTable(day.result);
        week << day;
    }
    return week;
}

} // namespace Roster
