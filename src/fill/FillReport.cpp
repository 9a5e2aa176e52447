/*
 * Turns a Problem and a Proposal into the text and tables the scheduler reads. Usage tallies the
 * proposal's bookings and minutes per candidate week and its slots per candidate day. hasRoom
 * checks one more slot against those tallies, the held bookings and the weekly limits. The table
 * builders build one Usage and share it across rows, while alternates, why and usedWhere each
 * build their own. reasons asks Problem::failures for every candidate, so an open slot is
 * explained from the rules alone, not from the proposal.
 */
#include "fill/FillReport.h"

#include "common/DateText.h"
#include "common/HoursText.h"

#include <QCoreApplication>
#include <QLocale>

namespace Fill {

namespace {

QString tr(const char *text)
{
    // The "Fill" context is the same one the solver translates under.
    return QCoreApplication::translate("Fill", text);
}

// The proposal's bookings and minutes per candidate and week, and who is proposed each day.
struct Usage
{
    // Keys pack candidate and week as candidate * 100 + week, so candidate 3 in week 2 is 302; a
    // period of at most maxDays keeps the week index far below 100.
    QHash<qint64, WeekLoad> weeks; // candidate * 100 + week
    QHash<qint64, QList<int>> days; // candidate * 100000 + julian day → slots
    QHash<qint64, QList<int>> weekSlots; // candidate * 100 + week → slots, in slot order

