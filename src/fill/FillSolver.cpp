#include "fill/FillSolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Fill {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Fill", text);
}

// The fairness curve: the share of the weekly maximum hours in four pieces, each dearer.
constexpr std::array<double, 4> pieceWidths = {0.50, 0.25, 0.15, 0.10};
constexpr std::array<double, 4> pieceSlopes = {1, 2, 4, 8};

// The bookings and minutes a proposal adds to each employee's weeks.
class ProposedLoad
{
public:
    explicit ProposedLoad(const Problem &p)
        : m_weeks(int(p.weeks.size()))
        , m_load(std::size_t(p.candidates.size()) * std::size_t(std::max(m_weeks, 1)))
    {
    }
    WeekLoad &at(int candidate, int week) { return m_load[std::size_t(candidate * m_weeks + week)]; }
    const WeekLoad &at(int candidate, int week) const { return m_load[std::size_t(candidate * m_weeks + week)]; }

private:
    int m_weeks;
    std::vector<WeekLoad> m_load;
};

// The columns of the model: one 0/1 choice per slot and candidate who may take it, then four
// fairness pieces per employee week that has a choice.
struct Model
{
    MipModel mip;
    int choices = 0; // columns 0 … choices − 1
    std::vector<int> slotOf, candidateOf;
    struct Week
    {
        int candidate = 0;
        int week = 0;
        int firstPiece = -1; // four columns; -1 without an hours limit to share
        double limit = 0; // minutes
        int existing = 0;
    };
    std::vector<Week> weeks;
};

Model build(const Problem &p)
{
    Model m;
    std::map<std::pair<int, qint64>, std::vector<int>> byDay; // (candidate, day)
    std::map<std::pair<int, int>, std::vector<int>> byWeek; // (candidate, week)
    for (int s = 0; s < p.openSlots.size(); ++s) {
        std::vector<int> columns;
        for (int c : p.eligible(s)) {
            const int column = m.mip.addColumn(0, 1, true);
            m.slotOf.push_back(s);
            m.candidateOf.push_back(c);
            columns.push_back(column);
            byDay[{c, p.openSlots[s].date.toJulianDay()}].push_back(column);
            byWeek[{c, p.weekOf(p.openSlots[s].date)}].push_back(column);
        }
        if (!columns.empty())
            m.mip.addRow(columns, std::vector<double>(columns.size(), 1.0), -MipModel::infinity(), 1);
    }
    m.choices = m.mip.columns();
    // One shift a day: a second would be the overtime question.
    for (const auto &[key, columns] : byDay) {
        if (columns.size() > 1)
            m.mip.addRow(columns, std::vector<double>(columns.size(), 1.0), -MipModel::infinity(), 1);
    }
    for (const auto &[key, columns] : byWeek) {
        const auto [c, w] = key;
        const WeekLoad existing = p.existing(c, w);
        if (const std::optional<int> limit = p.bookingLimit(c)) {
            const int room = *limit - existing.bookings;
            if (int(columns.size()) > room)
                m.mip.addRow(columns, std::vector<double>(columns.size(), 1.0), -MipModel::infinity(), room);
        }
        Model::Week week {c, w, -1, 0, existing.minutes};
        const int limit = p.minuteLimit(c).value_or(0);
        std::vector<double> lengths;
        for (int column : columns)
            lengths.push_back(p.shifts[p.openSlots[m.slotOf[std::size_t(column)]].shift].minutes);
        if (limit > 0) {
            // existing + proposed minutes = Σ pieces, each piece at most its width: the hours
            // limit itself and the fairness curve in one row.
            week.limit = limit;
            std::vector<int> row = columns;
            std::vector<double> coefficients;
            for (double length : lengths)
                coefficients.push_back(-length);
            for (int k = 0; k < 4; ++k) {
                const int piece = m.mip.addColumn(0, pieceWidths[std::size_t(k)] * limit, false);
                if (k == 0)
                    week.firstPiece = piece;
                row.push_back(piece);
                coefficients.push_back(1.0);
            }
            m.mip.addRow(row, coefficients, existing.minutes, existing.minutes);
        } else if (std::any_of(lengths.begin(), lengths.end(), [](double l) { return l > 0; })) {
            m.mip.addRow(columns, lengths, -MipModel::infinity(), 0);
        }
        m.weeks.push_back(week);
    }
    return m;
}

