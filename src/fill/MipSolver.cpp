/*
 * Collects a mixed-integer model in flat arrays and solves it with CBC through its C interface.
 * addColumn and addRow append to parallel vectors: each column gets its bounds, integer flag and
 * objective, and rows are kept as one list of entries cut by cumulative end offsets. solve copies
 * the objective, negated when maximising, turns the rows column-wise for the loader, sets one
 * thread plus any node, time and gap limits, then maps the solver's state to a status and reads
 * back values, objective and bound with the sign undone.
 */
#include "fill/MipSolver.h"

#include <Cbc_C_Interface.h>

#include <cmath>
#include <memory>

// The returned index is the column's position in every per-column vector, starting at 0, and is
// what addRow and the setters take.
int MipModel::addColumn(double lower, double upper, bool integer, double objective)
{
    m_lower.push_back(lower);
    m_upper.push_back(upper);
    m_integer.push_back(integer ? 1 : 0);
    m_objective.push_back(objective);
    return int(m_lower.size()) - 1;
}

void MipModel::addRow(const std::vector<int> &columns, const std::vector<double> &coefficients, double lower,
                      double upper)
{
    m_rowColumns.insert(m_rowColumns.end(), columns.begin(), columns.end());
    m_rowCoefficients.insert(m_rowCoefficients.end(), coefficients.begin(), coefficients.end());
    // Row r's entries run from m_rowStarts[r] up to m_rowStarts[r+1]; as the vector starts as {0},
    // a first row of three entries makes it {0, 3}.
    m_rowStarts.push_back(int(m_rowColumns.size()));
    m_rowLower.push_back(lower);
    m_rowUpper.push_back(upper);
}

namespace {

// Lets unique_ptr free the CBC model on each of solve's return paths.
struct ModelDeleter
{
    void operator()(Cbc_Model *model) const { Cbc_deleteModel(model); }
};

// Rows are handed to the solver column-wise, as its loader takes them.
void load(Cbc_Model *cbc, const MipModel &m, const std::vector<double> &lower, const std::vector<double> &upper,
          const std::vector<double> &objective, const std::vector<char> &integer,
          const std::vector<int> &rowStarts, const std::vector<int> &rowColumns,
          const std::vector<double> &rowCoefficients, const std::vector<double> &rowLower,
          const std::vector<double> &rowUpper)
{
    const int columns = m.columns();
    const int rows = m.rows();
    // counts[c + 1] is the number of entries in column c; entries in columns 2, 0, 2 of three
    // columns give counts {0, 1, 0, 2} and then starts {0, 1, 1, 3}.
    std::vector<int> counts(std::size_t(columns) + 1, 0);
    for (int c : rowColumns)
        ++counts[std::size_t(c) + 1];
    std::vector<CoinBigIndex> starts(std::size_t(columns) + 1, 0);
    for (int c = 0; c < columns; ++c)
        starts[std::size_t(c) + 1] = starts[std::size_t(c)] + counts[std::size_t(c) + 1];
    // A write cursor per column, starting at that column's start and moved on by each entry
    // placed.
    std::vector<CoinBigIndex> fill(starts.begin(), starts.end() - 1);
    std::vector<int> index(rowColumns.size());
    std::vector<double> value(rowColumns.size());
    // Rows are walked in order, so each column's row indices come out ascending.
    for (int r = 0; r < rows; ++r) {
        for (int k = rowStarts[std::size_t(r)]; k < rowStarts[std::size_t(r) + 1]; ++k) {
            const CoinBigIndex at = fill[std::size_t(rowColumns[std::size_t(k)])]++;
            index[std::size_t(at)] = r;
            value[std::size_t(at)] = rowCoefficients[std::size_t(k)];
        }
    }
    Cbc_loadProblem(cbc, columns, rows, starts.data(), index.data(), value.data(), lower.data(), upper.data(),
                    objective.data(), rowLower.data(), rowUpper.data());
    // Integrality is not part of the loader's arguments, so each flagged column is marked after
    // loading.
    for (int c = 0; c < columns; ++c) {
        if (integer[std::size_t(c)])
            Cbc_setInteger(cbc, c);
    }
}

} // namespace

MipResult MipSolver::solve(const MipModel &m, const MipLimits &limits)
{
    MipResult result;
    // An empty model is reported optimal with no values and objective and bound 0, without
    // building a solver.
    if (m.columns() == 0) {
        result.status = MipResult::Status::Optimal;
        return result;
    }
    std::unique_ptr<Cbc_Model, ModelDeleter> cbc(Cbc_newModel());
    // The solver minimises; a maximised objective is handed over negated.
    std::vector<double> objective = m.m_objective;
    if (m.m_maximise) {
        for (double &v : objective)
            v = -v;
    }
    load(cbc.get(), m, m.m_lower, m.m_upper, objective, m.m_integer, m.m_rowStarts, m.m_rowColumns,
         m.m_rowCoefficients, m.m_rowLower, m.m_rowUpper);
    Cbc_setLogLevel(cbc.get(), 0);
    // One thread, so the search and its answer repeat exactly.
    Cbc_setParameter(cbc.get(), "threads", "0");
    if (limits.nodes >= 0)
        Cbc_setMaximumNodes(cbc.get(), limits.nodes);
    if (limits.seconds >= 0)
        Cbc_setMaximumSeconds(cbc.get(), std::max(0.01, limits.seconds));
    // Objectives here are sums of whole numbers or finely weighed: without a gap of the caller's
    // the search runs to the optimum.
    Cbc_setAllowableGap(cbc.get(), 1e-7);
    // A negative gap is treated as 0.
    Cbc_setAllowableFractionGap(cbc.get(), std::max(0.0, limits.gap));
    Cbc_solve(cbc.get());

    // The limit flags are read before the status checks, so they are reported even when no
    // solution or infeasibility follows.
    result.stoppedByTime = Cbc_isSecondsLimitReached(cbc.get()) != 0;
    result.stoppedByNodes = Cbc_isNodeLimitReached(cbc.get()) != 0;
    const double sign = m.m_maximise ? -1.0 : 1.0;
    // The bound is turned back by the sign: for a maximised model the solver's minimum of −x
    // becomes x.
    result.bound = sign * Cbc_getBestPossibleObjValue(cbc.get());
    if (Cbc_isProvenInfeasible(cbc.get())) {
        result.status = MipResult::Status::Infeasible;
        return result;
    }
    // The best integer solution found, if any.
    const double *best = Cbc_bestSolution(cbc.get());
    if (!best) {
        result.status = MipResult::Status::NoSolution;
        return result;
    }
    // Stopped means a solution exists but the search ended without proving it best.
    result.status = Cbc_isProvenOptimal(cbc.get()) ? MipResult::Status::Optimal : MipResult::Status::Stopped;
    result.values.assign(best, best + m.columns());
    result.objective = sign * Cbc_getObjValue(cbc.get());
    // A proven optimum reports its bound equal to its objective, so callers see no gap.
    if (result.status == MipResult::Status::Optimal)
        result.bound = result.objective;
    return result;
}

QString MipSolver::version()
{
    return QStringLiteral("CBC ") + QString::fromLatin1(Cbc_getVersion());
}
