#pragma once

#include <QString>
#include <vector>

// A small mixed-integer model and the one call that solves it. The fill proposal builds its
// stages on this and never sees the solver library behind it (COIN-OR CBC), so the model can
// be read, tested and rebuilt stage by stage without the library's types.
class MipModel
{
public:
    int addColumn(double lower, double upper, bool integer, double objective = 0);
    // lower ≤ Σ coefficients · columns ≤ upper; use ±infinity() for an open side.
    void addRow(const std::vector<int> &columns, const std::vector<double> &coefficients, double lower,
                double upper);
    void setObjective(int column, double coefficient) { m_objective[std::size_t(column)] = coefficient; }
    void clearObjective() { m_objective.assign(m_objective.size(), 0.0); }
    void setColumnBounds(int column, double lower, double upper)
    {
        m_lower[std::size_t(column)] = lower;
        m_upper[std::size_t(column)] = upper;
    }
    // Minimised unless told otherwise.
    void setMaximise(bool maximise) { m_maximise = maximise; }

    static double infinity() { return 1e30; }
    int columns() const { return int(m_lower.size()); }
    int rows() const { return int(m_rowLower.size()); }

private:
    friend class MipSolver;
    std::vector<double> m_lower, m_upper, m_objective;
    std::vector<char> m_integer;
    std::vector<int> m_rowStarts {0};
    std::vector<int> m_rowColumns;
    std::vector<double> m_rowCoefficients;
    std::vector<double> m_rowLower, m_rowUpper;
    bool m_maximise = false;
};

struct MipLimits
{
    int nodes = -1; // -1: none
    double seconds = -1; // -1: none
    // The search ends once the best solution is within this fraction of the bound (0: proven
    // optimal). The node count, not the clock, decides what is reached, so a run repeats.
    double gap = 0;
};

struct MipResult
{
    enum class Status {
        Optimal, // proven optimal
        Stopped, // a limit stopped the search; values hold the best solution found
        Infeasible,
        NoSolution // a limit stopped it before any solution
    };
    Status status = Status::NoSolution;
    std::vector<double> values; // by column
    double objective = 0;
    double bound = 0; // the best the objective could be (the proven bound)
    bool stoppedByTime = false;
    bool stoppedByNodes = false;
    bool hasSolution() const { return status == Status::Optimal || status == Status::Stopped; }
};

// Solves one model on one thread. With the same model and node limit the answer is the same
// every time; only a time limit that stops the search makes it depend on the machine. No known
// solution is handed over: CBC 2.10 maps a start by column names and fails on it once its
// preprocessing has removed columns, so the caller keeps its own best solution instead.
class MipSolver
{
public:
    static MipResult solve(const MipModel &model, const MipLimits &limits);
    static QString version();
};
