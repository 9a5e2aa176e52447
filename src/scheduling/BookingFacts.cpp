/*
 * Holds, for one employee and one shift, what the booking checks read, cached in hashes keyed by
 * date. The constructor always reads the employee row; only with Needs::Everything does it also
 * read every shift's length, the chosen shift's row and the training record. cover() and
 * coverDate() then load the date-bound facts forward in ranges: the shift's holders, the
 * employee's bookings, the cancellations and the leaves. Callers must cover a date before asking
 * about it. The run's own writes are mirrored through addBooking, removeBookings and forgetCall,
 * and refreshDay re-reads one day and week from the database.
 */
#include "scheduling/BookingFacts.h"

#include "data/Database.h"
#include "scheduling/Recurrence.h"

#include <algorithm>

namespace {

QString key(const QString &shiftId)
{
    // Shift codes compare without regard to case, as the database compares them.
    return shiftId.toLower();
}

} // namespace

// With Needs::Holders or Needs::Nothing, shift() stays not found and trained() stays false,
// because those loads are skipped.
BookingFacts::BookingFacts(Database &db, int employeeId, const QString &shiftId, Needs needs)
    : m_db(db)
    , m_employeeId(employeeId)
    , m_shiftId(shiftId)
    , m_needs(needs)
{
    // Every category needs the employee's type; only the acceptance chain needs the rest.
    loadEmployee();
    if (m_needs != Needs::Everything)
        return;
    loadShifts();
    m_trained =
        m_db.exists(QStringLiteral("SELECT tr_EmpID FROM tblTrained WHERE tr_EmpID = ? AND tr_ShiftID = ?"),
                    {m_employeeId, m_shiftId});
}

// The column order must match the offsets readEmployee reads: 17 columns, from first + 0 to first
// + 16, with Sunday to Saturday at first + 10 to first + 16.
QString BookingFacts::employeeColumns()
{
    return QStringLiteral(
        "emp_ConsecutiveDays, emp_MaxHourPerWeek, typ_emptype, emp_av_2dtstatus, emp_av_startdt, "
        "emp_av_enddt, emp_av_fullavail, emp_av_morning, emp_av_noon, emp_av_night, emp_av_sun, "
        "emp_av_mon, emp_av_tue, emp_av_wed, emp_av_thr, emp_av_fri, emp_av_sat");
}

// The not-available flag and the weekday flags count only when they equal 1, while the four
// time-of-day flags count when they are non-zero. A weekday value of 2 therefore reads as
// unavailable, but a morning value of 2 reads as available.
BookingFacts::Employee BookingFacts::readEmployee(const Query &q, int first)
{
    Employee e;
    e.found = true;
    e.consecutiveDays = q.number(first);
    e.maxHoursPerWeek = q.number(first + 1);
    e.type = q.text(first + 2);
    e.notAvailableBetween = q.integer(first + 3) == 1;
    e.notAvailableFrom = q.date(first + 4);
    e.notAvailableTo = q.date(first + 5);
    e.fullAvail = q.integer(first + 6) != 0;
    e.morning = q.integer(first + 7) != 0;
    e.noon = q.integer(first + 8) != 0;
    e.night = q.integer(first + 9) != 0;
    for (int w = 0; w < 7; ++w)
        e.weekdays[std::size_t(w)] = q.integer(first + 10 + w) == 1;
    return e;
}

// readShift reads the start at first + 1 and the weekdays at first + 3 to first + 9; readLength
// reads first + 2. The shift code at first + 0 is read by loadShifts itself.
QString BookingFacts::shiftColumns()
{
    return QStringLiteral("sft_shiftid, sft_starttime, sft_totalhours, sft_sun, sft_mon, sft_tue, "
                          "sft_wed, sft_thu, sft_fri, sft_sat");
}

BookingFacts::Shift BookingFacts::readShift(const Query &q, int first)
{
    Shift shift;
    shift.found = true;
    shift.start = q.time(first + 1);
    for (int w = 0; w < 7; ++w)
        shift.weekdays[std::size_t(w)] = q.integer(first + 3 + w) != 0;
    return shift;
}

