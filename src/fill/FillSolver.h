#pragma once

#include "fill/FillProblem.h"
#include "fill/MipSolver.h"

#include <QList>
#include <QString>
#include <vector>

namespace Fill {

struct SolveOptions
{
    // A safety net only: a run stopped by it is told, and may differ from one machine to the next.
    double seconds = 60;
    // The search of each stage after the first stops after this many nodes, so a run repeats
    // exactly; the first stage (slots filled) always runs to its proven optimum.
    int nodesPerStage = 100;
    // ... or once within this fraction of the stage's bound: the fairness stage starts
    // near its bound, and the last tenth of a percent costs most of the search.
    double gapPerStage = 0.001;
    // The fairness stage weighs, per slot, only the candidate the proposal so far has chosen and
    // this many more: those a fair greedy finds lightest loaded (0: every candidate). The slots
    // filled and the stages before fairness keep their optimum; the fairness stage becomes a
    // search of a few thousand choices instead of ten thousands.
    int fairnessCandidates = 6;

    // A stage run right after the slots filled are fixed: it maximises Σ weight(slot) over the
    // slots the proposal fills (a weight per slot, 0 for most), and its optimum is kept by the
    // stages after it. Coverage planning plugs in here (covering a shortfall first).
    struct SlotStage
    {
        QString name;
        std::vector<double> weights; // by slot
        // Besides the weights: each cap adds weight × min(cap, Σ share over its parts the
        // proposal fills), a part being a slot taken by a given candidate (or by anyone: -1).
        struct Part
        {
            int slot = 0;
            int candidate = -1;
            double share = 0;
        };
        struct Cap
        {
            double cap = 0;
            double weight = 1;
            std::vector<Part> parts;
        };
        std::vector<Cap> caps;
    };
    QList<SlotStage> afterFilled;
};

struct StageReport
{
    QString name;
    MipResult::Status status = MipResult::Status::NoSolution;
    double objective = 0;
    double bound = 0;
    bool stoppedByTime = false;
    bool stoppedByNodes = false;
    double ms = 0; // how long the solver took
    int columns = 0, rows = 0; // the model's size
};

struct Proposal
{
    std::vector<int> chosen; // by slot: the proposed candidate, or -1
    int filled = 0;
    // The most slots that could be filled: equal to filled when proven, else the solver's bound.
    int bound = 0;
    bool proven = false; // filled is the most possible
    bool stoppedByTime = false; // the safety net stopped a stage
    QList<StageReport> stages;
};

// The proposal: (1) as many slots filled as possible, proven; then each SlotStage; then (2) the
// fairest spread of the weekly hours (Σ f(share) over employee weeks, f convex with slopes 1, 2,
// 4 and 8 on the shares 0–50, 50–75, 75–90 and 90–100 %), with (3) the best ranked candidates
// as its tie-break.
Proposal propose(const Problem &problem, const SolveOptions &options = {});

// The baseline: slot by slot (date, then shift), the best ranked candidate with room left.
Proposal greedy(const Problem &problem);

// The largest share of the weekly maximum hours any employee reaches in a week the proposal
// gives them work (0 … 1).
double maxShare(const Problem &problem, const Proposal &proposal);

} // namespace Fill
