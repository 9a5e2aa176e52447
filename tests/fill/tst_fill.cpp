// Filling a period's open slots in one step: the proposal fills the most slots (where the greedy
// by ranking falls short), keeps the weekly limits of every week it touches, passes the
// booking checks in any order, books exactly what was ticked, repeats itself, and explains
// every slot it leaves open by the rules that exclude each candidate.
#include "scheduling/BookingFixture.h"
#include "data/Database.h"
#include "fill/FillBooking.h"
#include "fill/FillCoverage.h"
#include "fill/FillProblem.h"
#include "fill/FillReport.h"
#include "fill/FillSolver.h"
#include "sample/SampleCentre.h"
#include "staffing/Demand.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

namespace {

const QDate sunday(2026, 12, 6); // a Sunday
const QDate sampleToday(2027, 1, 15); // the day a sample centre of the tests is made around
const std::array<bool, 7> sundayOnly = {true, false, false, false, false, false, false};

struct Fixture : BookingFixture
{
    int accept = 0;
    int leave = 0;
    // A sample centre brings its own outputs.
    explicit Fixture(bool outputs = true)
    {
        if (!outputs)
            return;
        accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
        leave = addOutput(QStringLiteral("Vacation"), QStringLiteral("Leave"));
    }
    // Fills a sample centre of 60 employees made around sampleToday; returns the filter of the
    // given days from the Sunday after.
    Fill::Filter fillSample(int days)
    {
        SampleOptions options;
        options.employees = 60;
        options.today = sampleToday;
        SampleCentre::fill(*db, options);
        Fill::Filter filter;
        filter.from = Fill::nextSunday(sampleToday);
        filter.to = filter.from.addDays(days - 1);
        return filter;
    }
    Fill::Problem read(QDate from, QDate to)
    {
        Fill::Filter f;
        f.from = from;
        f.to = to;
        return Fill::Problem::read(*db, f, from);
    }
    // The employee each slot went to, as "date shift employee-id" lines.
    static QStringList lines(const Fill::Problem &p, const Fill::Proposal &proposal)
    {
        QStringList out;
        for (int s = 0; s < p.openSlots.size(); ++s) {
            const int c = proposal.chosen[std::size_t(s)];
            out << p.openSlots[s].date.toString(Qt::ISODate) + u' ' + p.shifts[p.openSlots[s].shift].code + u' '
                    + (c >= 0 ? QString::number(p.candidates[c].id) : QStringLiteral("-"));
        }
        return out;
    }
    Fill::Communication communication()
    {
        Fill::Communication c;
        c.typeId = commType;
        c.typeText = QStringLiteral("Outgoing call");
        c.outputId = accept;
        c.outputText = QStringLiteral("Accept");
        c.date = sunday.addDays(-3);
        c.time = QTime(9, 0);
        return c;
    }
};

QList<int> filledSlots(const Fill::Proposal &proposal)
{
    QList<int> openSlots;
    for (int s = 0; s < int(proposal.chosen.size()); ++s) {
        if (proposal.chosen[std::size_t(s)] >= 0)
            openSlots << s;
    }
    return openSlots;
}

} // namespace

