/*
 * Reads and prepares the fill problem. Problem::read loads the shifts, the active candidates
 * ranked by year score, and the held bookings, cancellations, training and leave for the period.
 * From these it derives the open slots, every shift-day not held or cancelled; prepare then
 * caches, for each slot, the candidates that pass every rule. failures checks one slot and
 * candidate against those sets and the weekly loads, returning a bit per broken rule. Several sets
 * pack two indices into one 64-bit key with a 100000 multiplier, and m_existing is a
 * candidate-major table of week loads.
 */
#include "fill/FillProblem.h"

#include "data/Database.h"
#include "scheduling/Availability.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Fill {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Fill", text);
}

// Shift codes compare without regard to case, as the database compares them.
QString key(const QString &code)
{
    return code.toCaseFolded();
}

bool given(const QVariant &v)
{
    // A value is given only when valid, non-null and not blank, so a string of spaces counts as no
    // filter.
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

RuleSet bit(Rule rule)
{
    // One bit per rule, so failures can return all broken rules in one value.
    return RuleSet(1) << int(rule);
}

} // namespace

QDate nextSunday(const QDate &today)
{
    // dayOfWeek runs Monday 1 to Sunday 7; a Wednesday adds 4, and a Sunday adds 7, giving the
    // next Sunday, never today.
    return today.addDays(7 - today.dayOfWeek() % 7);
}

std::optional<QString> periodRefusal(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return tr("Please give the first and the last date of the period.");
    if (to < from)
        return tr("The last date of the period comes before its first date.");
    // Both ends count, so a period from the 1st to the 5th is five days.
    if (from.daysTo(to) + 1 > maxDays)
        return tr("A proposal covers at most five weeks (35 days).");
    return std::nullopt;
}

int Problem::weekOf(const QDate &date) const
{
    // Integer division from the week start of the period: days 0–6 are week 0, days 7–13 week 1.
    return int(m_firstDay.daysTo(date) / 7);
}

WeekLoad Problem::existing(int candidate, int week) const
{
    // Candidate-major layout: row c, column week, with weeks.size() columns per candidate.
    return m_existing[std::size_t(candidate) * std::size_t(weeks.size()) + std::size_t(week)];
}

std::optional<int> Problem::bookingLimit(int candidate) const
{
    // The consecutive-days figure serves as the weekly booking limit; 5.5 gives 5, and a negative
    // value gives 0.
    const double limit = candidates[candidate].facts.consecutiveDays;
    // Seven or more is no limit for the checks (a week has seven days).
    if (limit >= 7)
        return std::nullopt;
    return std::max(0, int(std::floor(limit)));
}

std::optional<int> Problem::minuteLimit(int candidate) const
{
    // 7.5 hours gives 450 minutes; the small epsilon keeps a product landing just below a whole
    // minute from flooring one minute short. A limit is always returned.
    return std::max(0, int(std::floor(candidates[candidate].facts.maxHoursPerWeek * 60.0 + 1e-9)));
}

RuleSet Problem::failures(int slotIndex, int c) const
{
    const Slot &slot = openSlots[slotIndex];
    const ShiftInfo &shift = shifts[slot.shift];
    const Candidate &cand = candidates[c];
    RuleSet failed = 0;
    // The pair is packed as candidate * 100000 + shift, the same way read stores trained pairs.
    if (!m_trained.contains(qint64(c) * 100000 + slot.shift))
        failed |= bit(Rule::NotTrained);
    const qint64 day = dayKey(c, slot.date);
    if (m_onLeave.contains(day))
        failed |= bit(Rule::OnLeave);
    if (m_booked.contains(day))
        failed |= bit(Rule::BookedThatDay);
    // The week must have room for this booking on top of those it holds.
    const WeekLoad load = existing(c, weekOf(slot.date));
    // With a limit of 5 and 5 bookings already in the week, this one makes 6 and fails.
    if (const std::optional<int> limit = bookingLimit(c); limit && load.bookings + 1 > *limit)
        failed |= bit(Rule::WeeklyDays);
    // The new shift's minutes go on top of the week's held minutes; 2,280 held plus 480 against a
    // 2,700 limit fails.
    if (const std::optional<int> limit = minuteLimit(c); limit && load.minutes + shift.minutes > *limit)
        failed |= bit(Rule::WeeklyHours);
    if (BookingFacts::inNotAvailableWindow(cand.facts, slot.date))
        failed |= bit(Rule::NotAvailableBetweenDates);
    if (!BookingFacts::availableOnWeekday(cand.facts, slot.date))
        failed |= bit(Rule::NotAvailableOnWeekday);
    if (BookingFacts::timeOfDayBarred(cand.facts, shift.facts))
        failed |= bit(Rule::NotAvailableAtTime);
    return failed;
}

