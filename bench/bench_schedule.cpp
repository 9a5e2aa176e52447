// Builds the schedule of one month for every employee of a sample centre (three years of
// bookings and leave communications), and times it against the same rows fetched by one bound
// query with no grid.
#include "BenchSupport.h"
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

// The same rows by the fastest plain SQL: the active employees, and the period's held bookings
// and leave communications each by one range scan of its date index, every column read.
int rawRows(Database &db, const QDate &from, const QDate &to)
{
    int rows = Bench::drain(
        db.query(QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, t.typ_color "
                                "FROM tblemployee e JOIN tblEmpType t ON e.emp_emptype = t.typ_emptypecode "
                                "WHERE e.emp_Active = ?"),
                 {1}),
        4);
    rows += Bench::drain(db.query(QStringLiteral("SELECT sc_EmpID, sc_ShiftID, sc_Dt FROM tblSchedule "
                                                 "WHERE sc_Dt >= ? AND sc_Dt <= ? AND sc_status = 1"),
                                  {from, to}),
                         3);
    rows += Bench::drain(
        db.query(QStringLiteral("SELECT c.ca_EmpID, o.comm_type, c.ca_Dt, o.comm_color FROM tblcall c "
                                "JOIN tblcommoutput o ON o.comm_id = c.ca_output WHERE c.ca_Dt >= ? AND "
                                "c.ca_Dt <= ? AND o.comm_category = ?"),
                 {from, to, QStringLiteral("Leave")}),
        4);
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);

    // A whole month that has passed: every shift offered, leave taken.
    Schedule::Request request;
    request.from = QDate(2026, 10, 1);
    request.to = QDate(2026, 10, 31);
    SilentPrompter prompter;
    Grid grid;
    const double scheduleMs = Bench::bestOf(15, [&] {
        Schedule::Result result = Schedule::search(*db, prompter, request);
        grid.setTable(std::move(result.grid));
    });
    // Where the time goes: the search alone, without showing its grid.
    const double searchOnlyMs = Bench::bestOf(15, [&] { Schedule::search(*db, prompter, request); });
    int rows = 0;
    const double rawMs = Bench::bestOf(15, [&] { rows = rawRows(*db, request.from, request.to); });
    Bench::reportMs(Bench::caseName("schedule_500x31", args), scheduleMs);
    Bench::reportMs(Bench::caseName("schedule_500x31", args) + QStringLiteral("_raw"), rawMs);
    Bench::reportMs(Bench::caseName("schedule_500x31_search_only", args), searchOnlyMs);
    Bench::reportValue(Bench::caseName("schedule_peak_mb", args), Bench::peakMb());
    if (grid.rows() < 2 || grid.cols() != 34 || rows == 0) {
        std::fprintf(stderr, "unexpected result: %d x %d grid, %d raw rows\n", grid.rows(), grid.cols(),
                     rows);
        return 1;
    }
    return 0;
}