// The length is stored as a time of day. For example, 07:30 gives {7, 30}, and a NULL length gives
// nothing, so that shift adds no hours.
std::optional<BookingFacts::WeekHours> BookingFacts::readLength(const Query &q, int first)
{
    if (q.isNull(first + 2))
        return std::nullopt;
    const QTime length = q.time(first + 2);
    return WeekHours {length.hour(), length.minute()};
}

QString BookingFacts::leaveCategory()
{
    return QStringLiteral("Leave");
}

// Both ends are inclusive. The window applies only when the flag is set and both dates are valid.
bool BookingFacts::inNotAvailableWindow(const Employee &e, const QDate &date)
{
    return e.notAvailableBetween && e.notAvailableFrom.isValid() && e.notAvailableTo.isValid()
        && date >= e.notAvailableFrom && date <= e.notAvailableTo;
}

// Nothing is barred when the employee or shift was not found, the employee is fully available, or
// the start is unset. For example, a 12:30 start with noon false returns Noon, and a 03:00 start
// falls in Night.
std::optional<AnswerFamily> BookingFacts::timeOfDayBarred(const Employee &e, const Shift &shift)
{
    const QTime start = shift.start;
    if (!e.found || e.fullAvail || !shift.found || !start.isValid())
        return std::nullopt;
    // Starts between 03:00 and 04:00, or between 11:59 and 12:00, belong to no period.
    if (start >= QTime(4, 0) && start <= QTime(11, 59))
        return e.morning ? std::nullopt : std::optional(AnswerFamily::Morning);
    if (start >= QTime(12, 0) && start <= QTime(20, 59))
        return e.noon ? std::nullopt : std::optional(AnswerFamily::Noon);
    if (start <= QTime(3, 0) || start >= QTime(21, 0))
        return e.night ? std::nullopt : std::optional(AnswerFamily::Night);
    return std::nullopt;
}

bool BookingFacts::availableOnWeekday(const Employee &e, const QDate &date)
{
    // The weekday array is indexed from Sunday = 0, the same index weekStart uses.
    return e.weekdays[std::size_t(RecurrenceWalk::weekdayIndex(date))];
}

// A limit of 7 or more never trips. Otherwise the limit is crossed only when bookings exceed it:
// with a limit of 5, five bookings pass and six do not. Two shifts on one day count as two.
bool BookingFacts::daysOverLimit(const Employee &e, int bookedInWeek)
{
    return e.consecutiveDays < 7 && bookedInWeek > e.consecutiveDays;
}

// For example, 38 hours and 150 minutes give 38 + 2 = 40, which does not exceed a maximum of 40.
bool BookingFacts::hoursOverLimit(const Employee &e, const WeekHours &booked)
{
    // Whole hours: the minutes past the last full hour do not count.
    return booked.hours + booked.minutes / 60 > e.maxHoursPerWeek;
}

// With no matching row the employee stays not found with empty type, so the employee counts as
// neither "FT" nor "PT".
void BookingFacts::loadEmployee()
{
    Query q = m_db.query(QStringLiteral("SELECT ") + employeeColumns()
                             + QStringLiteral(" FROM tblemployee LEFT JOIN tblEmpType ON emp_emptype = "
                                              "typ_emptypecode WHERE emp_empid = ?"),
                         {m_employeeId});
    if (q.next())
        m_employee = readEmployee(q, 0);
}

// Codes that differ only in case share one key, so their lengths add together; the first matching
// row supplies the chosen shift.
void BookingFacts::loadShifts()
{
    // Every shift's length, for the hours booked in a week; the chosen shift's own row.
    Query q = m_db.query(QStringLiteral("SELECT ") + shiftColumns() + QStringLiteral(" FROM tblshift"));
    const QString chosen = key(m_shiftId);
    while (q.next()) {
        const QString code = key(q.text(0));
        if (const std::optional<WeekHours> length = readLength(q, 0)) {
            WeekHours &sum = m_lengths[code];
            sum.hours += length->hours;
            sum.minutes += length->minutes;
        }
        if (code == chosen && !m_shift.found)
            m_shift = readShift(q, 0);
    }
}

