#pragma once

// The Erlang C queueing model that sizes a call centre's interval: calls arrive at random,
// wait in one queue for the first free agent and are handled in AHT seconds on average.
namespace ErlangC {

// What one interval is staffed for.
struct Goal
{
    int percent = 80; // of the calls answered within…
    int seconds = 20; // …this many seconds; below 100 %
    int maxOccupancy = 85; // percent of their time agents may spend on calls, 1–100
    int shrinkage = 30; // percent of paid time lost to breaks, training, absence; 0–99
};

// What a number of agents gives for an interval's traffic.
struct Staffing
{
    double traffic = 0; // Erlangs
    int needed = 0; // agents on the phones
    int toSchedule = 0; // agents to book, shrinkage allowed for
    double waitProbability = 0; // with the needed agents
    double serviceLevel = 1;
    double averageSpeedOfAnswer = 0; // seconds
    double occupancy = 0;
};

// Offered traffic in Erlangs: calls × AHT / interval length.
double traffic(double calls, double ahtSeconds, int intervalSeconds);
// Erlang B blocking probability of n agents at traffic a, by the recursion
// B(0) = 1, B(k) = a·B(k−1) / (k + a·B(k−1)), whose terms stay between 0 and 1 at any size.
double erlangB(int n, double a);
// The probability that a call waits (Erlang C) with n agents; 1 when n ≤ a (the queue grows
// without end).
double waitProbability(int n, double a);
// The share of calls answered within t seconds.
double serviceLevel(int n, double a, double ahtSeconds, double t);
// The average wait of all calls, in seconds; infinite when n ≤ a.
double averageSpeedOfAnswer(int n, double a, double ahtSeconds);
double occupancy(int n, double a);
// The smallest n > a that answers goal.percent of the calls within goal.seconds, and at least
// ⌈a / max occupancy⌉; 0 when there is no traffic.
int agentsNeeded(double a, double ahtSeconds, const Goal &goal);
// ⌈needed / (1 − shrinkage)⌉ in whole numbers: ⌈100 · needed / (100 − shrinkage)⌉.
int agentsToSchedule(int needed, int shrinkagePercent);
// Everything above for one interval's demand.
Staffing staff(double calls, double ahtSeconds, int intervalMinutes, const Goal &goal);

} // namespace ErlangC
