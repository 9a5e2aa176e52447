// Times the availability ranking of one shift over a week, the weekly roster and the pending
// shifts of a month on a centre of 500 employees, 80 shifts and three years of bookings and
// cancellations, each beside its rows fetched by plain bound queries with no logic. Each case
// prints its best wall time, its raw figure, and both as processor time of this thread (the
// wall times of a machine busy with other builds say little).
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

// The sample centre: 500 employees (one in five full-time, most trained on a quarter of the
// shifts, some with unavailable days or times), 80 shifts of every time of day (a few without
// key, pager or department), bookings on most slots for three years from 2025 with some
// released, cancellations, and leave communications.
void fillRosterCentre(Database &db)
{
    Transaction tx(db);
    const QVariant pt =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = ?"),
                  {QStringLiteral("PT")});
    const QVariant ft =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = ?"),
                  {QStringLiteral("FT")});
    QList<int> departments, keys, pagers, leaders;
    for (int i = 0; i < 8; ++i) {
        departments << int(
            db.insert(QStringLiteral("tbldepartment"),
                      {{QStringLiteral("dpt_departmentname"), QStringLiteral("Dept%1").arg(i)}}));
        leaders << int(db.insert(QStringLiteral("tblteamleader"),
                                 {{QStringLiteral("tl_lastname"), QStringLiteral("Lead%1").arg(i)},
                                  {QStringLiteral("tl_firstname"), QStringLiteral("Tl%1").arg(i)}}));
    }
    for (int i = 0; i < 70; ++i) {
        keys << int(
            db.insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K%1").arg(i)}}));
        pagers << int(db.insert(QStringLiteral("tblPager"),
                                {{QStringLiteral("pg_PagerID"), QStringLiteral("P%1").arg(i)}}));
    }
    QList<int> employees;
    for (int e = 0; e < 500; ++e) {
        Fields f = {
            {QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e, 3, 10, QLatin1Char('0'))},
            {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
            {QStringLiteral("emp_emptype"), e % 5 == 0 ? ft : pt},
            {QStringLiteral("emp_Active"), e % 50 == 49 ? 0 : 1},
            {QStringLiteral("emp_teamleaderid"), leaders[e % 8]},
            {QStringLiteral("emp_telhome"), QStringLiteral("(514)555-%1").arg(e, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("emp_ftdate"), QDate(2010, 1, 1).addDays(e * 7)},
            {QStringLiteral("emp_openinghrs"), e % 40},
            {QStringLiteral("emp_openingsft"), e % 3},
            {QStringLiteral("emp_av_2dtstatus"), e % 25 == 0 ? 1 : 0},
            {QStringLiteral("emp_av_startdt"), QDate(2027, 6, 1)},
            {QStringLiteral("emp_av_enddt"), QDate(2027, 6, 30)},
            {QStringLiteral("emp_av_fullavail"), e % 4 == 0 ? 0 : 1},
            {QStringLiteral("emp_av_morning"), 1},
            {QStringLiteral("emp_av_noon"), e % 8 == 0 ? 0 : 1},
            {QStringLiteral("emp_av_night"), e % 4 == 0 ? 0 : 1}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
            f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), e % 10 == 3 ? 0 : 1});
        employees << int(db.insert(QStringLiteral("tblemployee"), f));
    }
    for (int s = 0; s < 80; ++s) {
        const QTime start(s % 24, (s % 4) * 15);
        const bool bare = s % 10 == 9; // no key, pager or department
        Fields f = {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)},
                    {QStringLiteral("sft_description"), QStringLiteral("Shift %1").arg(s)},
                    {QStringLiteral("sft_starttime"), start},
                    {QStringLiteral("sft_endtime"), start.addSecs(8 * 3600)},
                    {QStringLiteral("sft_totalhours"), QTime(8, 0)},
                    {QStringLiteral("sft_score"), QStringLiteral("1.5")},
                    {QStringLiteral("sft_teamleaderid"), leaders[s % 8]}};
        if (!bare) {
            f.append({QStringLiteral("sft_departmentid"), departments[s % 8]});
            f.append({QStringLiteral("sft_keyid"), keys[s % 70]});
            f.append({QStringLiteral("sft_pagerid"), pagers[s % 70]});
        }
        for (const char *day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
            f.append(
                {QStringLiteral("sft_") + QString::fromLatin1(day), s % 7 == 6 && day[0] == 's' ? 0 : 1});
        db.insert(QStringLiteral("tblshift"), f);
    }
    for (int e = 0; e < 500; ++e) {
        for (int s = e % 4; s < 80; s += 4)
            db.insert(QStringLiteral("tblTrained"),
                      {{QStringLiteral("tr_EmpID"), employees[e]},
                       {QStringLiteral("tr_ShiftID"), QStringLiteral("S%1").arg(s)}});
    }
    const int leave = int(db.insert(QStringLiteral("tblcommoutput"),
                                    {{QStringLiteral("comm_type"), QStringLiteral("V")},
                                     {QStringLiteral("comm_category"), QStringLiteral("Leave")},
                                     {QStringLiteral("comm_color"), 0x00FFFF}}));
    const QDate first(2025, 1, 1);
    int next = 0;
    for (int day = 0; day < 3 * 365; ++day) {
        const QDate date = first.addDays(day);
        for (int s = 0; s < 80; ++s) {
            const QString shift = QStringLiteral("S%1").arg(s);
            if ((day + s) % 23 == 0) { // cancelled that day
                db.insert(QStringLiteral("tblSftCancel"),
                          {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), date}});
                continue;
            }
            if ((day * 7 + s) % 11 == 0) // left open
                continue;
            const int employee = employees[next++ % 500];
            db.insert(QStringLiteral("tblSchedule"),
                      {{QStringLiteral("sc_Dt"), date},
                       {QStringLiteral("sc_EmpID"), employee},
                       {QStringLiteral("sc_ShiftID"), shift},
                       {QStringLiteral("sc_status"), (day + s) % 17 == 0 ? 0 : 1},
                       {QStringLiteral("sc_overtime"), 0}});
        }
        for (int e = day % 7; e < 500; e += 35)
            db.insert(QStringLiteral("tblcall"),
                      {{QStringLiteral("ca_Dt"), date},
                       {QStringLiteral("ca_EmpID"), employees[e]},
                       {QStringLiteral("ca_ShiftID"), QStringLiteral("S1")},
                       {QStringLiteral("ca_output"), leave}});
    }
    tx.commit();
    db.execute(QStringLiteral("ANALYZE"));
}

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

