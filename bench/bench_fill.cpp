// Times the fill proposal of a week on a sample centre (--employees N, default 500): the week as
// the sample leaves it (fill_week) and the same week with every slot open (fill_week_all). Each
// prints the proposal's time, the slots it filled and the bound it proved, the same for the
// greedy by ranking, the largest share of the weekly maximum hours either gives anyone, and the
// time of reading the problem beside the plain queries of the same rows (_read, _read_raw).
#include "BenchSupport.h"
#include "fill/FillProblem.h"
#include "fill/FillSolver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

int rawRead(Database &db, const QDate &from, const QDate &to)
{
    const QDate first = from.addDays(-(from.dayOfWeek() % 7));
    const QDate last = to.addDays(6 - to.dayOfWeek() % 7);
    int rows = Bench::drain(db.query(QStringLiteral("SELECT sft_shiftid, sft_starttime, sft_totalhours FROM tblshift")));
    rows += Bench::drain(db.query(QStringLiteral("SELECT emp_empid, emp_MaxHourPerWeek FROM tblemployee "
                                                 "WHERE emp_Active = 1")));
    rows += Bench::drain(db.query(QStringLiteral("SELECT sc_EmpID, sc_Dt, sc_ShiftID FROM tblSchedule "
                                                 "WHERE sc_status = 1 AND sc_Dt >= ? AND sc_Dt <= ?"),
                                  {first, last}));
    rows += Bench::drain(db.query(QStringLiteral("SELECT tr_EmpID, tr_ShiftID FROM tblTrained")));
    rows += Bench::drain(db.query(QStringLiteral("SELECT ca_EmpID, ca_Dt FROM tblcall, tblcommoutput WHERE "
                                                 "ca_output = comm_id AND comm_category = ? AND ca_Dt >= ? "
                                                 "AND ca_Dt <= ?"),
                                  {QStringLiteral("Leave"), from, to}));
    rows += Bench::drain(db.query(QStringLiteral("SELECT sc_EmpID, sc_ShiftID, COUNT(*) FROM tblSchedule "
                                                 "WHERE sc_Dt >= ? AND sc_Dt <= ? GROUP BY sc_EmpID, sc_ShiftID"),
                                  {QDate(from.year(), 1, 1), QDate(from.year(), 12, 31)}));
    return rows;
}

void runCase(Database &db, const Bench::Args &args, const char *name, const Fill::Filter &filter)
{
    const auto caseName = [&](const char *suffix) {
        return Bench::caseName(name, args).replace(QLatin1String(name), QLatin1String(name) + QLatin1String(suffix));
    };
    Fill::Problem problem;
    const double readMs = Bench::bestOf(3, [&] { problem = Fill::Problem::read(db, filter, Bench::today()); });
    const double rawMs = Bench::bestOf(3, [&] { rawRead(db, filter.from, filter.to); });
    Fill::Proposal proposal;
    // The whole step the screen takes: reading and proposing.
    const double ms = Bench::bestOf(2, [&] {
        problem = Fill::Problem::read(db, filter, Bench::today());
        proposal = Fill::propose(problem);
    });
    Fill::Proposal greedy;
    const double greedyMs = Bench::bestOf(2, [&] {
        problem = Fill::Problem::read(db, filter, Bench::today());
        greedy = Fill::greedy(problem);
    });
    Bench::reportMs(caseName(""), ms);
    const auto count = [](const QString &name, qsizetype n) {
        std::printf("%s: %lld\n", qPrintable(name), static_cast<long long>(n));
    };
    count(caseName("_slots"), problem.openSlots.size());
    count(caseName("_filled"), proposal.filled);
    count(caseName("_bound"), proposal.bound);
    std::printf("%s: %s\n", qPrintable(caseName("_proven")), proposal.proven ? "yes" : "no");
    Bench::reportMs(caseName("_greedy"), greedyMs);
    count(caseName("_greedy_filled"), greedy.filled);
    Bench::reportValue(caseName("_max_share"), Fill::maxShare(problem, proposal) * 100.0);
    Bench::reportValue(caseName("_greedy_max_share"), Fill::maxShare(problem, greedy) * 100.0);
    Bench::reportMs(caseName("_read"), readMs);
    Bench::reportMs(caseName("_read_raw"), rawMs);
    for (const Fill::StageReport &stage : proposal.stages)
        std::printf("  stage %s: %.0f ms, %d columns, %d rows, objective %.3f bound %.3f%s%s\n",
                    qPrintable(stage.name), stage.ms, stage.columns, stage.rows, stage.objective, stage.bound,
                    stage.stoppedByNodes ? " (node limit)" : "",
                    stage.stoppedByTime ? " (time limit)" : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    Bench::CentreFill made;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args, &made);
    Bench::reportFill(args, made);

    Fill::Filter week;
    week.from = Fill::nextSunday(Bench::today());
    week.to = week.from.addDays(6);
    runCase(*db, args, "fill_week", week);

    // The same week with every slot open: its held bookings go.
    db->execute(QStringLiteral("DELETE FROM tblSchedule WHERE sc_status = 1 AND sc_Dt >= ? AND sc_Dt <= ?"),
                {week.from, week.to});
    runCase(*db, args, "fill_week_all", week);
    Bench::reportValue(Bench::caseName("fill_peak_mb", args), Bench::peakMb());
    return 0;
}