// The model's values for a proposal, the fairness pieces filled cheapest first.
std::vector<double> valuesOf(const Problem &p, const Model &m, const std::vector<int> &chosen)
{
    std::vector<double> values(std::size_t(m.mip.columns()), 0.0);
    for (int col = 0; col < m.choices; ++col) {
        if (chosen[std::size_t(m.slotOf[std::size_t(col)])] == m.candidateOf[std::size_t(col)])
            values[std::size_t(col)] = 1;
    }
    ProposedLoad load(p);
    for (int s = 0; s < int(chosen.size()); ++s) {
        if (const int c = chosen[std::size_t(s)]; c >= 0)
            load.at(c, p.weekOf(p.openSlots[s].date)).minutes += p.shifts[p.openSlots[s].shift].minutes;
    }
    for (const Model::Week &w : m.weeks) {
        if (w.firstPiece < 0)
            continue;
        double left = w.existing + load.at(w.candidate, w.week).minutes;
        for (int k = 0; k < 4; ++k) {
            const double part = std::min(left, pieceWidths[std::size_t(k)] * w.limit);
            values[std::size_t(w.firstPiece + k)] = part;
            left -= part;
        }
    }
    return values;
}

std::vector<int> chosenFrom(const Problem &p, const Model &m, const std::vector<double> &values)
{
    std::vector<int> chosen(std::size_t(p.openSlots.size()), -1);
    for (int col = 0; col < m.choices; ++col) {
        if (values[std::size_t(col)] > 0.5)
            chosen[std::size_t(m.slotOf[std::size_t(col)])] = m.candidateOf[std::size_t(col)];
    }
    return chosen;
}

int countFilled(const std::vector<int> &chosen)
{
    return int(std::count_if(chosen.begin(), chosen.end(), [](int c) { return c >= 0; }));
}

StageReport report(const QString &name, const MipResult &r, const MipModel &model, qint64 ms)
{
    return {name, r.status, r.objective, r.bound, r.stoppedByTime, r.stoppedByNodes, double(ms), model.columns(),
            model.rows()};
}

// The most slots any proposal could fill: those with a candidate at all.
int slotsWithCandidates(const Problem &p)
{
    int n = 0;
    for (int s = 0; s < p.openSlots.size(); ++s)
        n += p.eligible(s).empty() ? 0 : 1;
    return n;
}