void print(const char *name, const Timing &timing, const Timing &raw)
{
    std::printf("%s: %.1f ms\n", name, timing.wall);
    std::printf("%s_raw: %.1f ms\n", name, raw.wall);
    std::printf("%s_cpu: %.1f ms (raw %.1f ms)\n", name, timing.cpu, raw.cpu);
}

int readAll(Query q)
{
    int rows = 0;
    while (q.next())
        rows += q.value(0).isValid() ? 1 : 0;
    return rows;
}

// The rows the ranking reads: the candidates with their booking and leave marks, and the
// bookings behind the scores and the hours, grouped by employee and shift.
int rawAvailability(Database &db, QDate from, QDate to)
{
    const QString candidates = QStringLiteral(
        " FROM tblemployee e WHERE e.emp_active = 1 AND EXISTS (SELECT 1 FROM tbltrained t "
        "WHERE t.tr_empid = e.emp_empid AND t.tr_shiftid = ?) AND EXISTS (SELECT 1 FROM tblemptype y "
        "WHERE y.typ_emptypecode = e.emp_emptype AND y.typ_emptype <> ?)");
    const QVariantList bound = {QStringLiteral("S12"), QStringLiteral("FT")};
    int rows = readAll(db.query(
        QStringLiteral(
            "SELECT e.emp_empid, e.emp_emplastname, e.emp_av_mon, "
            "EXISTS (SELECT 1 FROM tblSchedule s WHERE s.sc_EmpID = e.emp_empid AND s.sc_Dt >= ? "
            "AND s.sc_Dt <= ? AND s.sc_status = 1), "
            "EXISTS (SELECT 1 FROM tblcall a JOIN tblcommoutput o ON a.ca_output = o.comm_id "
            "WHERE a.ca_EmpID = e.emp_empid AND a.ca_Dt >= ? AND a.ca_Dt <= ? AND o.comm_category = ?)")
            + candidates,
        QVariantList {from, to, from, to, QStringLiteral("Leave")} + bound));
    rows += readAll(
        db.query(QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, COUNT(*) FROM tblSchedule s "
                                "WHERE s.sc_Dt >= ? AND s.sc_Dt <= ? AND s.sc_EmpID IN (SELECT e.emp_empid")
                     + candidates + QStringLiteral(") GROUP BY s.sc_EmpID, s.sc_ShiftID"),
                 QVariantList {QDate(2026, 1, 1), QDate(2026, 12, 31)} + bound));
    rows += readAll(db.query(QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, COUNT(*) FROM tblSchedule s "
                                            "WHERE s.sc_status = 1 AND s.sc_EmpID IN (SELECT e.emp_empid")
                                 + candidates + QStringLiteral(") GROUP BY s.sc_EmpID, s.sc_ShiftID"),
                             bound));
    return rows;
}

