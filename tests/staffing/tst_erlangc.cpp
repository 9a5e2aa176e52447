// The Erlang C sizing on its own: no database.
#include "staffing/ErlangC.h"

#include <QTest>
#include <cmath>

using namespace ErlangC;

// Traffic is calls times handle time over the interval in seconds, for example 100 × 180 / 1800 =
// 10 Erlangs. The number to schedule is the number needed divided by one minus the shrinkage,
// rounded up.
class TestErlangC : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data()
    {
        QTest::addColumn<double>("calls");
        QTest::addColumn<double>("aht");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("occupancy");
        QTest::addColumn<int>("shrinkage");
        QTest::addColumn<double>("traffic");
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("toSchedule");
        // The published example: 10 Erlangs, 80 % in 20 s.
        QTest::newRow("100 calls, 30 min, 180 s")
            << 100.0 << 180.0 << 30 << 80 << 20 << 85 << 30 << 10.0 << 14 << 20;
        // Right at the edge of the goal: one second of handle time more needs another agent.
        QTest::newRow("14 calls/h, AHT 577 s")
            << 14.0 << 577.0 << 60 << 80 << 60 << 85 << 30 << 14 * 577 / 3600.0 << 4 << 6;
        // 14 × 578 / 3600 is about 2.248 Erlangs. Four agents no longer reach 80 % in 60 s, so
        // five are needed, and 5 / 0.7 rounds up to 8 where 4 / 0.7 gave 6.
        QTest::newRow("14 calls/h, AHT 578 s")
            << 14.0 << 578.0 << 60 << 80 << 60 << 85 << 30 << 14 * 578 / 3600.0 << 5 << 8;
        // Occupancy decides where the goal is lax: ⌈8.5 / 0.85⌉ is 10, not 11 from a rounding hair.
        QTest::newRow("occupancy bound, exact")
            << 85.0 << 180.0 << 30 << 0 << 0 << 85 << 0 << 8.5 << 10 << 10;
        // With a goal of 0 % only occupancy sizes the team: 10 Erlangs at 50 % need 20 agents.
        QTest::newRow("occupancy bound, 50 %")
            << 100.0 << 180.0 << 30 << 0 << 0 << 50 << 0 << 10.0 << 20 << 20;
        QTest::newRow("no calls") << 0.0 << 180.0 << 30 << 80 << 20 << 85 << 30 << 0.0 << 0 << 0;
        // Without handle time the calls carry no traffic, so nobody is needed.
        QTest::newRow("calls without handle time")
            << 12.0 << 0.0 << 30 << 80 << 20 << 85 << 30 << 0.0 << 0 << 0;
        // Half the calls in half the interval give the same 10 Erlangs as the first row, and so
        // the same staffing.
        QTest::newRow("15-minute interval")
            << 50.0 << 180.0 << 15 << 80 << 20 << 85 << 30 << 10.0 << 14 << 20;
    }
    void referenceValues()
    {
        QFETCH(double, calls);
        QFETCH(double, aht);
        QFETCH(int, interval);
        QFETCH(int, percent);
        QFETCH(int, seconds);
        QFETCH(int, occupancy);
        QFETCH(int, shrinkage);
        QFETCH(double, traffic);
        QFETCH(int, needed);
        QFETCH(int, toSchedule);
        const Staffing s = staff(calls, aht, interval, Goal {percent, seconds, occupancy, shrinkage});
        QVERIFY2(std::abs(s.traffic - traffic) < 1e-12, qPrintable(QString::number(s.traffic, 'g', 17)));
        QCOMPARE(s.needed, needed);
        QCOMPARE(s.toSchedule, toSchedule);
        // Only rows that need agents are checked here, because with none needed there is no
        // smaller count to try.
        if (needed > 0) {
            QVERIFY(s.serviceLevel >= percent / 100.0);
            // One agent fewer would not do (or would leave the queue growing, or break the occupancy).
            const bool fewerWouldDo = double(needed - 1) > s.traffic
                && serviceLevel(needed - 1, s.traffic, aht, seconds) >= percent / 100.0
                && s.traffic / (needed - 1) <= occupancy / 100.0 + 1e-12;
            QVERIFY(!fewerWouldDo);
        }
    }

    void publishedFiguresToTheirDigits()
    {
        const Staffing s = staff(100, 180, 30, Goal {80, 20, 85, 30});
        QCOMPARE(s.traffic, 10.0);
        QCOMPARE(s.needed, 14);
        QCOMPARE(QString::number(s.waitProbability, 'f', 7), QStringLiteral("0.1741319"));
        QCOMPARE(QString::number(s.serviceLevel, 'f', 5), QStringLiteral("0.88835"));
        QCOMPARE(QString::number(s.averageSpeedOfAnswer, 'f', 2), QStringLiteral("7.84"));
        // Occupancy is traffic over agents: 10 / 14 is about 0.714.
        QCOMPARE(QString::number(s.occupancy, 'f', 3), QStringLiteral("0.714"));
        // 14 / 0.7 = 20 agents to schedule once 30 % shrinkage is allowed for.
        QCOMPARE(s.toSchedule, 20);
        // 13 agents miss the goal.
        QVERIFY(serviceLevel(13, 10, 180, 20) < 0.8);
    }

    void scheduleInWholeNumbers_data()
    {
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("shrinkage");
        QTest::addColumn<int>("toSchedule");
        // 21 / 0.7 is 30.000000000000004 in floating point: whole numbers give 30.
        QTest::newRow("21 at 30 %") << 21 << 30 << 30;
        QTest::newRow("14 at 30 %") << 14 << 30 << 20;
        QTest::newRow("22 at 30 %") << 22 << 30 << 32;
        QTest::newRow("no shrinkage") << 7 << 0 << 7;
        // Zero needed stays zero whatever the shrinkage.
        QTest::newRow("none needed") << 0 << 30 << 0;
        // At 99 % shrinkage only a hundredth of those scheduled are working: 3 / 0.01 = 300.
        QTest::newRow("99 %") << 3 << 99 << 300;
    }
    void scheduleInWholeNumbers()
    {
        QFETCH(int, needed);
        QFETCH(int, shrinkage);
        QFETCH(int, toSchedule);
        QCOMPARE(agentsToSchedule(needed, shrinkage), toSchedule);
    }

    void stableAtLargeTraffic_data()
    {
        QTest::addColumn<double>("erlangs");
        QTest::newRow("1,000") << 1000.0;
        QTest::newRow("5,000") << 5000.0;
    }
    void stableAtLargeTraffic()
    {
        // A factorial-and-power formula overflows long before this; the recursion does not.
        QFETCH(double, erlangs);
        // erlangB takes a whole number of agents, here equal to the traffic.
        const double b = erlangB(int(erlangs), erlangs);
        QVERIFY(std::isfinite(b) && b > 0 && b < 1);
        const Goal goal {80, 20, 100, 0};
        const int n = agentsNeeded(erlangs, 180, goal);
        // The goal's occupancy of 100 % leaves the service goal alone to decide, which must land
        // within 10 % above the traffic.
        QVERIFY2(n > erlangs && n < erlangs * 1.1, qPrintable(QString::number(n)));
        const double pw = waitProbability(n, erlangs);
        QVERIFY(std::isfinite(pw) && pw >= 0 && pw <= 1);
        QVERIFY(serviceLevel(n, erlangs, 180, 20) >= 0.8);
        // n is the smallest count that meets the goal.
        QVERIFY(serviceLevel(n - 1, erlangs, 180, 20) < 0.8);
        QVERIFY(std::isfinite(averageSpeedOfAnswer(n, erlangs, 180)));
        // The wait probability falls as agents are added, smoothly and within [0, 1].
        double previous = 1.0;
        // Starts one agent above the traffic, where the queue stays finite.
        for (int k = int(erlangs) + 1; k < int(erlangs) + 200; ++k) {
            const double c = waitProbability(k, erlangs);
            QVERIFY(c <= previous && c >= 0);
            previous = c;
        }
    }

    void noTrafficAndTooFewAgents()
    {
        QCOMPARE(agentsNeeded(0, 180, Goal {}), 0);
        // With no traffic nobody waits, so the wait probability is 0 and the service level is 1.
        QCOMPARE(waitProbability(0, 0), 0.0);
        QCOMPARE(serviceLevel(0, 0, 180, 20), 1.0);
        // At or below the traffic the queue grows without end.
        QCOMPARE(waitProbability(10, 10), 1.0);
        // Nine agents for 10 Erlangs answer nobody within the target.
        QCOMPARE(serviceLevel(9, 10, 180, 20), 0.0);
        // The average speed of answer is infinite rather than a large finite number.
        QVERIFY(std::isinf(averageSpeedOfAnswer(10, 10, 180)));
    }
};

QTEST_GUILESS_MAIN(TestErlangC)
#include "tst_erlangc.moc"