// The candidates worth weighing for each slot's fairness: slot by slot (date, then shift), those
// with room left whose week would be the lightest share of its maximum after taking the slot (the
// better ranked first among equals), as many as asked; the first of them takes the slot in this
// fair greedy, so the next slots look further down the list. A candidate without an hours limit
// counts as empty. The same problem always gives the same lists.
std::vector<std::vector<int>> fairShortlists(const Problem &p, int perSlot)
{
    std::vector<std::vector<int>> out(std::size_t(p.openSlots.size()));
    ProposedLoad load(p);
    QSet<qint64> busy; // candidate * 100000 + day of the period
    struct Option
    {
        bool full;
        double share;
        int candidate;
    };
    std::vector<Option> options;
    for (int s = 0; s < p.openSlots.size(); ++s) {
        const Slot &slot = p.openSlots[s];
        const int week = p.weekOf(slot.date);
        const int minutes = p.shifts[slot.shift].minutes;
        const qint64 day = p.filter.from.daysTo(slot.date);
        options.clear();
        for (int c : p.eligible(s)) {
            // One the fair greedy has already given that day or a full week still counts, after
            // those with room: the greedy's choices are only a guide.
            bool full = busy.contains(qint64(c) * 100000 + day);
            const WeekLoad existing = p.existing(c, week);
            const WeekLoad &added = load.at(c, week);
            if (const std::optional<int> limit = p.bookingLimit(c);
                limit && existing.bookings + added.bookings + 1 > *limit)
                full = true;
            double share = 0;
            if (const std::optional<int> limit = p.minuteLimit(c)) {
                const int after = existing.minutes + added.minutes + minutes;
                full = full || after > *limit;
                share = *limit > 0 ? double(after) / *limit : 0;
            }
            options.push_back({full, share, c});
        }
        // eligible() is best ranked first, so a stable sort keeps the ranking among equals.
        std::stable_sort(options.begin(), options.end(), [](const Option &a, const Option &b) {
            return a.full != b.full ? b.full : a.share < b.share;
        });
        const std::size_t n = std::min(options.size(), std::size_t(perSlot));
        for (std::size_t i = 0; i < n; ++i)
            out[std::size_t(s)].push_back(options[i].candidate);
        if (n > 0 && !options.front().full) {
            const int c = options.front().candidate;
            WeekLoad &added = load.at(c, week);
            ++added.bookings;
            added.minutes += minutes;
            busy.insert(qint64(c) * 100000 + day);
        }
    }
    return out;
}

} // namespace