class tst_Fill : public BothEnginesTest
{
    Q_OBJECT

private slots:
    // Slot by slot the best ranked candidate takes the first slot and leaves the second without
    // anyone; the proposal finds the arrangement that fills both.
    void fillsWhereGreedyFallsShort_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("one shift a day") << QStringLiteral("day");
        QTest::newRow("weekly hours") << QStringLiteral("hours");
        QTest::newRow("weekly days") << QStringLiteral("days");
    }
    void fillsWhereGreedyFallsShort()
    {
        QFETCH(QString, blocker);
        Fixture f;
        const QDate monday = sunday.addDays(1);
        const std::array<bool, 7> mon = {false, true, false, false, false, false, false};
        const std::array<bool, 7> tue = {false, false, true, false, false, false, false};
        f.addShift(QStringLiteral("A"), QTime(9, 0), QTime(17, 0), mon);
        f.addShift(QStringLiteral("B"), QTime(9, 0), QTime(17, 0), blocker == QLatin1String("day") ? mon : tue);
        // Ann ranks first (the lower id at equal scores) and may take both; Bob only A.
        Fields limits;
        if (blocker == QLatin1String("hours"))
            limits = {{QStringLiteral("emp_MaxHourPerWeek"), 10}};
        if (blocker == QLatin1String("days"))
            limits = {{QStringLiteral("emp_ConsecutiveDays"), 1}};
        const int ann = f.addEmployee(QStringLiteral("Ames"), QStringLiteral("Ann"), QStringLiteral("PT"), limits);
        const int bob = f.addEmployee(QStringLiteral("Birch"), QStringLiteral("Bob"));
        f.train(ann, QStringLiteral("A"));
        f.train(ann, QStringLiteral("B"));
        f.train(bob, QStringLiteral("A"));

        const Fill::Problem p = f.read(monday, monday.addDays(1));
        QCOMPARE(p.openSlots.size(), 2);
        const Fill::Proposal g = Fill::greedy(p);
        QCOMPARE(g.filled, 1);
        const Fill::Proposal best = Fill::propose(p);
        QCOMPARE(best.filled, 2);
        QVERIFY(best.proven);
        QCOMPARE(best.bound, 2);
        QCOMPARE(Fill::headline(p, best, 60), QStringLiteral("2 of 2 slots filled (the most possible)"));
        QCOMPARE(p.candidates[best.chosen[0]].id, bob);
        QCOMPARE(p.candidates[best.chosen[1]].id, ann);
    }

    // A period from Thursday to Wednesday touches two Sunday–Saturday weeks; each keeps its own
    // limit, counting the bookings held before the period starts.
    void weeklyLimitsOfEveryWeekTouched_data()
    {
        QTest::addColumn<Fields>("limits");
        QTest::newRow("days") << Fields {{QStringLiteral("emp_ConsecutiveDays"), 2}};
        QTest::newRow("hours") << Fields {{QStringLiteral("emp_MaxHourPerWeek"), 16.5}};
    }
    void weeklyLimitsOfEveryWeekTouched()
    {
        QFETCH(Fields, limits);
        Fixture f;
        f.addShift(QStringLiteral("D"), QTime(9, 0), QTime(17, 0));
        const int ann = f.addEmployee(QStringLiteral("Ames"), QStringLiteral("Ann"), QStringLiteral("PT"), limits);
        f.train(ann, QStringLiteral("D"));
        // Held on the Sunday before the period: it takes one of the first week's two places.
        f.book(ann, QStringLiteral("D"), sunday);
        const QDate thursday = sunday.addDays(4);
        const Fill::Problem p = f.read(thursday, thursday.addDays(6));
        QCOMPARE(p.weeks.size(), 2);
        const Fill::Proposal proposal = Fill::propose(p);
        int firstWeek = 0, secondWeek = 0;
        for (int s : filledSlots(proposal))
            (p.openSlots[s].date < sunday.addDays(7) ? firstWeek : secondWeek) += 1;
        QCOMPARE(firstWeek, 1);
        QCOMPARE(secondWeek, 2);
        QVERIFY(proposal.proven);
        // Booked in any order, every one passes.
        QList<int> openSlots = filledSlots(proposal);
        std::reverse(openSlots.begin(), openSlots.end());
        const QList<Fill::BookedRow> rows = Fill::bookRows(*f.db, p, proposal, openSlots, f.communication());
        for (const Fill::BookedRow &row : rows)
            QVERIFY2(row.booked, qPrintable(row.told));
    }

    // Every proposed booking of a sample centre's week passes the engine's Check asking nothing,
    // and they all book in a shuffled order with every question answered No.
    void everyProposedBookingPassesTheChecks()
    {
        Fixture f(false);
        const Fill::Filter filter = f.fillSample(7);
        const Fill::Problem p = Fill::Problem::read(*f.db, filter, sampleToday);
        const Fill::Proposal proposal = Fill::propose(p);
        QVERIFY(proposal.proven);
        QVERIFY(proposal.filled > 0);
        QVERIFY(proposal.filled >= Fill::greedy(p).filled);
        const std::optional<Fill::Communication> comm =
            Fill::defaultCommunication(*f.db, sampleToday, QTime(9, 0));
        QVERIFY(comm);
        QList<int> openSlots = filledSlots(proposal);
        for (int s : openSlots) {
            const Fill::Candidate &c = p.candidates[proposal.chosen[std::size_t(s)]];
            BookingRequest r = f.request(c.id, p.shifts[p.openSlots[s].shift].code, comm->outputId, p.openSlots[s].date);
            r.commTypeId = comm->typeId;
            const BookingOutcome outcome = f.check(r);
            QCOMPARE(outcome.written, 1);
            QCOMPARE(outcome.collected, QStringLiteral("\nRecord Saved"));
        }
        std::mt19937 shuffle(7);
        std::shuffle(openSlots.begin(), openSlots.end(), shuffle);
        const int before = f.bookings(1);
        const QList<Fill::BookedRow> rows = Fill::bookRows(*f.db, p, proposal, openSlots, *comm);
        for (const Fill::BookedRow &row : rows)
            QVERIFY2(row.booked, qPrintable(row.told));
        QCOMPARE(f.bookings(1), before + int(openSlots.size()));
        // The same input gives the same proposal, row for row.
        const Fill::Problem again = Fill::Problem::read(*f.db, filter, sampleToday);
        QVERIFY(again.openSlots.size() < p.openSlots.size());
        const Fill::Problem first = Fill::Problem::read(*f.db, filter, sampleToday);
        QCOMPARE(Fixture::lines(first, Fill::propose(first)), Fixture::lines(again, Fill::propose(again)));
    }

    // One agent, two shifts of a Monday: the shorter evening spreads the work more fairly, but
    // the centre is short of agents in the morning only. Covering the shortfall first sends the
    // agent where people are missing; without it fairness decides.
    void shortfallFirstSendsTheAgentWherePeopleAreMissing()
    {
        Fixture f;
        const QDate monday = sunday.addDays(1);
        const std::array<bool, 7> mon = {false, true, false, false, false, false, false};
        f.addShift(QStringLiteral("MORN"), QTime(9, 0), QTime(17, 0), mon);
        f.addShift(QStringLiteral("EVE"), QTime(18, 0), QTime(22, 0), mon);
        const int centre =
            int(f.db->insert(QStringLiteral("tblposition"), {{QStringLiteral("po_position"), QStringLiteral("Phones")}}));
        const int ann = f.addEmployee(QStringLiteral("Ames"), QStringLiteral("Ann"), QStringLiteral("PT"),
                                      {{QStringLiteral("emp_positionid"), centre}});
        f.train(ann, QStringLiteral("MORN"));
        f.train(ann, QStringLiteral("EVE"));
        WeekDemand week(30);
        for (int slot = 18; slot < 34; ++slot) // Monday 09:00–17:00
            week.set(1, slot, {100, 180});
        Demand::store(*f.db, centre, CentreSettings {}, week);

        const Fill::Problem p = f.read(monday, monday);
        QCOMPARE(p.openSlots.size(), 2);
        const auto takenShift = [&p](const Fill::Proposal &proposal) {
            for (int s = 0; s < p.openSlots.size(); ++s) {
                if (proposal.chosen[std::size_t(s)] >= 0)
                    return p.shifts[p.openSlots[s].shift].code;
            }
            return QString();
        };
        const Fill::Proposal fair = Fill::propose(p);
        QCOMPARE(fair.filled, 1);
        QCOMPARE(takenShift(fair), QStringLiteral("EVE"));

        Fill::SolveOptions options;
        options.afterFilled << Fill::shortfallStage(*f.db, p);
        const Fill::Proposal covering = Fill::propose(p, options);
        QCOMPARE(covering.filled, 1);
        QVERIFY(covering.proven);
        QCOMPARE(takenShift(covering), QStringLiteral("MORN"));
    }

    void sameInputSameProposal()
    {
        Fixture f(false);
        const Fill::Filter filter = f.fillSample(14);
        const Fill::Problem p = Fill::Problem::read(*f.db, filter, sampleToday);
        const Fill::Proposal one = Fill::propose(p);
        const Fill::Problem q = Fill::Problem::read(*f.db, filter, sampleToday);
        const Fill::Proposal two = Fill::propose(q);
        QCOMPARE(Fixture::lines(p, one), Fixture::lines(q, two));
        QCOMPARE(Fill::proposalTable(p, one), Fill::proposalTable(q, two));
        QCOMPARE(Fill::unfilledTable(p, one), Fill::unfilledTable(q, two));
        QVERIFY(one.filled >= Fill::greedy(p).filled);
    }

    // Ticked rows are booked through the engine with the chosen communication; a slot another
    // workstation took meanwhile is told and skipped; unticked rows stay unbooked.
    void booksTickedRowsSkippingTakenOnes()
    {
        Fixture f;
        f.addShift(QStringLiteral("A"), QTime(9, 0), QTime(17, 0), sundayOnly);
        f.addShift(QStringLiteral("B"), QTime(9, 0), QTime(13, 0), sundayOnly);
        f.addShift(QStringLiteral("C"), QTime(13, 0), QTime(17, 0), sundayOnly);
        QList<int> staff;
        for (const char *name : {"Ames", "Birch", "Cole", "Dunn"}) {
            staff << f.addEmployee(QString::fromLatin1(name), QStringLiteral("X"));
            for (const char *shift : {"A", "B", "C"})
                f.train(staff.last(), QString::fromLatin1(shift));
        }
        const Fill::Problem p = f.read(sunday, sunday);
        const Fill::Proposal proposal = Fill::propose(p);
        QCOMPARE(proposal.filled, 3);
        // Another workstation books B for the one employee left over before the list is booked.
        int spare = 0;
        for (int id : staff) {
            const bool used = std::any_of(proposal.chosen.begin(), proposal.chosen.end(),
                                          [&](int c) { return c >= 0 && p.candidates[c].id == id; });
            if (!used)
                spare = id;
        }
        {
            auto other = Database::open(f.db.address());
            other->insert(QStringLiteral("tblSchedule"),
                          {{QStringLiteral("sc_Dt"), sunday},
                           {QStringLiteral("sc_EmpID"), spare},
                           {QStringLiteral("sc_ShiftID"), QStringLiteral("B")},
                           {QStringLiteral("sc_status"), 1},
                           {QStringLiteral("sc_overtime"), 0}});
        }
        const int a = 0, b = 1; // slots in shift order: A, B, C
        const int callsBefore = f.calls();
        const QList<Fill::BookedRow> rows = Fill::bookRows(*f.db, p, proposal, {a, b}, f.communication());
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[0].booked);
        QVERIFY(!rows[1].booked);
        QVERIFY2(rows[1].told.contains(QStringLiteral("already assigend to another employee")), qPrintable(rows[1].told));
        QCOMPARE(f.calls(), callsBefore + 1);
        QCOMPARE(f.bookedDates(p.candidates[proposal.chosen[a]].id, QStringLiteral("A")), QList<QDate> {sunday});
        QCOMPARE(f.bookedDates(p.candidates[proposal.chosen[2]].id, QStringLiteral("C")), QList<QDate> {});
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_commtype = ? AND ca_output = ?"),
                         {f.commType, f.accept}),
                 1);
    }

    // An unfilled slot is explained candidate by candidate: each counts under every rule they
    // fail, and the engine's own Check agrees with every one of them.
    void explainsUnfilledSlots()
    {
        Fixture f;
        f.addShift(QStringLiteral("A"), QTime(9, 0), QTime(17, 0), sundayOnly);
        f.addShift(QStringLiteral("B"), QTime(9, 0), QTime(13, 0), sundayOnly);
        f.addShift(QStringLiteral("C"), QTime(9, 0), QTime(17, 0), sundayOnly);
        const auto add = [&](const char *name, const Fields &changes = {}) {
            const int id = f.addEmployee(QString::fromLatin1(name), QStringLiteral("X"), QStringLiteral("PT"), changes);
            if (qstrcmp(name, "Birch") != 0)
                f.train(id, QStringLiteral("A"));
            return id;
        };
        const int ann = add("Ames");
        f.train(ann, QStringLiteral("B"));
        const int bob = add("Birch"); // trained for nothing
        const int cy = add("Cole");
        f.call(cy, QStringLiteral("A"), sunday, f.leave);
        const int di = add("Dunn");
        f.book(di, QStringLiteral("C"), sunday);
        const int ed = add("Eyre", {{QStringLiteral("emp_av_sun"), 0},
                                    {QStringLiteral("emp_av_fullavail"), 0},
                                    {QStringLiteral("emp_av_morning"), 0},
                                    {QStringLiteral("emp_av_noon"), 1},
                                    {QStringLiteral("emp_av_night"), 1}});
        const int fay = add("Ford", {{QStringLiteral("emp_MaxHourPerWeek"), 6}});
        const int gus = add("Gale", {{QStringLiteral("emp_ConsecutiveDays"), 1}});
        f.book(gus, QStringLiteral("C"), sunday.addDays(2));
        const int hal = add("Hart", {{QStringLiteral("emp_av_2dtstatus"), 1},
                                     {QStringLiteral("emp_av_startdt"), sunday.addDays(-1)},
                                     {QStringLiteral("emp_av_enddt"), sunday.addDays(1)}});
        add("Ivey", {{QStringLiteral("emp_Active"), 0}});

        const Fill::Problem p = f.read(sunday, sunday);
        const Fill::Proposal proposal = Fill::propose(p);
        QCOMPARE(p.openSlots.size(), 2); // C is held
        QCOMPARE(proposal.filled, 1);
        QVERIFY(proposal.proven);
        const Table unfilled = Fill::unfilledTable(p, proposal);
        QCOMPARE(unfilled.rows(), 2);
        QCOMPARE(unfilled.text(1, 1), QStringLiteral("A"));
        QCOMPARE(unfilled.text(1, 4),
                 QStringLiteral("considered 8 · not trained 1 · on leave 1 · weekly days 1 · weekly hours 1 · "
                                "booked that day 1 · not available between dates 1 · not available on Sunday 1 · "
                                "not available in the morning 1 · used elsewhere 1"));
        const QStringList details = Fill::reasonDetails(p, proposal, 0);
        QVERIFY(details.contains(QStringLiteral("not trained (1): Birch X")));
        QVERIFY(details.contains(QStringLiteral("not available on Sunday (1): Eyre X")));
        QVERIFY(details.contains(QStringLiteral("Ames X: proposed for Sun 6 Dec, B")));

        // The engine asks or refuses something for every candidate a booking rule excludes. The
        // weekly limits are kept stricter than the checks (the booking itself counts), so Fay and
        // Gus would still pass them, as Ann does.
        for (int id : {bob, cy, di, ed, hal, fay, gus, ann}) {
            const BookingOutcome outcome = f.check(f.request(id, QStringLiteral("A"), f.accept, sunday));
            const bool clean = outcome.written == 1 && outcome.collected == QStringLiteral("\nRecord Saved");
            QVERIFY2(clean == (id == ann || id == fay || id == gus), qPrintable(QString::number(id) + outcome.collected));
        }
    }

    // The headless proposal writes CSV and changes nothing in the database; wrong arguments are
    // usage errors.
    void headlessProposal()
    {
        Fixture f;
        f.addShift(QStringLiteral("A"), QTime(9, 0), QTime(17, 0), sundayOnly);
        f.addShift(QStringLiteral("B"), QTime(9, 0), QTime(17, 0), sundayOnly);
        const int ann = f.addEmployee(QStringLiteral("Ames"), QStringLiteral("Ann"));
        f.train(ann, QStringLiteral("A"));
        const int before = f.count(QStringLiteral("SELECT count(*) FROM tblSchedule"));
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("fill.csv"));
        const ProgramRun run =
            runProgram({QStringLiteral("--database"), f.db.address().toString(), QStringLiteral("--fill-proposal"),
                        QStringLiteral("--from"), sunday.toString(Qt::ISODate), QStringLiteral("--to"),
                        sunday.addDays(6).toString(Qt::ISODate), QStringLiteral("--out"), out});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(QStringLiteral("1 of 2 slots filled (the most possible)")), qPrintable(run.out + run.err));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith(QStringLiteral("proposed,2026-12-06,A,09:00,17:00,")));
        QVERIFY(lines[1].contains(QStringLiteral("Ames Ann")));
        QVERIFY(lines[2].startsWith(QStringLiteral("unfilled,2026-12-06,B,")));
        QVERIFY(lines[2].contains(QStringLiteral("considered 1 · not trained 1")));
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblSchedule")), before);

        for (const QStringList &wrong :
             {QStringList {QStringLiteral("--from"), QStringLiteral("2026-12-06")},
              QStringList {QStringLiteral("--from"), QStringLiteral("2026-12-06"), QStringLiteral("--to"),
                           QStringLiteral("2026-12-05")},
              QStringList {QStringLiteral("--from"), QStringLiteral("2026-12-06"), QStringLiteral("--to"),
                           QStringLiteral("2027-01-10")},
              QStringList {QStringLiteral("--from"), QStringLiteral("6.12.2026"), QStringLiteral("--to"),
                           QStringLiteral("2026-12-10")}}) {
            const ProgramRun bad = runProgram(QStringList {QStringLiteral("--database"), f.db.address().toString(),
                                                           QStringLiteral("--fill-proposal")}
                                              + wrong);
            QCOMPARE(bad.code, 64);
        }
        const ProgramRun stray = runProgram({QStringLiteral("--from"), QStringLiteral("2026-12-06")});
        QCOMPARE(stray.code, 64);
    }
};

QTEST_MAIN(tst_Fill)
#include "tst_fill.moc"