// The first call fixes the chunk size used by later coverDate extensions: at least 31 days, or the
// first range's length. For example, 1 Jan to 31 Mar gives 90. Later calls load only past
// m_loadedTo, and dates before the first range are never loaded. Needs::Nothing loads nothing and
// leaves m_loadedTo invalid.
void BookingFacts::cover(const QDate &first, const QDate &last)
{
    if (m_needs == Needs::Nothing || !first.isValid() || !last.isValid())
        return;
    if (!m_loadedTo.isValid()) {
        m_loadedFrom = first;
        m_chunkDays = std::max<int>(31, int(first.daysTo(last)) + 1);
        loadRange(first, last);
        return;
    }
    if (last > m_loadedTo)
        loadRange(m_loadedTo.addDays(1), last);
}

// When nothing is loaded yet, one chunk starting at date is covered. Otherwise each extension
// reaches at least one chunk past m_loadedTo. For example, with data loaded to 30 Apr, a chunk of
// 31 days and a date of 3 May, the range 1 May to 31 May is loaded.
void BookingFacts::coverDate(const QDate &date)
{
    if (!m_loadedTo.isValid()) {
        cover(date, date.addDays(m_chunkDays - 1));
        return;
    }
    if (m_needs == Needs::Nothing || date <= m_loadedTo)
        return;
    loadRange(m_loadedTo.addDays(1), std::max(date, m_loadedTo.addDays(m_chunkDays)));
}

void BookingFacts::loadRange(const QDate &from, const QDate &to)
{
    // m_loadedTo advances first, so the coverage marker moves even when the queries that follow
    // load nothing.
    m_loadedTo = to;
    // Only active (status 1) bookings count. Ordering by sc_ID keeps the earliest booking first,
    // which holderOn reports.
    Query holders =
        m_db.query(QStringLiteral("SELECT sc_Dt, sc_EmpID FROM tblSchedule WHERE sc_ShiftID = ? AND "
                                  "sc_Dt >= ? AND sc_Dt <= ? AND sc_status = 1 ORDER BY sc_ID"),
                   {m_shiftId, from, to});
    while (holders.next())
        m_holders[holders.date(0)].append(holders.integer(1));
    if (m_needs != Needs::Everything)
        return;

    // The employee's bookings in whole Sunday–Saturday weeks around the range.
    const QDate bookingsFrom = m_bookingsTo.isValid() ? m_bookingsTo.addDays(1) : weekStart(from);
    const QDate bookingsTo = weekEnd(to);
    if (bookingsFrom <= bookingsTo) {
        Query q = m_db.query(
            QStringLiteral("SELECT sc_ID, sc_Dt, sc_ShiftID FROM tblSchedule WHERE sc_EmpID = ? AND "
                           "sc_Dt >= ? AND sc_Dt <= ? AND sc_status = 1 ORDER BY sc_ID"),
            {m_employeeId, bookingsFrom, bookingsTo});
        while (q.next())
            m_bookings[q.date(1)].append({q.value(0).toLongLong(), q.text(2)});
        m_bookingsTo = bookingsTo;
    }

    Query cancels = m_db.query(
        QStringLiteral(
            "SELECT can_date FROM tblSftCancel WHERE can_shiftid = ? AND can_date >= ? AND can_date <= ?"),
        {m_shiftId, from, to});
    while (cancels.next())
        m_cancelled.insert(cancels.date(0));

    // Leaves are the employee's communications whose output is in the leave category. They are
    // ordered by ca_id, so leaveOn reports the earliest.
    Query leaves = m_db.query(
        QStringLiteral(
            "SELECT ca_id, ca_Dt, comm_type FROM tblcall, tblcommoutput WHERE ca_EmpID = ? AND "
            "ca_output = comm_id AND comm_category = ? AND ca_Dt >= ? AND ca_Dt <= ? ORDER BY ca_id"),
        {m_employeeId, leaveCategory(), from, to});
    while (leaves.next())
        m_leaves[leaves.date(1)].append({leaves.value(0).toLongLong(), leaves.text(2)});
}

