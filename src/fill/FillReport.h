#pragma once

#include "common/Table.h"
#include "fill/FillProblem.h"
#include "fill/FillSolver.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What the scheduler reads of a proposal: the proposed rows with two alternates and why, the
// unfilled slots with their reasons, and the line that says how far the proposal got.
namespace Fill {

// "N of M slots filled (the most possible)", or the bound when the safety net stopped the run.
QString headline(const Problem &problem, const Proposal &proposal, double seconds);

// The two candidates to call instead, best ranked first: free that date and with room left in
// the week beside the proposal; -1 where there is none.
std::array<int, 2> alternates(const Problem &problem, const Proposal &proposal, int slot);

// "score 4.5, 16:00 of 40:00 h this week, day 3 of 5" for the proposed candidate.
QString why(const Problem &problem, const Proposal &proposal, int slot);

// Why a slot stayed open: the candidates considered and, per rule, those it excludes (a
// candidate under every rule they fail); those who pass every rule are used elsewhere.
struct Reasons
{
    int considered = 0;
    std::array<QList<int>, ruleCount> excluded; // candidates by Rule
    QList<int> usedElsewhere;
};
Reasons reasons(const Problem &problem, int slot);
// "considered 480 · not trained 212 · on leave 3 · …" (rules that exclude nobody are left out).
QString reasonText(const Problem &problem, const Proposal &proposal, int slot);
// One line per rule with the names behind its count, and one per candidate used elsewhere
// ("SMITH Ann: proposed for Tue 3 Mar, EVE2").
QStringList reasonDetails(const Problem &problem, const Proposal &proposal, int slot);
// "proposed for Tue 3 Mar, EVE2" (the same day first, else the week's proposals).
QString usedWhere(const Problem &problem, const Proposal &proposal, int candidate, int slot);

// Date, Shift, Start, End, Employee, Alternate 1, Alternate 2, Why: one row per proposed slot,
// the employee cells in the colour of their type. rowSlots gets the slot of each data row.
Table proposalTable(const Problem &problem, const Proposal &proposal, QList<int> *rowSlots = nullptr);
// Date, Shift, Start, End, Reasons: one row per unfilled slot.
Table unfilledTable(const Problem &problem, const Proposal &proposal, QList<int> *rowSlots = nullptr);

// "Tue 3 Mar"
QString dayText(const QDate &date);

} // namespace Fill
