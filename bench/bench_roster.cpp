// Times the availability ranking of one shift over a week, the weekly roster and the pending
// shifts of a month on a sample centre (--employees N, default 500), each beside its rows
// fetched by plain bound queries with no logic. Each case
// prints its best wall time, its raw figure, and both as processor time of this thread (the
// wall times of a machine busy with other builds say little).
#include "BenchSupport.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "scheduling/Availability.h"
#include "scheduling/PendingShifts.h"
#include "scheduling/Roster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The best of several runs: the wall time, and the processor time of this thread, which a
// machine busy with other work does not inflate.
struct Timing
{
    double wall = 1e9;
    double cpu = 1e9;
};

template<class F> Timing bestOf(int runs, F &&work)
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        work();
        best.cpu = std::min(best.cpu, threadCpuMs() - cpu);
        best.wall = std::min(best.wall, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

void print(const QString &name, const Timing &timing, const Timing &raw)
{
    Bench::reportMs(name, timing.wall);
    Bench::reportMs(name + QStringLiteral("_raw"), raw.wall);
    std::printf("%s_cpu: %.1f ms (raw %.1f ms)\n", qPrintable(name), timing.cpu, raw.cpu);
}

// The rows the ranking reads: the candidates with their booking and leave marks, and the
// bookings behind the scores and the hours, grouped by employee and shift.
int rawAvailability(Database &db, const QString &shiftId, QDate from, QDate to)
{
    const QString candidates = QStringLiteral(
        " FROM tblemployee e WHERE e.emp_active = 1 AND EXISTS (SELECT 1 FROM tbltrained t "
        "WHERE t.tr_empid = e.emp_empid AND t.tr_shiftid = ?) AND EXISTS (SELECT 1 FROM tblemptype y "
        "WHERE y.typ_emptypecode = e.emp_emptype AND y.typ_emptype <> ?)");
    const QVariantList bound = {shiftId, QStringLiteral("FT")};
    int rows = Bench::drain(db.query(
        QStringLiteral(
            "SELECT e.emp_empid, e.emp_emplastname, e.emp_av_mon, "
            "EXISTS (SELECT 1 FROM tblSchedule s WHERE s.sc_EmpID = e.emp_empid AND s.sc_Dt >= ? "
            "AND s.sc_Dt <= ? AND s.sc_status = 1), "
            "EXISTS (SELECT 1 FROM tblcall a JOIN tblcommoutput o ON a.ca_output = o.comm_id "
            "WHERE a.ca_EmpID = e.emp_empid AND a.ca_Dt >= ? AND a.ca_Dt <= ? AND o.comm_category = ?)")
            + candidates,
        QVariantList {from, to, from, to, QStringLiteral("Leave")} + bound));
    rows += Bench::drain(
        db.query(QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, COUNT(*) FROM tblSchedule s "
                                "WHERE s.sc_Dt >= ? AND s.sc_Dt <= ? AND s.sc_EmpID IN (SELECT e.emp_empid")
                     + candidates + QStringLiteral(") GROUP BY s.sc_EmpID, s.sc_ShiftID"),
                 QVariantList {QDate(2026, 1, 1), QDate(2026, 12, 31)} + bound));
    rows +=
        Bench::drain(db.query(QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, COUNT(*) FROM tblSchedule s "
                                             "WHERE s.sc_status = 1 AND s.sc_EmpID IN (SELECT e.emp_empid")
                                  + candidates + QStringLiteral(") GROUP BY s.sc_EmpID, s.sc_ShiftID"),
                              bound));
    return rows;
}

