// Times the activity chart of a whole year for a sample centre (--employees N, default 500),
// and the yearly communication graph of one team leader's employees, each against its rows
// fetched by one bound query with no chart.
#include "BenchSupport.h"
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

// Reads every row of a query and its columns' values; returns the rows, or 0 when every value
// was null.
int drain(Database &db, const QString &sql, const QVariantList &values, int columns)
{
    int filled = 0;
    const int rows = Bench::drain(db.query(sql, values), columns, &filled);
    return filled > 0 ? rows : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);
    SilentPrompter quiet;
    const QDate lastDay(2026, 12, 31);

    ActivityCharts::ChartRequest chart;
    chart.from = firstDay;
    chart.to = lastDay;
    chart.selectAll();
    int chartRows = 0;
    const double chartMs =
        Bench::bestOf(5, [&] { chartRows = ActivityCharts::activityChart(*db, quiet, chart).table.rows(); });
    // The rows the chart is made of: the year's bookings, calls and entries, the columns it reads.
    int rawRows = 0;
    const double chartRawMs = Bench::bestOf(5, [&] {
        rawRows =
            drain(*db,
                  QStringLiteral("SELECT sc_EmpID, CAST(sc_ShiftID AS TEXT), sc_status, sc_Dt FROM tblSchedule WHERE sc_Dt "
                                 ">= ? AND sc_Dt <= ? "
                                 "UNION ALL SELECT ca_EmpID, CAST(ca_output AS TEXT), NULL, NULL FROM tblcall WHERE ca_Dt "
                                 ">= ? AND ca_Dt <= ? "
                                 "UNION ALL SELECT eab_EmpID, CAST(eab_AbCode AS TEXT), NULL, NULL FROM tblEmpAbsense "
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
    const double graphMs = Bench::bestOf(5, [&] {
        const CommunicationReports::GraphResult g = CommunicationReports::graph(*db, quiet, graph);
        graphTotal = 0;
        for (const QList<int> &series : g.counts)
            for (int n : series)
                graphTotal += n;
    });
    int graphRaw = 0;
    const double graphRawMs = Bench::bestOf(5, [&] {
        graphRaw = drain(
            *db,
            QStringLiteral(
                "SELECT c.ca_output, c.ca_Dt FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID "
                "WHERE c.ca_Dt >= ? AND c.ca_Dt <= ? AND e.emp_teamleaderid = ?"),
            {firstDay, lastDay, graph.teamLeaderId}, 2);
    });

    Bench::reportMs(Bench::caseName("activity_chart_year", args), chartMs);
    Bench::reportMs(Bench::caseName("activity_chart_year", args) + QStringLiteral("_raw"), chartRawMs);
    Bench::reportMs(Bench::caseName("comm_graph_year", args), graphMs);
    Bench::reportMs(Bench::caseName("comm_graph_year", args) + QStringLiteral("_raw"), graphRawMs);
    Bench::reportValue(Bench::caseName("activity_peak_mb", args), Bench::peakMb());
    if (chartRows <= 3 || rawRows == 0 || graphTotal != graphRaw) {
        std::fprintf(stderr, "unexpected result: %d chart rows, %d raw rows, graph %d against %d\n",
                     chartRows, rawRows, graphTotal, graphRaw);
        return 1;
    }
    return 0;
}
