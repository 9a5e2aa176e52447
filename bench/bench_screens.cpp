// Times what the windows add to the work below them on a sample centre (--employees N, default
// 500), each case beside its raw twin, in wall time (a grid's painting and a wait for another
// workstation are not processor time), and the memory of a large grid:
//   employee_search         the employee report of every employee listed, by last name; raw: the
//                           rows of the same statement, read and dropped. Goal: under a second at
//                           5,000.
//   employee_search_screen  Search on the employee search screen: the report screen opens and its
//                           grid paints; raw: the report alone. Goal: under a second at 5,000.
//   grid_fill_366           a grid of one row per employee and a column per day of a year, made
//                           and painted; raw: the same table made, with no grid. Goal: under a
//                           second at 500.
//   grid_export_40          a grid of one row per employee and 40 columns written to a workbook
//                           through the schedule's layout. Goal: under a second at 500.
//   open_while_writing      a second workstation opens the database and counts its employees while
//                           another holds the write lock; raw: the same with nobody writing.
//                           Goal: no wait for the lock (well under the 5 s busy timeout).
//   table_1m_rows_mb        the heap a table of a million 12-column rows of repeated texts
//                           holds (a report over years). Goal: under 120 MB.
#include "BenchSupport.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "common/Table.h"
#include "data/Database.h"
#include "employees/EmployeeSearch.h"
#include "employees/screens/frmEmployeeSearch.h"
#include "employees/screens/frmreportgridofemp.h"
#include "export/ExportCatalog.h"
#include "export/GridExport.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <variant>

namespace {

class BenchClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(Bench::today(), QTime(9, 30)); }
};

class NoOpener final : public Opener
{
public:
    bool open(const QString &) override { return true; }
};

class NoFileChooser final : public FileChooser
{
public:
    QString chooseFileToOpen(const QString &, const QString &) override { return {}; }
    QString chooseFileToSave(const QString &, const QString &, const QString &) override { return {}; }
};

// A schedule-like table: one row per employee under a header, a column per day.
Table yearGrid(int rows)
{
    Table table(rows + 1, 366);
    for (int c = 0; c < 366; ++c) {
        table.setText(0, c, QStringLiteral("D%1").arg(c));
        table.setColWidth(c, 900);
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < 366; ++c)
            table.setText(r, c, QStringLiteral("S%1").arg((r * c) % 97));
        table.setBackground(r, 0, 0x00FF00);
    }
    return table;
}