Proposal propose(const Problem &p, const SolveOptions &options)
{
    QElapsedTimer timer;
    timer.start();
    const auto secondsLeft = [&] { return options.seconds - double(timer.elapsed()) / 1000.0; };

    Proposal out = greedy(p);
    out.stages.clear();
    out.proven = false;
    Model m = build(p);
    std::vector<double> current = valuesOf(p, m, out.chosen);
    std::vector<int> allChoices(std::size_t(m.choices));
    for (int col = 0; col < m.choices; ++col)
        allChoices[std::size_t(col)] = col;

    // (1) As many slots filled as possible, proven. When the greedy already fills every slot
    // someone may take, nothing can fill more and the solver is not asked.
    if (out.filled == slotsWithCandidates(p)) {
        out.proven = true;
        out.bound = out.filled;
    } else {
        m.mip.clearObjective();
        for (int col = 0; col < m.choices; ++col)
            m.mip.setObjective(col, 1);
        m.mip.setMaximise(true);
        QElapsedTimer stageTimer;
        stageTimer.start();
        const MipResult r = MipSolver::solve(m.mip, {-1, secondsLeft()});
        out.stages << report(tr("slots filled"), r, m.mip, stageTimer.elapsed());
        out.stoppedByTime = r.stoppedByTime;
        if (r.hasSolution() && std::llround(r.objective) >= out.filled) {
            out.chosen = chosenFrom(p, m, r.values);
            out.filled = countFilled(out.chosen);
            // The fairness pieces as the next stage counts them, the cheaper ones first.
            current = valuesOf(p, m, out.chosen);
        }
        out.proven = r.status == MipResult::Status::Optimal;
        out.bound = out.proven ? out.filled
                               : std::clamp(int(std::floor(r.bound + 1e-6)), out.filled, int(p.openSlots.size()));
    }
    const auto keep = [&](const std::vector<int> &columns, const std::vector<double> &coefficients, double lower,
                          double upper) { m.mip.addRow(columns, coefficients, lower, upper); };
    keep(allChoices, std::vector<double>(allChoices.size(), 1.0), out.filled, MipModel::infinity());

    // A stage from its objective: solved from the current proposal, its result kept by the
    // stages after it.
    const auto stage = [&](const QString &name, const std::vector<int> &columns,
                           const std::vector<double> &coefficients, bool maximise) {
        if (columns.empty() || out.stoppedByTime || secondsLeft() <= 0) {
            out.stoppedByTime = out.stoppedByTime || secondsLeft() <= 0;
            return;
        }
        m.mip.clearObjective();
        for (std::size_t i = 0; i < columns.size(); ++i)
            m.mip.setObjective(columns[i], coefficients[i]);
        m.mip.setMaximise(maximise);
        const auto value = [&](const std::vector<double> &values) {
            double v = 0;
            for (std::size_t i = 0; i < columns.size(); ++i)
                v += coefficients[i] * values[std::size_t(columns[i])];
            return v;
        };
        QElapsedTimer stageTimer;
        stageTimer.start();
        const MipResult r = MipSolver::solve(m.mip, {options.nodesPerStage, secondsLeft(), options.gapPerStage});
        out.stages << report(name, r, m.mip, stageTimer.elapsed());
        out.stoppedByTime = out.stoppedByTime || r.stoppedByTime;
        // A search stopped by its node limit may end worse than the proposal it set out to
        // improve; the better of the two is kept.
        if (r.hasSolution() && r.values.size() == current.size()) {
            const double found = value(r.values), before = value(current);
            if (maximise ? found > before : found < before) {
                current = r.values;
                out.chosen = chosenFrom(p, m, current);
            }
        }
        const double reached = value(current);
        const double slack = 1e-7 * std::max(1.0, std::abs(reached));
        if (maximise)
            keep(columns, coefficients, reached - slack, MipModel::infinity());
        else
            keep(columns, coefficients, -MipModel::infinity(), reached + slack);
    };

    for (const SolveOptions::SlotStage &extra : options.afterFilled) {
        std::vector<int> columns;
        std::vector<double> coefficients;
        for (int col = 0; col < m.choices; ++col) {
            const double w = extra.weights.size() > std::size_t(m.slotOf[std::size_t(col)])
                ? extra.weights[std::size_t(m.slotOf[std::size_t(col)])]
                : 0.0;
            if (w != 0) {
                columns.push_back(col);
                coefficients.push_back(w);
            }
        }
        // A cap: a column y ≤ cap and y ≤ Σ share × choice, worth weight each.
        std::map<std::pair<int, int>, std::vector<int>> columnsOf; // (slot, candidate)
        if (!extra.caps.empty()) {
            for (int col = 0; col < m.choices; ++col) {
                columnsOf[{m.slotOf[std::size_t(col)], m.candidateOf[std::size_t(col)]}].push_back(col);
                columnsOf[{m.slotOf[std::size_t(col)], -1}].push_back(col);
            }
        }
        for (const SolveOptions::SlotStage::Cap &cap : extra.caps) {
            std::vector<int> row;
            std::vector<double> rowCoefficients;
            double reached = 0;
            for (const SolveOptions::SlotStage::Part &part : cap.parts) {
                const auto it = columnsOf.find({part.slot, part.candidate});
                if (it == columnsOf.end())
                    continue;
                for (int col : it->second) {
                    row.push_back(col);
                    rowCoefficients.push_back(-part.share);
                    reached += part.share * current[std::size_t(col)];
                }
            }
            if (row.empty() || cap.cap <= 0 || cap.weight == 0)
                continue;
            const int y = m.mip.addColumn(0, cap.cap, false);
            current.push_back(std::min(cap.cap, std::max(0.0, reached)));
            row.push_back(y);
            rowCoefficients.push_back(1.0);
            m.mip.addRow(row, rowCoefficients, -MipModel::infinity(), 0);
            columns.push_back(y);
            coefficients.push_back(cap.weight);
        }
        stage(extra.name, columns, coefficients, true);
    }

    // Fairness weighs a shortlist per slot: the proposal's own choice stays, so every optimum
    // reached so far stays within reach.
    if (options.fairnessCandidates > 0) {
        const std::vector<std::vector<int>> shortlists = fairShortlists(p, options.fairnessCandidates);
        for (int col = 0; col < m.choices; ++col) {
            const int s = m.slotOf[std::size_t(col)], c = m.candidateOf[std::size_t(col)];
            const std::vector<int> &list = shortlists[std::size_t(s)];
            if (out.chosen[std::size_t(s)] != c && std::find(list.begin(), list.end(), c) == list.end())
                m.mip.setColumnBounds(col, 0, 0);
        }
    }

    // (2) The fairest spread: Σ over employee weeks of the pieces weighed by their slopes, in
    // percent of the weekly maximum; (3) the ranking breaks its ties, weighed so lightly that
    // every choice of the whole period together moves the sum by less than half a percent of one
    // employee's week. One search: a separate ranking stage over a period's every
    // choice costs minutes and rarely finds a better proposal within its node limit.
    {
        std::vector<int> columns;
        std::vector<double> coefficients;
        for (const Model::Week &w : m.weeks) {
            if (w.firstPiece < 0)
                continue;
            for (int k = 0; k < 4; ++k) {
                columns.push_back(w.firstPiece + k);
                coefficients.push_back(pieceSlopes[std::size_t(k)] * 100.0 / w.limit);
            }
        }
        const double tieBreak =
            0.5 / (double(std::max<qsizetype>(1, p.candidates.size())) * double(std::max(1, out.filled)));
        for (int col = 0; col < m.choices; ++col) {
            columns.push_back(col);
            coefficients.push_back(tieBreak * double(m.candidateOf[std::size_t(col)]));
        }
        stage(tr("fair spread, then ranking"), columns, coefficients, false);
    }
    out.filled = countFilled(out.chosen);
    return out;
}