QString Problem::ruleText(Rule rule, int slotIndex) const
{
    const Slot &slot = openSlots[slotIndex];
    switch (rule) {
    case Rule::NotTrained:
        return tr("not trained");
    case Rule::OnLeave:
        return tr("on leave");
    case Rule::WeeklyDays:
        return tr("weekly days");
    case Rule::WeeklyHours:
        return tr("weekly hours");
    case Rule::BookedThatDay:
        return tr("booked that day");
    case Rule::NotAvailableBetweenDates:
        return tr("not available between dates");
    case Rule::NotAvailableOnWeekday:
        return tr("not available on %1").arg(QLocale::c().dayName(slot.date.dayOfWeek()));
    case Rule::NotAvailableAtTime: {
        // A found employee with otherwise default facts tells which time of day the shift itself
        // falls in; no answer falls through to night.
        Candidate anyone;
        anyone.facts.found = true;
        switch (BookingFacts::timeOfDayBarred(anyone.facts, shifts[slot.shift].facts)
                    .value_or(AnswerFamily::Night)) {
        case AnswerFamily::Morning:
            return tr("not available in the morning");
        case AnswerFamily::Noon:
            return tr("not available at noon");
        default:
            return tr("not available at night");
        }
    }
    }
    // Reached only by a value outside the listed rules; gives empty text.
    return {};
}