// The one query returns both the shift's rows on date and the employee's rows for the week. The
// cached day and week are cleared before refilling, so rows read earlier are not counted twice.
void BookingFacts::refreshDay(const QDate &date)
{
    if (m_needs != Needs::Everything)
        return;
    const QDate first = weekStart(date);
    const QDate last = weekEnd(date);
    Query q = m_db.query(
        QStringLiteral("SELECT sc_ID, sc_Dt, sc_EmpID, sc_ShiftID FROM tblSchedule WHERE sc_status = 1 AND "
                       "((sc_ShiftID = ? AND sc_Dt = ?) OR (sc_EmpID = ? AND sc_Dt >= ? AND sc_Dt <= ?)) "
                       "ORDER BY sc_ID"),
        {m_shiftId, date, m_employeeId, first, last});
    m_holders.remove(date);
    for (QDate d = first; d <= last; d = d.addDays(1))
        m_bookings.remove(d);
    const QString chosen = key(m_shiftId);
    while (q.next()) {
        const QDate day = q.date(1);
        const QString shift = q.text(3);
        // The employee's rows on other days of the week come back too, so both the day and the
        // shift, compared without case, must match before a row counts as a holder.
        if (day == date && key(shift) == chosen)
            m_holders[day].append(q.integer(2));
        if (q.integer(2) == m_employeeId)
            m_bookings[day].append({q.value(0).toLongLong(), shift});
    }
}

QDate BookingFacts::weekStart(const QDate &date)
{
    return date.addDays(-RecurrenceWalk::weekdayIndex(date));
}

// This counts bookings, not distinct days.
int BookingFacts::bookedDaysInWeek(const QDate &date) const
{
    int count = 0;
    for (QDate d = weekStart(date), end = weekEnd(date); d <= end; d = d.addDays(1))
        count += int(m_bookings.value(d).size());
    return count;
}

// Bookings whose shift has no known length are skipped. Returning nothing when none contributed
// lets the caller tell "no hours known" apart from a real total of zero.
std::optional<BookingFacts::WeekHours> BookingFacts::bookedHoursInWeek(const QDate &date) const
{
    WeekHours sum;
    bool any = false;
    for (QDate d = weekStart(date), end = weekEnd(date); d <= end; d = d.addDays(1)) {
        for (const Booking &b : m_bookings.value(d)) {
            const auto length = m_lengths.constFind(key(b.shift));
            if (length == m_lengths.cend())
                continue;
            any = true;
            sum.hours += length->hours;
            sum.minutes += length->minutes;
        }
    }
    return any ? std::optional<WeekHours>(sum) : std::nullopt;
}

std::optional<QString> BookingFacts::leaveOn(const QDate &date) const
{
    const auto it = m_leaves.constFind(date);
    if (it == m_leaves.cend() || it->isEmpty())
        return std::nullopt;
    return it->first().output;
}

std::optional<int> BookingFacts::holderOn(const QDate &date) const
{
    const auto it = m_holders.constFind(date);
    if (it == m_holders.cend() || it->isEmpty())
        return std::nullopt;
    return it->first();
}

std::optional<QString> BookingFacts::bookedShiftOn(const QDate &date) const
{
    const auto it = m_bookings.constFind(date);
    if (it == m_bookings.cend() || it->isEmpty())
        return std::nullopt;
    return it->first().shift;
}

// The booking is added to both caches, so later dates in the same week count it and see the
// employee holding the shift.
void BookingFacts::addBooking(const QDate &date, qint64 id)
{
    m_bookings[date].append({id, m_shiftId});
    m_holders[date].append(m_employeeId);
}

// Only the employee's bookings are touched; the holders of the day stay as they were.
void BookingFacts::removeBookings(const QDate &date, const QString &shiftId)
{
    auto it = m_bookings.find(date);
    if (it == m_bookings.end())
        return;
    it->removeIf([&](const Booking &b) { return key(b.shift) == key(shiftId); });
}

// Every loaded date is scanned, because the cache does not record which date the call was on.
void BookingFacts::forgetCall(qint64 callId)
{
    for (auto it = m_leaves.begin(); it != m_leaves.end(); ++it)
        it->removeIf([callId](const Leave &l) { return l.callId == callId; });
}
