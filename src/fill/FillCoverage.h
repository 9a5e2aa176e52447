#pragma once

#include "fill/FillSolver.h"

class Database;

namespace Fill {

// The stage "cover the shortfall first": for every call centre of the candidates and every
// interval of the period (and the morning after, for night shifts), the agents missing there cap
// what the proposal can earn; a proposed shift earns, in each interval it touches, the part of the
// interval it covers (a shift ending at 09:15 is half an agent in 09:00–09:30), counted in
// agent-hours, for its employee's centre only. A few queries per centre.
SolveOptions::SlotStage shortfallStage(Database &db, const Problem &problem);

} // namespace Fill