// The week's held bookings with their shift, key, pager and employee, and the shifts' days and
// the week's cancellations behind the counts of slots under each day.
int rawRosterWeek(Database &db, QDate monday)
{
    Bench::drain(
        db.query(QStringLiteral("SELECT sft_shiftid, sft_sun, sft_mon, sft_tue, sft_wed, sft_thu, sft_fri, "
                                "sft_sat FROM tblshift")));
    Bench::drain(
        db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel WHERE can_date >= ? AND "
                                "can_date <= ?"),
                 {monday, monday.addDays(6)}));
    return Bench::drain(db.query(
        QStringLiteral(
            "SELECT s.sc_Dt, f.sft_description, f.sft_shiftid, k.ky_key, p.pg_PagerID, f.sft_starttime, "
            "f.sft_endtime, f.sft_totalhours, e.emp_emplastname, e.emp_empfirstname, e.emp_empid, "
            "t.typ_color "
            "FROM tblSchedule s JOIN tblemployee e ON s.sc_EmpID = e.emp_empid "
            "JOIN tblshift f ON s.sc_ShiftID = f.sft_shiftid LEFT JOIN tblKey k ON f.sft_keyid = k.ky_keyid "
            "LEFT JOIN tblPager p ON f.sft_pagerid = p.pg_ID "
            "LEFT JOIN tblEmpType t ON e.emp_emptype = t.typ_emptypecode "
            "WHERE s.sc_status = 1 AND s.sc_Dt >= ? AND s.sc_Dt <= ? ORDER BY s.sc_Dt, e.emp_empid"),
        {monday, monday.addDays(6)}));
}

// The month's shifts, held bookings and cancellations.
int rawPendingMonth(Database &db, QDate first, QDate last)
{
    int rows = Bench::drain(
        db.query(QStringLiteral("SELECT sft_shiftid, sft_sun, sft_mon, sft_tue, sft_wed, sft_thu, "
                                "sft_fri, sft_sat FROM tblshift")));
    rows +=
        Bench::drain(db.query(QStringLiteral("SELECT sc_ShiftID, sc_Dt FROM tblSchedule WHERE sc_Dt >= ? AND "
                                             "sc_Dt <= ? AND sc_status = 1"),
                              {first, last}));
    rows += Bench::drain(
        db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel WHERE can_date >= ? "
                                "AND can_date <= ?"),
                 {first, last}));
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);
    SilentPrompter prompter;
    // The shift most employees are trained on: the longest list to rank.
    const QString shiftId =
        db->scalar(
              QStringLiteral("SELECT tr_ShiftID FROM tblTrained GROUP BY tr_ShiftID ORDER BY COUNT(*) DESC, "
                             "tr_ShiftID LIMIT 1"))
            .toString();

    const QDate monday(2026, 3, 2);
    Availability::Request request;
    request.shiftId = shiftId;
    request.from = monday;
    // One day: over a whole week few employees of a sample centre are free and available every day.
    request.to = monday;
    request.scoreFrom = QDate(2026, 1, 1);
    request.scoreTo = QDate(2026, 12, 31);
    int listed = 0;
    const Timing availabilityMs =
        bestOf(15, [&] { listed = int(Availability::search(*db, prompter, request).employeeIds.size()); });
    int rawRows = 0;
    const Timing availabilityRawMs =
        bestOf(15, [&] { rawRows = rawAvailability(*db, shiftId, request.from, request.to); });

    int weekRows = 0;
    const Timing weekMs = bestOf(15, [&] {
        weekRows = 0;
        for (const Roster::WeekDay &day : Roster::weekly(*db, prompter, {}, monday))
            weekRows += day.table.rows();
    });
    int weekRaw = 0;
    const Timing weekRawMs = bestOf(15, [&] { weekRaw = rawRosterWeek(*db, monday); });

    int pendingCells = 0;
    const Timing pendingMs = bestOf(15, [&] {
        const auto grid =
            PendingShifts::search(*db, prompter, {}, QDate(2026, 3, 15), PendingShifts::Span::Month);
        pendingCells = grid ? grid->table.rows() * grid->table.cols() : 0;
    });
    int pendingRaw = 0;
    const Timing pendingRawMs =
        bestOf(15, [&] { pendingRaw = rawPendingMonth(*db, QDate(2026, 3, 1), QDate(2026, 3, 31)); });

    print(Bench::caseName("availability_500", args), availabilityMs, availabilityRawMs);
    print(Bench::caseName("roster_week", args), weekMs, weekRawMs);
    print(Bench::caseName("pending_month", args), pendingMs, pendingRawMs);
    Bench::reportValue(Bench::caseName("roster_peak_mb", args), Bench::peakMb());
    if (listed == 0 || rawRows == 0 || weekRows <= weekRaw || pendingCells == 0 || pendingRaw == 0) {
        std::fprintf(stderr, "unexpected result: %d listed, %d week rows (%d raw), %d pending cells\n",
                     listed, weekRows, weekRaw, pendingCells);
        return 1;
    }
    return 0;
}
