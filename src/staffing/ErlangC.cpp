#include "staffing/ErlangC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ErlangC {

namespace {

// Ratios of whole-number inputs land a hair above a whole number (8.5 / 0.85 = 10.000000000000002);
// such a hair must not cost a whole agent.
constexpr double hair = 1e-9;

int ceilWhole(double x)
{
    return int(std::ceil(x - hair));
}

// The Erlang C probability from the Erlang B one: C = n·B / (n − a·(1 − B)).
double erlangCFromB(int n, double a, double b)
{
    if (double(n) <= a)
        return 1.0;
    return double(n) * b / (double(n) - a * (1.0 - b));
}

double serviceLevelFromC(int n, double a, double ahtSeconds, double t, double c)
{
    if (double(n) <= a)
        return 0.0;
    if (ahtSeconds <= 0)
        return 1.0;
    return 1.0 - c * std::exp(-(double(n) - a) * t / ahtSeconds);
}

} // namespace

double traffic(double calls, double ahtSeconds, int intervalSeconds)
{
    if (calls <= 0 || ahtSeconds <= 0 || intervalSeconds <= 0)
        return 0.0;
    return calls * ahtSeconds / double(intervalSeconds);
}

double erlangB(int n, double a)
{
    double b = 1.0;
    for (int k = 1; k <= n; ++k)
        b = a * b / (double(k) + a * b);
    return b;
}

double waitProbability(int n, double a)
{
    if (a <= 0)
        return 0.0;
    return erlangCFromB(n, a, erlangB(n, a));
}

double serviceLevel(int n, double a, double ahtSeconds, double t)
{
    if (a <= 0)
        return 1.0;
    return serviceLevelFromC(n, a, ahtSeconds, t, waitProbability(n, a));
}

double averageSpeedOfAnswer(int n, double a, double ahtSeconds)
{
    if (a <= 0)
        return 0.0;
    if (double(n) <= a)
        return std::numeric_limits<double>::infinity();
    return waitProbability(n, a) * ahtSeconds / (double(n) - a);
}

double occupancy(int n, double a)
{
    return n > 0 ? a / double(n) : 0.0;
}

int agentsNeeded(double a, double ahtSeconds, const Goal &goal)
{
    if (!(a > 0) || !std::isfinite(a))
        return 0;
    const double target = double(goal.percent) / 100.0;
    const int byOccupancy = goal.maxOccupancy > 0 ? ceilWhole(100.0 * a / double(goal.maxOccupancy)) : 0;
    int n = std::max(int(std::floor(a)) + 1, byOccupancy);
    // B is carried up to n once, then one step per agent added: the search costs as much as
    // one Erlang B evaluation of the answer.
    double b = erlangB(n, a);
    // A goal below 100 % is always reached; the bound only stops a goal that slipped past the
    // settings' check from spinning for ever.
    const int last = n + 100000;
    for (; n < last;) {
        const double c = erlangCFromB(n, a, b);
        if (serviceLevelFromC(n, a, ahtSeconds, double(goal.seconds), c) >= target)
            return n;
        ++n;
        b = a * b / (double(n) + a * b);
    }
    return n;
}

int agentsToSchedule(int needed, int shrinkagePercent)
{
    if (needed <= 0)
        return 0;
    const int s = std::clamp(shrinkagePercent, 0, 99);
    const long long numerator = 100LL * needed;
    const long long denominator = 100 - s;
    return int((numerator + denominator - 1) / denominator);
}

Staffing staff(double calls, double ahtSeconds, int intervalMinutes, const Goal &goal)
{
    Staffing s;
    s.traffic = traffic(calls, ahtSeconds, intervalMinutes * 60);
    s.needed = agentsNeeded(s.traffic, ahtSeconds, goal);
    s.toSchedule = agentsToSchedule(s.needed, goal.shrinkage);
    if (s.needed > 0) {
        s.waitProbability = waitProbability(s.needed, s.traffic);
        s.serviceLevel = serviceLevel(s.needed, s.traffic, ahtSeconds, double(goal.seconds));
        s.averageSpeedOfAnswer = averageSpeedOfAnswer(s.needed, s.traffic, ahtSeconds);
        s.occupancy = occupancy(s.needed, s.traffic);
    }
    return s;
}

} // namespace ErlangC
