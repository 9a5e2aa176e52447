// Booked heads per interval and the shortfall against the agents to schedule, on a hand-made
// week, on both engines.
#include "StaffingFixture.h"
#include "sample/SampleCentre.h"
#include "staffing/Coverage.h"
#include "staffing/Demand.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

const QDate monday(2027, 1, 4);
const QDate sunday(2027, 1, 10);

// Index of an interval of the week, 30 minutes each, from Monday's midnight.
int slot(int day, int hour, int minute = 0)
{
    return day * 48 + hour * 2 + minute / 30;
}

} // namespace

class TestCoverage : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void bookedHeadsOfAHandMadeWeek()
    {
        TestServices t;
        StaffingFixture f(*t.db);
        f.addShift(QStringLiteral("EARLY"), QTime(8, 0), QTime(9, 15), f.phones);
        f.addShift(QStringLiteral("EARLY2"), QTime(8, 0), QTime(9, 15), f.phones);
        f.addShift(QStringLiteral("MID"), QTime(13, 10), QTime(14, 0), f.phones);
        f.addShift(QStringLiteral("NIGHT"), QTime(22, 0), QTime(6, 0), f.nights);
        f.addShift(QStringLiteral("NOTIME"), QTime(9, 0), QTime(9, 0), f.phones);
        const qint64 ann = f.addEmployee(f.centre);
        const qint64 bob = f.addEmployee(f.centre);
        const qint64 elsewhere = f.addEmployee(f.otherCentre);

        f.book(ann, QStringLiteral("EARLY"), monday); // 08:00 and 08:30 whole, 09:00 half
        f.book(bob, QStringLiteral("early2"), monday); // the code in another case is the same shift
        f.book(elsewhere, QStringLiteral("EARLY"), monday.addDays(2)); // another centre's agent
        f.book(bob, QStringLiteral("EARLY"), monday.addDays(1), 0); // declined: counts nothing
        f.book(ann, QStringLiteral("MID"), monday.addDays(1));
        f.cancel(QStringLiteral("MID"), monday.addDays(1)); // cancelled that day: nothing
        f.book(ann, QStringLiteral("MID"), monday.addDays(2)); // 13:00 two thirds, 13:30 whole
        f.book(bob, QStringLiteral("NIGHT"), monday.addDays(-1)); // Sunday before: Monday 00:00–06:00
        f.book(bob, QStringLiteral("NIGHT"), sunday); // the last evening; its morning is past the period
        f.book(bob, QStringLiteral("NIGHT"), monday.addDays(-2)); // ended before the period
        f.book(ann, QStringLiteral("NOTIME"), monday.addDays(3)); // no length
        f.book(ann, QStringLiteral("EARLY"), sunday.addDays(1)); // after the period

        QHash<int, double> expected;
        expected[slot(0, 8)] = 2;
        expected[slot(0, 8, 30)] = 2;
        expected[slot(0, 9)] = 1; // two agents, half the interval each
        expected[slot(2, 13)] = 2.0 / 3.0;
        expected[slot(2, 13, 30)] = 1;
        for (int hour = 0; hour < 6; ++hour) {
            expected[slot(0, hour)] = 1;
            expected[slot(0, hour, 30)] = 1;
        }
        for (int s = slot(6, 22); s < 7 * 48; ++s)
            expected[s] = 1;

        const QList<double> booked = Coverage::bookedAgents(*t.db, int(f.centre), 0, monday, sunday, 30);
        QCOMPARE(booked.size(), 7 * 48);
        for (int s = 0; s < booked.size(); ++s)
            QVERIFY2(qAbs(booked[s] - expected.value(s)) < 1e-9,
                     qPrintable(QStringLiteral("interval %1: %2, expected %3")
                                    .arg(s)
                                    .arg(booked[s])
                                    .arg(expected.value(s))));

        // One department's shifts only.
        const QList<double> nightsOnly =
            Coverage::bookedAgents(*t.db, int(f.centre), int(f.nights), monday, sunday, 30);
        QCOMPARE(nightsOnly[slot(0, 8)], 0.0);
        QCOMPARE(nightsOnly[slot(0, 5, 30)], 1.0);
        QCOMPARE(nightsOnly[slot(6, 23, 30)], 1.0);

        // Fifteen-minute intervals: the 09:15 end fills 09:00–09:15 and nothing after.
        const QList<double> fine = Coverage::bookedAgents(*t.db, int(f.centre), 0, monday, monday, 15);
        QCOMPARE(fine.size(), 96);
        QCOMPARE(fine[9 * 4], 2.0);
        QCOMPARE(fine[9 * 4 + 1], 0.0);
        // A period of one day still takes the night shift of the day before.
        QCOMPARE(fine[0], 1.0);
        QCOMPARE(fine[23], 1.0);
        QCOMPARE(fine[24], 0.0);
    }

    void shortfallAndTotals()
    {
        TestServices t;
        StaffingFixture f(*t.db);
        for (int i = 0; i < 3; ++i) {
            const QString shift = QStringLiteral("EARLY%1").arg(i);
            f.addShift(shift, QTime(8, 0), QTime(9, 15), f.phones);
            f.book(f.addEmployee(f.centre), shift, monday);
        }
        const qint64 ann = f.addEmployee(f.centre);
        f.book(ann, QStringLiteral("EARLY0"), monday.addDays(1));

        // Mondays 08:00 and 09:00 expect 100 calls of 180 s: 14 needed, 20 to schedule.
        WeekDemand week(30);
        week.set(1, 16, {100, 180});
        week.set(1, 18, {100, 180});
        Demand::store(*t.db, int(f.centre), CentreSettings {}, week);

        const Coverage::Shortfall s = Coverage::shortfall(*t.db, int(f.centre), monday, monday.addDays(6));
        QCOMPARE(s.intervalMinutes, 30);
        QCOMPARE(s.agents.size(), 7 * 48);
        QCOMPARE(s.agents[slot(0, 8)], 17.0); // 20 to schedule, 3 booked
        QCOMPARE(s.agents[slot(0, 9)], 18.5); // 20 to schedule, 3 booked for half of it
        QCOMPARE(s.agents[slot(0, 8, 30)], 0.0); // no demand, three booked: no shortfall below 0
        QCOMPARE(s.agents[slot(1, 8)], 0.0);
        QCOMPARE(s.start(slot(0, 9)), QDateTime(monday, QTime(9, 0)));
        QCOMPARE(s.at(QDateTime(monday, QTime(9, 20))), 18.5);
        QCOMPARE(s.at(QDateTime(monday.addDays(-1), QTime(9, 0))), 0.0);

        const Coverage::Result r = Coverage::compute(*t.db, {int(f.centre), 0, monday, monday.addDays(6)});
        QCOMPARE(r.intervals.size(), 7 * 48);
        QCOMPARE(r.worst, slot(0, 9));
        // Short 17 + 18.5 agents for half an hour each; over 3 (08:30) and 1 + 1 + 0.5 on Tuesday.
        QCOMPARE(r.underAgentHours, 17.75);
        QCOMPARE(r.overAgentHours, 2.75);
        const Table table = Coverage::table(r);
        const int worstRow = Coverage::rowOfInterval(r.worst);
        QCOMPARE(table.text(worstRow, 1), QStringLiteral("09:00"));
        QCOMPARE(table.text(worstRow, 5), QStringLiteral("14"));
        QCOMPARE(table.text(worstRow, 6), QStringLiteral("20"));
        QCOMPARE(table.text(worstRow, 7), QStringLiteral("1.5"));
        QCOMPARE(table.text(worstRow, 8), QStringLiteral("-18.5"));
        QVERIFY(table.background(worstRow, 8).has_value());
        QCOMPARE(table.text(Coverage::rowOfInterval(slot(0, 8, 30)), 8), QStringLiteral("+3"));
        QCOMPARE(table.text(table.rows() - 3, 1), QStringLiteral("17:45"));
        QCOMPARE(table.text(table.rows() - 2, 1), QStringLiteral("2:45"));
        QVERIFY(table.text(table.rows() - 1, 0).startsWith(QStringLiteral("Worst interval: Mon")));
        QCOMPARE(table.text(table.rows() - 1, 1), QStringLiteral("09:00"));
    }

    void sampleCentreHasBelievableDemand()
    {
        TestServices t;
        SampleOptions options;
        options.employees = 30;
        options.today = QDate(2027, 1, 15);
        SampleCentre::fill(*t.db, options);
        const auto centres = Demand::centres(*t.db);
        QVERIFY(!centres.isEmpty());
        const WeekDemand week = Demand::load(*t.db, centres.first().first);
        QCOMPARE(week.intervalMinutes(), 30);
        const auto calls = [&](int day, int hour) { return week.at(day, hour * 2).calls; };
        // Peaks in the morning and the afternoon on weekdays, a lull at lunch and at night,
        // a quieter weekend.
        QVERIFY(calls(1, 10) > calls(1, 12));
        QVERIFY(calls(1, 14) > calls(1, 12));
        QVERIFY(calls(1, 12) > calls(1, 3));
        QVERIFY(calls(7, 10) < calls(3, 10) * 0.6);
        // Somebody is booked against it.
        const Coverage::Result r =
            Coverage::compute(*t.db, {centres.first().first, 0, QDate(2027, 1, 11), QDate(2027, 1, 17)});
        double booked = 0;
        for (const auto &it : r.intervals)
            booked += it.booked;
        QVERIFY(booked > 0);
    }
};

QTEST_GUILESS_MAIN(TestCoverage)
#include "tst_coverage.moc"