Proposal greedy(const Problem &p)
{
    Proposal out;
    out.chosen.assign(std::size_t(p.openSlots.size()), -1);
    ProposedLoad load(p);
    QSet<qint64> busy; // candidate * 100000 + day of the period
    for (int s = 0; s < p.openSlots.size(); ++s) {
        const Slot &slot = p.openSlots[s];
        const int week = p.weekOf(slot.date);
        const int minutes = p.shifts[slot.shift].minutes;
        const qint64 day = p.filter.from.daysTo(slot.date);
        for (int c : p.eligible(s)) {
            if (busy.contains(qint64(c) * 100000 + day))
                continue;
            const WeekLoad existing = p.existing(c, week);
            WeekLoad &added = load.at(c, week);
            if (const std::optional<int> limit = p.bookingLimit(c);
                limit && existing.bookings + added.bookings + 1 > *limit)
                continue;
            if (const std::optional<int> limit = p.minuteLimit(c);
                limit && existing.minutes + added.minutes + minutes > *limit)
                continue;
            out.chosen[std::size_t(s)] = c;
            ++added.bookings;
            added.minutes += minutes;
            busy.insert(qint64(c) * 100000 + day);
            break;
        }
    }
    out.filled = countFilled(out.chosen);
    out.bound = int(p.openSlots.size());
    return out;
}

double maxShare(const Problem &p, const Proposal &proposal)
{
    ProposedLoad load(p);
    for (int s = 0; s < int(proposal.chosen.size()); ++s) {
        if (const int c = proposal.chosen[std::size_t(s)]; c >= 0) {
            WeekLoad &l = load.at(c, p.weekOf(p.openSlots[s].date));
            ++l.bookings;
            l.minutes += p.shifts[p.openSlots[s].shift].minutes;
        }
    }
    double most = 0;
    for (int c = 0; c < p.candidates.size(); ++c) {
        const int limit = p.minuteLimit(c).value_or(0);
        for (int w = 0; w < p.weeks.size(); ++w) {
            const WeekLoad &l = load.at(c, w);
            if (l.bookings > 0 && limit > 0)
                most = std::max(most, double(p.existing(c, w).minutes + l.minutes) / limit);
        }
    }
    return most;
}

} // namespace Fill
