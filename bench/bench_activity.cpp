// Times the activity chart of a whole year for a centre of 500 employees, and the yearly
// communication graph of one team leader's employees, each against its rows fetched by one
// bound query with no chart.
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "reports/ActivityCharts.h"
#include "reports/CommunicationReports.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

const QDate firstDay(2026, 1, 1);

// The centre: 500 active employees under 10 team leaders, 80 shifts, every shift booked every
// day of one year with its accepting call, a leave call for one employee in 35 each day, and a
// tracking entry for one employee in 50 each day.
void fill(Database &db)
{
    Transaction tx(db);
    QList<int> leaders;
    for (int t = 0; t < 10; ++t)
        leaders << int(db.insert(QStringLiteral("tblteamleader"),
                                 {{QStringLiteral("tl_lastname"), QStringLiteral("Lead%1").arg(t)}}));
    const QVariant type =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType ORDER BY typ_emptypecode"));
    const int position = int(db.insert(QStringLiteral("tblposition"),
                                       {{QStringLiteral("po_position"), QStringLiteral("Centre")}}));
    QList<int> employees;
    for (int e = 0; e < 500; ++e)
        employees << int(db.insert(QStringLiteral("tblemployee"),
                                   {{QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e)},
                                    {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
                                    {QStringLiteral("emp_emptype"), type},
                                    {QStringLiteral("emp_positionid"), position},
                                    {QStringLiteral("emp_teamleaderid"), leaders[e % 10]},
                                    {QStringLiteral("emp_Active"), 1}}));
    for (int s = 0; s < 80; ++s)
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)},
                   {QStringLiteral("sft_totalhours"), QTime(8, 0)},
                   {QStringLiteral("sft_score"), QStringLiteral("1")}});
    QList<int> outputs;
    for (const char *name : {"Accept", "Reject", "Vacation", "Sick", "Other"})
        outputs << int(db.insert(QStringLiteral("tblcommoutput"),
                                 {{QStringLiteral("comm_type"), QString::fromLatin1(name)}}));
    for (const char *code : {"SK", "LT", "NS"})
        db.insert(QStringLiteral("tblAbsentCode"),
                  {{QStringLiteral("abco_AbCode"), QString::fromLatin1(code)}});
    int next = 0;
    for (int day = 0; day < 365; ++day) {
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
                       {QStringLiteral("ca_output"), outputs[(s + day) % 5]}});
        }
        for (int e = day % 7; e < 500; e += 35)
            db.insert(QStringLiteral("tblcall"),
                      {{QStringLiteral("ca_Dt"), date},
                       {QStringLiteral("ca_EmpID"), employees[e]},
                       {QStringLiteral("ca_ShiftID"), QStringLiteral("S1")},
                       {QStringLiteral("ca_output"), outputs[2]}});
        for (int e = day % 11; e < 500; e += 50)
            db.insert(QStringLiteral("tblEmpAbsense"),
                      {{QStringLiteral("eab_EmpID"), employees[e]},
                       {QStringLiteral("eab_AbDate"), date},
                       {QStringLiteral("eab_AbCode"), QStringLiteral("SK")},
                       {QStringLiteral("eab_Hour"), QTime(8, 0)}});
    }
    tx.commit();
    db.execute(QStringLiteral("ANALYZE"));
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

// Reads every row of a query, each of its columns' values, and drops them; returns the rows.
int drain(Database &db, const QString &sql, const QVariantList &values, int columns)
{
    Query q = db.query(sql, values);
    int rows = 0;
    int filled = 0;
    while (q.next()) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            filled += q.value(c).isNull() ? 0 : 1;
    }
    return filled > 0 ? rows : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    fill(*db);
    SilentPrompter quiet;
    const QDate lastDay(2026, 12, 31);

    ActivityCharts::ChartRequest chart;
    chart.from = firstDay;
    chart.to = lastDay;
    chart.selectAll();
    int chartRows = 0;
    const double chartMs =
        bestOf(5, [&] { chartRows = ActivityCharts::activityChart(*db, quiet, chart).table.rows(); });
    // The rows the chart is made of: the year's bookings, calls and entries, the columns it reads.
    int rawRows = 0;
    const double chartRawMs = bestOf(5, [&] {
        rawRows =
            drain(*db,
                  QStringLiteral("SELECT sc_EmpID, sc_ShiftID, sc_status, sc_Dt FROM tblSchedule WHERE sc_Dt "
                                 ">= ? AND sc_Dt <= ? "
                                 "UNION ALL SELECT ca_EmpID, ca_output, NULL, NULL FROM tblcall WHERE ca_Dt "
                                 ">= ? AND ca_Dt <= ? "
                                 "UNION ALL SELECT eab_EmpID, eab_AbCode, NULL, NULL FROM tblEmpAbsense "
                                 "WHERE eab_AbDate >= ? AND eab_AbDate <= ?"),
                  {firstDay, lastDay, firstDay, lastDay, firstDay, lastDay}, 4);
    });

    CommunicationReports::GraphRequest graph;
    graph.byTeamLeader = true;
    graph.teamLeaderId = db->scalar(QStringLiteral("SELECT MIN(tl_id) FROM tblteamleader"));
    graph.year = QStringLiteral("2026");
    Query outputs = db->query(QStringLiteral("SELECT comm_id FROM tblcommoutput ORDER BY comm_id"));
    while (outputs.next())
        graph.outputIds << outputs.integer(0);
    int graphTotal = 0;
    const double graphMs = bestOf(5, [&] {
        const CommunicationReports::GraphResult g = CommunicationReports::graph(*db, quiet, graph);
        graphTotal = 0;
        for (const QList<int> &series : g.counts)
            for (int n : series)
                graphTotal += n;
    });
    int graphRaw = 0;
    const double graphRawMs = bestOf(5, [&] {
        graphRaw = drain(
            *db,
            QStringLiteral(
                "SELECT c.ca_output, c.ca_Dt FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID "
                "WHERE c.ca_Dt >= ? AND c.ca_Dt <= ? AND e.emp_teamleaderid = ?"),
            {firstDay, lastDay, graph.teamLeaderId}, 2);
    });

    std::printf("activity_chart_year: %.1f ms\n", chartMs);
    std::printf("activity_chart_year_raw: %.1f ms\n", chartRawMs);
    std::printf("comm_graph_year: %.1f ms\n", graphMs);
    std::printf("comm_graph_year_raw: %.1f ms\n", graphRawMs);
    if (chartRows != 503 || rawRows == 0 || graphTotal != graphRaw) {
        std::fprintf(stderr, "unexpected result: %d chart rows, %d raw rows, graph %d against %d\n",
                     chartRows, rawRows, graphTotal, graphRaw);
        return 1;
    }
    return 0;
}