Table wideGrid(int rows, int cols)
{
    Table table(rows + 1, cols);
    for (int c = 0; c < cols; ++c) {
        table.setColWidth(c, 1200);
        table.setText(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= rows; ++r)
            table.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);
    SilentPrompter prompter;
    BenchClock clock;
    NoOpener opener;
    NoFileChooser files;
    bool ok = true;
    const auto report = [&](const char *name, double ms, double rawMs) {
        Bench::reportMs(Bench::caseName(name, args), ms);
        Bench::reportMs(Bench::caseName(name, args) + QStringLiteral("_raw"), rawMs);
    };
    const int employees = db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblEmployee")).toInt();

    // The employee report of every employee, by last name.
    EmployeeSearchRequest request;
    request.order = EmployeeSearchRequest::Order::LastName;
    const auto built = EmployeeSearch::build(request, *db, prompter);
    const auto *statement = std::get_if<EmployeeSearch::Statement>(&built);
    ok = ok && statement;
    int listed = 0;
    int rawRows = 0;
    double searchMs = 0;
    double searchRawMs = 0;
    if (statement) {
        searchMs = Bench::bestOf(
            5, [&] { listed = EmployeeSearch::employeeCount(EmployeeSearch::report(*db, *statement)); });
        searchRawMs = Bench::bestOf(
            5, [&] { rawRows = Bench::drain(db->query(statement->sql, statement->values), 43); });
    }
    report("employee_search", searchMs, searchRawMs);
    ok = ok && listed > 0 && listed == rawRows;

    // The same search from its screen, the report grid shown and painted.
    {
        MDIRotaweave main(AppServices {*db, prompter, clock, opener, files},
                          Session {QStringLiteral("bench"), QStringLiteral("Admin"), 1, 1},
                          ScreenRegistry::withAllScreens());
        main.resize(1100, 760);
        main.show();
        int gridRows = 0;
        const double screenMs = Bench::bestOf(5, [&] {
            auto *search = main.show<frmEmployeeSearch>();
            search->cmdsearch->click();
            auto *shown = main.find<frmreportgridofemp>();
            if (!shown)
                return;
            shown->MSHFlexGrid1->viewport()->repaint();
            gridRows = shown->MSHFlexGrid1->rows();
        });
        report("employee_search_screen", screenMs, searchMs);
        ok = ok && gridRows == listed + 2;
    }

    // A grid of a year's days, one row per employee.
    {
        Grid grid;
        grid.resize(900, 600);
        grid.show();
        int cells = 0;
        const double fillMs = Bench::bestOf(5, [&] {
            grid.setTable(yearGrid(employees));
            QCoreApplication::processEvents();
            grid.viewport()->repaint();
            cells = grid.rows() * grid.cols();
        });
        const double fillRawMs =
            Bench::bestOf(5, [&] { cells = std::max(cells, yearGrid(employees).rows() * 366); });
        report("grid_fill_366", fillMs, fillRawMs);
        ok = ok && cells == (employees + 1) * 366;
    }

    // A grid of 40 columns to a workbook.
    {
        const Table table = wideGrid(employees, 40);
        bool written = true;
        const double exportMs = Bench::bestOf(3, [&] {
            const ExportResult result = GridExport::exportToSpreadsheet(
                ExportCatalog::grid(QStringLiteral("frmSchMain"), table), QStringLiteral("Bench"), opener);
            written = written && result.written;
            QFile::remove(result.path);
        });
        Bench::reportMs(Bench::caseName("grid_export_40", args), exportMs);
        ok = ok && written;
    }

    // A second workstation opens the database while another holds the write lock.
    {
        const DatabaseAddress address = db->address();
        const auto openAndRead = [&] {
            auto second = Database::open(address);
            return second->scalar(QStringLiteral("SELECT COUNT(*) FROM tblEmployee")).toInt() == employees;
        };
        bool read = true;
        const double idleMs = Bench::bestOf(5, [&] { read = read && openAndRead(); });
        double busyMs = 0;
        {
            auto writer = Database::open(address);
            Transaction writing(*writer);
            writer->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}});
            busyMs = Bench::bestOf(5, [&] { read = read && openAndRead(); });
        }
        report("open_while_writing", busyMs, idleMs);
        ok = ok && read;
    }

    // A million 12-column rows that repeat a few thousand texts.
    {
        const double before = Bench::heapInUseMb();
        Table t;
        t.setHeader(QStringList(12, QStringLiteral("Heading")));
        const int rows = 1000000;
        t.resize(rows + 1, 12);
        for (int r = 1; r <= rows; ++r) {
            const QString date = QStringLiteral("%1/%2/2027").arg(r % 12 + 1).arg(r % 28 + 1);
            for (int c = 0; c < 12; ++c)
                t.setText(r, c, c == 0 ? date : QStringLiteral("Text %1").arg((r / 7 + c * 250) % 3000));
            if (r % 3 == 0)
                t.setRowBackground(r, 0xC0C0C0);
        }
        Bench::reportValue(Bench::caseName("table_1m_rows_mb", args), Bench::heapInUseMb() - before);
        ok = ok && t.rows() == rows + 1;
    }
    Bench::reportValue(Bench::caseName("screens_peak_mb", args), Bench::peakMb());

    if (!ok) {
        std::fprintf(stderr, "unexpected result: %d employees, search %d/%d\n", employees, listed, rawRows);
        return 1;
    }
    return 0;
}
