/*
 * Builds the solver stage that rewards covering staffing shortfalls. It works out each candidate's
 * call centre and asks Coverage for the shortfall of every centre involved, over the period plus
 * one day. It then walks each open slot's minutes across that centre's intervals, adding to each
 * interval with missing agents the share the slot covers. Caps are keyed by centre and interval,
 * so every slot touching one interval competes for one cap; the per-slot weights stay zero and the
 * earning comes from the caps alone.
 */
#include "fill/FillCoverage.h"

#include "data/Database.h"
#include "staffing/Coverage.h"

#include <QCoreApplication>
#include <map>

namespace Fill {

SolveOptions::SlotStage shortfallStage(Database &db, const Problem &p)
{
    SolveOptions::SlotStage stage;
    stage.name = QCoreApplication::translate("Fill", "shortfall covered");
    stage.weights.assign(std::size_t(p.openSlots.size()), 0.0);

    // The centre of each candidate: the filter's, or each employee's own.
    const bool oneCentre = p.filter.callCentreId.isValid() && !p.filter.callCentreId.toString().isEmpty();
    std::vector<int> centreOf(std::size_t(p.candidates.size()), 0);
    if (oneCentre) {
        centreOf.assign(centreOf.size(), p.filter.callCentreId.toInt());
    } else {
        QHash<int, int> byId;
        // A candidate missing from the active employees maps to centre 0, which gets no shortfall
        // below and so earns nothing.
        Query q = db.query(QStringLiteral("SELECT emp_empid, emp_positionid FROM tblemployee WHERE emp_Active = 1"));
        while (q.next())
            byId.insert(q.integer(0), q.integer(1));
        for (int c = 0; c < p.candidates.size(); ++c)
            centreOf[std::size_t(c)] = byId.value(p.candidates[c].id, 0);
    }
    std::map<int, Coverage::Shortfall> shortfalls;
    // One shortfall query per distinct positive centre; the period ends a day later so night
    // shifts reaching the next morning find their intervals.
    for (int centre : centreOf) {
        if (centre > 0 && !shortfalls.count(centre))
            shortfalls.emplace(centre, Coverage::shortfall(db, centre, p.filter.from, p.filter.to.addDays(1)));
    }

    // (centre, interval) → its cap; parts added slot by slot.
    std::map<std::pair<int, int>, SolveOptions::SlotStage::Cap> caps;
    for (int s = 0; s < p.openSlots.size(); ++s) {
        const Slot &slot = p.openSlots[s];
        const ShiftInfo &shift = p.shifts[slot.shift];
        if (!shift.facts.start.isValid() || !shift.end.isValid())
            continue;
        // Minutes since midnight; a slot running 22:00 to 06:00 gives start 1320 and end 360,
        // which becomes 1800.
        const int startMinute = shift.facts.start.hour() * 60 + shift.facts.start.minute();
        int endMinute = shift.end.hour() * 60 + shift.end.minute();
        if (endMinute == startMinute)
            continue; // no length
        if (endMinute < startMinute)
            endMinute += 1440; // runs past midnight
        // Which centres' candidates may take the slot.
        std::map<int, std::vector<int>> byCentre;
        for (int c : p.eligible(s))
            byCentre[centreOf[std::size_t(c)]].push_back(c);
        for (const auto &[centre, candidates] : byCentre) {
            const auto found = shortfalls.find(centre);
            if (found == shortfalls.end())
                continue;
            const Coverage::Shortfall &sf = found->second;
            const int step = sf.intervalMinutes;
            // Minutes from the shortfall's first day to the slot's date, so both ends land on the
            // shortfall's interval axis.
            const int dayStart = int(sf.from.daysTo(slot.date)) * 1440;
            const int from = dayStart + startMinute, to = dayStart + endMinute;
            // With 30-minute steps and a slot from 08:00 to 09:15 (480 to 555), i runs 16 to 18;
            // interval 18 spans 540–570, so covered is 15 and the share is 0.5.
            for (int i = from / step; i * step < to; ++i) {
                // Intervals outside the shortfall's range, or with no missing agents, add nothing.
                if (i < 0 || i >= sf.agents.size() || sf.agents.at(i) <= 0)
                    continue;
                const int covered = std::min(to, (i + 1) * step) - std::max(from, i * step);
                if (covered <= 0)
                    continue;
                SolveOptions::SlotStage::Cap &cap = caps[{centre, i}];
                // Every part keyed to this centre and interval sets the same cap, the agents
                // missing there.
                cap.cap = sf.agents.at(i);
                // A 30-minute step weighs 0.5, so a full interval earns half an agent-hour.
                cap.weight = double(step) / 60.0; // agent-hours
                const double share = double(covered) / step;
                // With one centre the part counts for the slot whatever candidate takes it (-1);
                // otherwise there is one part per candidate of this centre, so a booking earns
                // only in its own employee's centre.
                if (oneCentre)
                    cap.parts.push_back({s, -1, share});
                else
                    for (int c : candidates)
                        cap.parts.push_back({s, c, share});
            }
        }
    }
    // std::map iterates in key order, so the caps come out by centre, then interval, the same on
    // every run.
    for (auto &[key, cap] : caps)
        stage.caps.push_back(std::move(cap));
    return stage;
}

} // namespace Fill
