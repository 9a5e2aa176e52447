// Times the coverage of one call centre over a week (the staffing of every interval from its
// demand, the booked heads counted from the week's bookings and the grid built) on a sample
// centre (--employees N, default 500), beside the raw query of the week's bookings.
#include "BenchSupport.h"
#include "data/Database.h"
#include "staffing/Coverage.h"
#include "staffing/Demand.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// The held bookings of the centre's employees from the day before the week to its end, with
// their shifts' times: the rows the coverage reads, with nothing done to them.
int rawWeek(Database &db, int centreId, QDate monday)
{
    return Bench::drain(
        db.query(QStringLiteral(
                     "SELECT s.sc_Dt, f.sft_starttime, f.sft_endtime FROM tblSchedule s "
                     "JOIN tblemployee e ON e.emp_empid = s.sc_EmpID "
                     "JOIN tblshift f ON f.sft_shiftid = s.sc_ShiftID "
                     "WHERE s.sc_status = 1 AND s.sc_Dt >= ? AND s.sc_Dt <= ? AND e.emp_positionid = ?"),
                 {monday.addDays(-1), monday.addDays(6), centreId}),
        3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);
    const int centre = Demand::centres(*db).first().first;
    const QDate today = Bench::today();
    const QDate monday = today.addDays(1 - today.dayOfWeek());

    int intervals = 0;
    const double coverage = Bench::bestOf(20, [&] {
        const Coverage::Result result = Coverage::compute(*db, {centre, 0, monday, monday.addDays(6)});
        const Table table = Coverage::table(result);
        intervals = int(result.intervals.size()) + table.rows() * 0;
    });
    const double raw = Bench::bestOf(20, [&] { rawWeek(*db, centre, monday); });
    Bench::reportMs(Bench::caseName("coverage_week", args), coverage);
    Bench::reportMs(Bench::caseName("coverage_week_raw", args), raw);
    Bench::reportValue(Bench::caseName("coverage_week_intervals", args), intervals);
    const double shortfall =
        Bench::bestOf(20, [&] { Coverage::shortfall(*db, centre, monday, monday.addDays(6)); });
    Bench::reportMs(Bench::caseName("shortfall_week", args), shortfall);
    std::printf("goal: coverage_week under 50 ms\n");
    return 0;
}