Problem Problem::read(Database &db, const Filter &filter, const QDate &today)
{
    Problem p;
    p.filter = filter;
    p.today = today;
    // A refused period returns a problem with only the filter and today set: no weeks, shifts,
    // candidates or slots, and prepare not run.
    if (periodRefusal(filter.from, filter.to))
        return p;
    // The first day and the weeks start at the week start of from, so week loads cover whole
    // weeks; lastDay extends the booking query to the end of the last week.
    p.m_firstDay = BookingFacts::weekStart(filter.from);
    for (QDate w = p.m_firstDay; w <= filter.to; w = w.addDays(7))
        p.weeks << w;
    const QDate lastDay = BookingFacts::weekEnd(filter.to);

    // Every shift: its length counts in the week of any booking; the filtered ones give slots.
    QHash<QString, int> lengthByCode; // minutes, lengths of one code summed as the checks sum them
    QHash<QString, int> shiftByCode;
    {
        struct Row
        {
            QString code;
            ShiftInfo info;
            bool listed;
        };
        QList<Row> rows;
        Query q = db.query(QStringLiteral("SELECT ") + BookingFacts::shiftColumns()
                           + QStringLiteral(", sft_description, sft_endtime, sft_departmentid FROM tblshift"));
        while (q.next()) {
            Row row;
            row.code = q.text(0);
            // Lengths are summed over every row of a code, listed or not, because the weekly
            // checks count any booking's shift.
            if (const std::optional<BookingFacts::WeekHours> length = BookingFacts::readLength(q, 0))
                lengthByCode[key(row.code)] += BookingFacts::minutes(*length);
            // A row is listed when the department matches, or none is given, and its code matches
            // the shift filter case-insensitively, or none is given.
            row.listed = (!given(filter.departmentId) || q.value(12).toString() == filter.departmentId.toString())
                && (filter.shiftId.trimmed().isEmpty() || key(filter.shiftId.trimmed()) == key(row.code));
            row.info.code = row.code;
            row.info.description = q.text(10);
            row.info.end = q.time(11);
            row.info.facts = BookingFacts::readShift(q, 0);
            rows << row;
        }
        // The same order on every engine, whatever its collation.
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            return key(a.code) != key(b.code) ? key(a.code) < key(b.code) : a.code < b.code;
        });
        QSet<QString> seen;
        for (const Row &row : std::as_const(rows)) {
            // A second row of one code is the same shift for the checks.
            if (seen.contains(key(row.code)))
                continue;
            seen.insert(key(row.code));
            if (!row.listed)
                continue;
            // Only listed shifts get an index, so slots, held keys and trained pairs all refer to
            // listed shifts.
            shiftByCode.insert(key(row.code), int(p.shifts.size()));
            p.shifts << row.info;
        }
        // Set after the loop, once every row of a code has been summed.
        for (ShiftInfo &s : p.shifts)
            s.minutes = lengthByCode.value(key(s.code));
    }

    // The candidates, ranked.
    QHash<int, int> candidateById;
    {
        QString sql = QStringLiteral("SELECT emp_empid, emp_emplastname, emp_empfirstname, emp_FTDate, typ_color, ")
            + BookingFacts::employeeColumns()
            + QStringLiteral(" FROM tblemployee LEFT JOIN tblEmpType ON emp_emptype = typ_emptypecode "
                             "WHERE emp_Active = 1");
        QVariantList values;
        // The centre filter is added only when given; otherwise every active employee is a
        // candidate.
        if (given(filter.callCentreId)) {
            sql += QStringLiteral(" AND emp_positionid = ?");
            values << filter.callCentreId;
        }
        Query q = db.query(sql, values);
        while (q.next()) {
            Candidate c;
            c.id = q.integer(0);
            c.name = q.text(1) + u' ' + q.text(2);
            c.ftDate = q.date(3);
            if (!q.isNull(4))
                c.typeColour = q.integer(4);
            c.facts = BookingFacts::readEmployee(q, 5);
            p.candidates << c;
        }
    }
    // Scores are taken over today's calendar year, 1 January to 31 December.
    const QHash<int, double> scores =
        Availability::totalShiftScores(db, QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    for (Candidate &c : p.candidates)
        c.score = scores.value(c.id);
    // Lowest score first, then the earlier FT date, then the lower id, a total order that ranks
    // the same on every run.
    std::sort(p.candidates.begin(), p.candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.score != b.score)
            return a.score < b.score;
        if (a.ftDate != b.ftDate)
            return a.ftDate < b.ftDate;
        return a.id < b.id;
    });
    // Built after sorting, so each id maps to its ranked position, the index every other structure
    // uses.
    for (int i = 0; i < p.candidates.size(); ++i)
        candidateById.insert(p.candidates[i].id, i);

    // Held bookings of the whole weeks: who holds which slot, and each candidate's weeks.
    p.m_existing.assign(std::size_t(p.candidates.size()) * std::size_t(p.weeks.size()), WeekLoad {});
    QSet<qint64> held; // shift * 100000 + day
    {
        Query q = db.query(QStringLiteral("SELECT sc_EmpID, sc_Dt, sc_ShiftID FROM tblSchedule "
                                          "WHERE sc_status = 1 AND sc_Dt >= ? AND sc_Dt <= ?"),
                           {p.m_firstDay, lastDay});
        while (q.next()) {
            const QDate date = q.date(1);
            const QString code = key(q.text(2));
            const qint64 day = p.m_firstDay.daysTo(date);
            // A booking of a listed shift marks that shift-day held, whoever holds it.
            if (const auto shift = shiftByCode.constFind(code); shift != shiftByCode.cend())
                held.insert(qint64(*shift) * 100000 + day);
            const auto c = candidateById.constFind(q.integer(0));
            // Bookings of non-candidates still mark the slot held but add no load.
            if (c == candidateById.cend())
                continue;
            WeekLoad &load =
                p.m_existing[std::size_t(*c) * std::size_t(p.weeks.size()) + std::size_t(p.weekOf(date))];
            ++load.bookings;
            // Minutes come from the summed lengths of all rows of the code; an unknown code adds
            // 0.
            load.minutes += lengthByCode.value(code);
            p.m_booked.insert(p.dayKey(*c, date));
        }
    }
    {
        Query q = db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel "
                                          "WHERE can_date >= ? AND can_date <= ?"),
                           {filter.from, filter.to});
        while (q.next()) {
            // A cancelled shift-day within the period is treated as held, so it gives no open
            // slot.
            if (const auto shift = shiftByCode.constFind(key(q.text(0))); shift != shiftByCode.cend())
                held.insert(qint64(*shift) * 100000 + p.m_firstDay.daysTo(q.date(1)));
        }
    }
    {
        Query q = db.query(QStringLiteral("SELECT tr_EmpID, tr_ShiftID FROM tblTrained WHERE tr_EmpID IN "
                                          "(SELECT emp_empid FROM tblemployee WHERE emp_Active = 1)"));
        while (q.next()) {
            const auto c = candidateById.constFind(q.integer(0));
            const auto shift = shiftByCode.constFind(key(q.text(1)));
            // Only pairs whose employee is a candidate and whose shift is listed are stored.
            if (c != candidateById.cend() && shift != shiftByCode.cend())
                p.m_trained.insert(qint64(*c) * 100000 + *shift);
        }
    }
    {
        Query q = db.query(QStringLiteral("SELECT ca_EmpID, ca_Dt FROM tblcall, tblcommoutput WHERE ca_output = "
                                          "comm_id AND comm_category = ? AND ca_Dt >= ? AND ca_Dt <= ?"),
                           {BookingFacts::leaveCategory(), filter.from, filter.to});
        while (q.next()) {
            // Leave comes from calls whose output has the leave category, one key per
            // candidate-day.
            if (const auto c = candidateById.constFind(q.integer(0)); c != candidateById.cend())
                p.m_onLeave.insert(p.dayKey(*c, q.date(1)));
        }
    }

    for (QDate d = filter.from; d <= filter.to; d = d.addDays(1)) {
        const qint64 day = p.m_firstDay.daysTo(d);
        for (int s = 0; s < p.shifts.size(); ++s) {
            // weekdays is indexed with Sunday as 0 (dayOfWeek 7 % 7); a listed shift running that
            // weekday and not held gives one slot.
            if (BookingFacts::Shift facts = p.shifts[s].facts;
                facts.weekdays[std::size_t(d.dayOfWeek() % 7)] && !held.contains(qint64(s) * 100000 + day))
                p.openSlots << Slot {s, d};
        }
    }
    // Must run after the slots and every rule set are complete, since failures reads them all.
    p.prepare();
    return p;
}

void Problem::prepare()
{
    // Candidates are tested in ascending index, so each eligible list keeps the ranked order.
    m_eligible.assign(std::size_t(openSlots.size()), {});
    for (int s = 0; s < openSlots.size(); ++s) {
        for (int c = 0; c < candidates.size(); ++c) {
            if (failures(s, c) == 0)
                m_eligible[std::size_t(s)].push_back(c);
        }
    }
}

} // namespace Fill