// The week's held bookings with their shift, key, pager and employee.
int rawRosterWeek(Database &db, QDate monday)
{
    return readAll(db.query(
        QStringLiteral(
            "SELECT s.sc_Dt, f.sft_description, f.sft_shiftid, k.ky_key, p.pg_PagerID, f.sft_starttime, "
            "f.sft_endtime, f.sft_totalhours, e.emp_emplastname, e.emp_empfirstname, e.emp_empid "
            "FROM tblSchedule s JOIN tblemployee e ON s.sc_EmpID = e.emp_empid "
            "JOIN tblshift f ON s.sc_ShiftID = f.sft_shiftid LEFT JOIN tblKey k ON f.sft_keyid = k.ky_keyid "
            "LEFT JOIN tblPager p ON f.sft_pagerid = p.pg_ID "
            "WHERE s.sc_status = 1 AND s.sc_Dt >= ? AND s.sc_Dt <= ? ORDER BY s.sc_Dt, e.emp_empid"),
        {monday, monday.addDays(6)}));
}

// The month's shifts, held bookings and cancellations.
int rawPendingMonth(Database &db, QDate first, QDate last)
{
    int rows =
        readAll(db.query(QStringLiteral("SELECT sft_shiftid, sft_sun, sft_mon, sft_tue, sft_wed, sft_thu, "
                                        "sft_fri, sft_sat FROM tblshift")));
    rows += readAll(db.query(QStringLiteral("SELECT sc_ShiftID, sc_Dt FROM tblSchedule WHERE sc_Dt >= ? AND "
                                            "sc_Dt <= ? AND sc_status = 1"),
                             {first, last}));
    rows +=
        readAll(db.query(QStringLiteral("SELECT can_shiftid, can_date FROM tblSftCancel WHERE can_date >= ? "
                                        "AND can_date <= ?"),
                         {first, last}));
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    fillRosterCentre(*db);
    SilentPrompter prompter;

    const QDate monday(2026, 3, 2);
    Availability::Request request;
    request.shiftId = QStringLiteral("S12");
    request.from = monday;
    request.to = monday.addDays(6);
    request.scoreFrom = QDate(2026, 1, 1);
    request.scoreTo = QDate(2026, 12, 31);
    int listed = 0;
    const Timing availabilityMs =
        bestOf(15, [&] { listed = int(Availability::search(*db, prompter, request).employeeIds.size()); });
    int rawRows = 0;
    const Timing availabilityRawMs =
        bestOf(15, [&] { rawRows = rawAvailability(*db, request.from, request.to); });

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

    print("availability_500", availabilityMs, availabilityRawMs);
    print("roster_week", weekMs, weekRawMs);
    print("pending_month", pendingMs, pendingRawMs);
    if (listed == 0 || rawRows == 0 || weekRows <= weekRaw || pendingCells == 0 || pendingRaw == 0) {
        std::fprintf(stderr, "unexpected result: %d listed, %d week rows (%d raw), %d pending cells\n",
                     listed, weekRows, weekRaw, pendingCells);
        return 1;
    }
    return 0;
}
