// Builds the schedule of one month for every employee of a centre of 500 employees, 80 shifts
// and three years of bookings and leave communications, and times it against the same rows
// fetched by one bound query with no grid.
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "scheduling/Schedule.h"
#include "shell/widgets/Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

const QDate firstDay(2025, 1, 1);
const int days = 3 * 365;

void fill(Database &db)
{
    Transaction tx(db);
    const QVariant pt =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = 'PT'"));
    QList<int> employees;
    for (int e = 0; e < 500; ++e)
        employees << int(db.insert(QStringLiteral("tblemployee"),
                                   {{QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e)},
                                    {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
                                    {QStringLiteral("emp_emptype"), pt},
                                    {QStringLiteral("emp_Active"), 1}}));
    for (int s = 0; s < 80; ++s)
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)}});
    const int leave = int(db.insert(QStringLiteral("tblcommoutput"),
                                    {{QStringLiteral("comm_type"), QStringLiteral("V")},
                                     {QStringLiteral("comm_category"), QStringLiteral("Leave")},
                                     {QStringLiteral("comm_color"), 0x00FFFF}}));
    const int accept = int(db.insert(QStringLiteral("tblcommoutput"),
                                     {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                                      {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}}));
    // Every shift filled every day, one employee in five on leave for a day each week.
    int next = 0;
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDay.addDays(day);
        for (int s = 0; s < 80; ++s) {
            const int employee = employees[next++ % 500];
            db.insert(QStringLiteral("tblSchedule"),
                      {{QStringLiteral("sc_Dt"), date},
                       {QStringLiteral("sc_EmpID"), employee},
                       {QStringLiteral("sc_ShiftID"), QStringLiteral("S%1").arg(s)},
                       {QStringLiteral("sc_status"), 1},
                       {QStringLiteral("sc_overtime"), 0}});
            db.insert(QStringLiteral("tblcall"),
                      {{QStringLiteral("ca_Dt"), date},
                       {QStringLiteral("ca_EmpID"), employee},
                       {QStringLiteral("ca_ShiftID"), QStringLiteral("S%1").arg(s)},
                       {QStringLiteral("ca_output"), accept}});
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

// The same rows in one bound query, read and dropped.
int rawRows(Database &db, const QDate &from, const QDate &to)
{
    Query q = db.query(
        QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, x.shift, x.day, x.colour "
                       "FROM tblemployee e LEFT JOIN ("
                       "SELECT s.sc_EmpID AS emp, s.sc_ShiftID AS shift, s.sc_Dt AS day, NULL AS colour "
                       "FROM tblSchedule s WHERE s.sc_Dt >= ? AND s.sc_Dt <= ? AND s.sc_status = 1 "
                       "UNION ALL SELECT c.ca_EmpID, o.comm_type, c.ca_Dt, o.comm_color FROM tblcall c "
                       "JOIN tblcommoutput o ON o.comm_id = c.ca_output WHERE c.ca_Dt >= ? AND c.ca_Dt <= ? "
                       "AND o.comm_category = ?) x ON x.emp = e.emp_empid WHERE e.emp_Active = 1"),
        {from, to, from, to, QStringLiteral("Leave")});
    int rows = 0;
    while (q.next())
        rows += q.text(3).isEmpty() ? 0 : 1;
    return rows;
}

template<class F> double bestOf(int runs, F &&work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    fill(*db);

    Schedule::Request request;
    request.from = QDate(2026, 3, 1);
    request.to = QDate(2026, 3, 31);
    SilentPrompter prompter;
    Grid grid;
    int cells = 0;
    const double scheduleMs = bestOf(5, [&] {
        Schedule::Result result = Schedule::search(*db, prompter, request);
        grid.setTable(std::move(result.grid));
        cells = grid.rows() * grid.cols();
    });
    int rows = 0;
    const double rawMs = bestOf(5, [&] { rows = rawRows(*db, request.from, request.to); });
    std::printf("schedule_500x31: %.1f ms\n", scheduleMs);
    std::printf("schedule_500x31_raw: %.1f ms\n", rawMs);
    if (grid.rows() != 502 || grid.cols() != 34 || rows == 0) {
        std::fprintf(stderr, "unexpected result: %d x %d grid, %d cells, %d raw rows\n", grid.rows(),
                     grid.cols(), cells, rows);
        return 1;
    }
    return 0;
}