    Usage(const Problem &p, const Proposal &proposal)
    {
        // Entries of -1 are unfilled slots. Slots run by date, so each weekSlots list is in date
        // order.
        for (int s = 0; s < int(proposal.chosen.size()); ++s) {
            const int c = proposal.chosen[std::size_t(s)];
            if (c < 0)
                continue;
            const qint64 week = qint64(c) * 100 + p.weekOf(p.openSlots[s].date);
            WeekLoad &load = weeks[week];
            ++load.bookings;
            load.minutes += p.shifts[p.openSlots[s].shift].minutes;
            days[qint64(c) * 100000 + (p.openSlots[s].date.toJulianDay() % 100000)] << s;
            weekSlots[week] << s;
        }
    }
};

// A candidate has room when the proposal gives them nothing that date and one more booking plus
// this slot's minutes stay within the week's limits, held and proposed together. With a booking
// limit of 5, 2 held and 2 proposed, 2 + 2 + 1 = 5 still fits; a third proposed one would make 6.
bool hasRoom(const Problem &p, const Usage &usage, int c, int slot)
{
    const Slot &s = p.openSlots[slot];
    if (usage.days.contains(qint64(c) * 100000 + (s.date.toJulianDay() % 100000)))
        return false;
    const int week = p.weekOf(s.date);
    const WeekLoad existing = p.existing(c, week);
    const WeekLoad added = usage.weeks.value(qint64(c) * 100 + week);
    // An absent limit (nullopt) never refuses.
    if (const std::optional<int> limit = p.bookingLimit(c); limit && existing.bookings + added.bookings + 1 > *limit)
        return false;
    if (const std::optional<int> limit = p.minuteLimit(c);
        limit && existing.minutes + added.minutes + p.shifts[s.shift].minutes > *limit)
        return false;
    return true;
}

QString timeText(const QTime &time)
{
    return HoursText::timeOfDay(time);
}

} // namespace

QString dayText(const QDate &date)
{
    // The C locale keeps English day and month names whatever the system locale.
    return QLocale::c().toString(date, QStringLiteral("ddd d MMM"));
}

QString headline(const Problem &p, const Proposal &proposal, double seconds)
{
    const int total = int(p.openSlots.size());
    // Proven means no proposal can fill more; otherwise the bound is the most the search could not
    // rule out, and the time note is added only when time stopped it.
    if (proposal.proven)
        return tr("%1 of %2 slots filled (the most possible)").arg(proposal.filled).arg(total);
    QString text = tr("%1 of %2 slots filled; at most %3 could be filled")
                       .arg(proposal.filled)
                       .arg(total)
                       .arg(proposal.bound);
    if (proposal.stoppedByTime)
        text += tr(" (the search was stopped after %1 s)").arg(seconds);
    return text;
}

namespace {

// Walks eligible() best ranked first, skipping the proposed candidate and anyone without room
// beside the proposal, and stops at two; a place stays -1 when fewer are found.
std::array<int, 2> alternatesWith(const Problem &p, const Proposal &proposal, const Usage &usage, int slot)
{
    std::array<int, 2> out {-1, -1};
    const int chosen = proposal.chosen[std::size_t(slot)];
    std::size_t found = 0;
    for (int c : p.eligible(slot)) {
        if (c == chosen || !hasRoom(p, usage, c, slot))
            continue;
        out[found++] = c;
        if (found == out.size())
            break;
    }
    return out;
}

QString whyWith(const Problem &p, const Proposal &proposal, const Usage &usage, int slot)
{
    const int c = proposal.chosen[std::size_t(slot)];
    if (c < 0)
        return {};
    const Slot &s = p.openSlots[slot];
    const int week = p.weekOf(s.date);
    const WeekLoad existing = p.existing(c, week);
    const WeekLoad added = usage.weeks.value(qint64(c) * 100 + week);
    // The day's place among the week's bookings: those held already count first.
    int day = existing.bookings;
    for (int other : usage.weekSlots.value(qint64(c) * 100 + week)) {
        if (p.openSlots[other].date <= s.date)
            ++day;
    }
    // Without a limit the text shows 0 h for the hours and 7 for the days.
    const std::optional<int> dayLimit = p.bookingLimit(c);
    const int minuteLimit = p.minuteLimit(c).value_or(0);
    return tr("score %1, %2 of %3 h this week, day %4 of %5")
        .arg(HoursText::score(p.candidates[c].score), HoursText::total(existing.minutes + added.minutes),
             HoursText::total(minuteLimit))
        .arg(day)
        .arg(dayLimit.value_or(7));
}

} // namespace

std::array<int, 2> alternates(const Problem &p, const Proposal &proposal, int slot)
{
    return alternatesWith(p, proposal, Usage(p, proposal), slot);
}

QString why(const Problem &p, const Proposal &proposal, int slot)
{
    return whyWith(p, proposal, Usage(p, proposal), slot);
}

Reasons reasons(const Problem &p, int slot)
{
    Reasons r;
    // Every candidate counts as considered, not only the eligible ones.
    r.considered = int(p.candidates.size());
    for (int c = 0; c < p.candidates.size(); ++c) {
        const RuleSet failed = p.failures(slot, c);
        // A candidate failing no rule could have taken the slot, so the proposal must have used
        // them elsewhere.
        if (failed == 0) {
            r.usedElsewhere << c;
            continue;
        }
        // A candidate failing several rules is listed under each, so the counts can add up to more
        // than considered.
        for (int rule = 0; rule < ruleCount; ++rule) {
            if (failed & (RuleSet(1) << rule))
                r.excluded[std::size_t(rule)] << c;
        }
    }
    return r;
}

QString usedWhere(const Problem &p, const Proposal &proposal, int candidate, int slot)
{
    const Usage usage(p, proposal);
    const Slot &s = p.openSlots[slot];
    // Uses the same date key as Usage, so it finds the candidate's proposal that same day first
    // and falls back to the whole week.
    QList<int> where = usage.days.value(qint64(candidate) * 100000 + (s.date.toJulianDay() % 100000));
    if (where.isEmpty())
        where = usage.weekSlots.value(qint64(candidate) * 100 + p.weekOf(s.date));
    if (where.isEmpty())
        return tr("not proposed");
    QStringList places;
    for (int other : std::as_const(where))
        places << dayText(p.openSlots[other].date) + QStringLiteral(", ") + p.shifts[p.openSlots[other].shift].code;
    return tr("proposed for %1").arg(places.join(QStringLiteral("; ")));
}

// The proposal is not read: the counts come from the rules alone.
QString reasonText(const Problem &p, const Proposal &, int slot)
{
    const Reasons r = reasons(p, slot);
    QStringList parts = {tr("considered %1").arg(r.considered)};
    for (int rule = 0; rule < ruleCount; ++rule) {
        // Rules are told in Rule order, and those excluding nobody are left out.
        if (const qsizetype n = r.excluded[std::size_t(rule)].size())
            parts << p.ruleText(Rule(rule), slot) + u' ' + QString::number(n);
    }
    if (!r.usedElsewhere.isEmpty())
        parts << tr("used elsewhere %1").arg(r.usedElsewhere.size());
    return parts.join(QStringLiteral(" · "));
}

QStringList reasonDetails(const Problem &p, const Proposal &proposal, int slot)
{
    const Reasons r = reasons(p, slot);
    QStringList lines;
    for (int rule = 0; rule < ruleCount; ++rule) {
        const QList<int> &who = r.excluded[std::size_t(rule)];
        if (who.isEmpty())
            continue;
        QStringList names;
        for (int c : who)
            names << p.candidates[c].name;
        lines << p.ruleText(Rule(rule), slot) + QStringLiteral(" (") + QString::number(who.size())
                + QStringLiteral("): ") + names.join(QStringLiteral(", "));
    }
    // Each call to usedWhere builds its own Usage over the whole proposal.
    for (int c : r.usedElsewhere)
        lines << p.candidates[c].name + QStringLiteral(": ") + usedWhere(p, proposal, c, slot);
    return lines;
}

Table proposalTable(const Problem &p, const Proposal &proposal, QList<int> *rowSlots)
{
    Table t;
    t.setColumns({tr("Date"), tr("Shift"), tr("Start"), tr("End"), tr("Employee"), tr("Alternate 1"),
                  tr("Alternate 2"), tr("Why")},
                 {1300, 900, 700, 700, 2600, 2600, 2600, 5200});
    const Usage usage(p, proposal);
    // Rows appear only for filled slots, in slot order; rowSlots, when given, is appended to, so
    // it maps each data row back to its slot.
    for (int s = 0; s < p.openSlots.size(); ++s) {
        const int c = proposal.chosen[std::size_t(s)];
        if (c < 0)
            continue;
        const Slot &slot = p.openSlots[s];
        const ShiftInfo &shift = p.shifts[slot.shift];
        const std::array<int, 2> alt = alternatesWith(p, proposal, usage, s);
        const int row = t.appendRow();
        t.setText(row, 0, DateText::shortDate(slot.date));
        t.setText(row, 1, shift.code);
        t.setText(row, 2, timeText(shift.facts.start));
        t.setText(row, 3, timeText(shift.end));
        t.setText(row, 4, p.candidates[c].name);
        // The colour is optional; an employee type without one passes nullopt.
        t.setBackground(row, 4, p.candidates[c].typeColour);
        for (int k = 0; k < 2; ++k) {
            if (alt[std::size_t(k)] >= 0) {
                t.setText(row, 5 + k, p.candidates[alt[std::size_t(k)]].name);
                t.setBackground(row, 5 + k, p.candidates[alt[std::size_t(k)]].typeColour);
            }
        }
        t.setText(row, 7, whyWith(p, proposal, usage, s));
        if (rowSlots)
            *rowSlots << s;
    }
    return t;
}

Table unfilledTable(const Problem &p, const Proposal &proposal, QList<int> *rowSlots)
{
    Table t;
    t.setColumns({tr("Date"), tr("Shift"), tr("Start"), tr("End"), tr("Reasons")}, {1300, 900, 700, 700, 9000});
    // Only slots with chosen -1 get a row, and each row runs reasons() for every candidate again.
    for (int s = 0; s < p.openSlots.size(); ++s) {
        if (proposal.chosen[std::size_t(s)] >= 0)
            continue;
        const Slot &slot = p.openSlots[s];
        const ShiftInfo &shift = p.shifts[slot.shift];
        const int row = t.appendRow();
        t.setText(row, 0, DateText::shortDate(slot.date));
        t.setText(row, 1, shift.code);
        t.setText(row, 2, timeText(shift.facts.start));
        t.setText(row, 3, timeText(shift.end));
        t.setText(row, 4, reasonText(p, proposal, s));
        if (rowSlots)
            *rowSlots << s;
    }
    return t;
}

} // namespace Fill
