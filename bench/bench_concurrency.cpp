// Several workstations booking at once on one SQLite file (or PostgreSQL database) holding a sample centre: N
// threads, each with its own connection, book one date of the coming weeks at a time for random employees and
// shifts for a while; prints the bookings per second, the dates refused because another workstation held
// them, and the shifts that ended with two holders on a date (always 0).
#include "BenchSupport.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/BookingEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

class CountingPrompter final : public Prompter
{
public:
    void message(const QString &text, PromptIcon) override
    {
        if (text.contains(QStringLiteral("already assigend"))
            || text.contains(QStringLiteral("already assigned")))
            ++refused;
    }
    bool confirm(const QString &) override { return true; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return 0; }
    int refused = 0;
};

constexpr int days = 60;

struct Ids
{
    QList<int> employees; // active ones
    QStringList shifts;
    int output = 0;
    int commType = 0;
};

Ids read(Database &db)
{
    Ids ids;
    Query e =
        db.query(QStringLiteral("SELECT emp_empid FROM tblemployee WHERE emp_Active = 1 ORDER BY emp_empid"));
    while (e.next())
        ids.employees << e.integer(0);
    Query s = db.query(QStringLiteral("SELECT sft_shiftid FROM tblshift ORDER BY sft_order"));
    while (s.next())
        ids.shifts << s.text(0);
    ids.output =
        db.scalar(QStringLiteral("SELECT comm_id FROM tblcommoutput WHERE comm_type = 'Accept'")).toInt();
    ids.commType =
        db.scalar(QStringLiteral("SELECT com_id FROM tblcommunication WHERE com_commtype = 'Outgoing Call'"))
            .toInt();
    return ids;
}

// Statements for the PostgreSQL server itself (databases made), outside any database's work.

// Each run starts from its own copy of the one sample centre: a copied file, or on a PostgreSQL
// server a new database made from the centre's.
DatabaseAddress copyOfCentre(const QString &file, const DatabaseAddress &server, const QString &centreName,
                             const QTemporaryDir &dir, int workstations)
{
    if (!server.isPostgres()) {
        const QString path = dir.filePath(QStringLiteral("load.db"));
        QFile::copy(file, path);
        return DatabaseAddress::file(path);
    }
    DatabaseAddress copy = server;
    copy.name = QStringLiteral("%1_run%2").arg(centreName).arg(workstations);
    Bench::onServer(server, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(copy.name, centreName));
    return copy;
}

void run(const Bench::Args &args, const DatabaseAddress &path, const Ids &ids, int workstations)
{
    const int seconds = args.seconds;
    const QDate firstDay = Bench::today().addDays(1);
    std::atomic<int> written {0};
    std::atomic<int> refused {0};
    std::atomic<int> failed {0};
    auto workstation = [&](int number) {
        auto db = Database::open(path);
        QRandomGenerator random(quint32(number + 1));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            BookingRequest r;
            const int employee = ids.employees.at(int(random.bounded(int(ids.employees.size()))));
            r.employeeText = QStringLiteral("Employee %1").arg(employee);
            r.employeeId = employee;
            r.shiftId = ids.shifts.at(int(random.bounded(int(ids.shifts.size()))));
            r.shiftListed = true;
            r.commTypeText = QStringLiteral("Outgoing Call");
            r.commTypeId = ids.commType;
            r.outputText = QStringLiteral("Accept");
            r.outputId = ids.output;
            r.outputCategory = QStringLiteral("Acceptance");
            r.commDate = firstDay;
            r.commTime = QTime(9, 0);
            r.recurrence.from = firstDay.addDays(random.bounded(days));
            r.recurrence.to = r.recurrence.from;
            CountingPrompter prompter;
            try {
                written += BookingEngine(*db, prompter).save(r).written;
                refused += prompter.refused;
            } catch (const DbError &) {
                ++failed;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < workstations; ++i)
        threads.emplace_back(workstation, i);
    for (std::thread &t : threads)
        t.join();
    auto db = Database::open(path);
    const int doubles =
        db->scalar(QStringLiteral("SELECT count(*) FROM (SELECT sc_Dt FROM tblSchedule WHERE sc_status = 1 "
                                  "GROUP BY sc_Dt, sc_ShiftID HAVING count(*) > 1) AS doubles"))
            .toInt();
    const QString load = QStringLiteral("load_%1").arg(workstations);
    const auto name = [&](const char *what) {
        return Bench::caseName(qPrintable(load + QString::fromLatin1(what)), args);
    };
    Bench::reportValue(name("_bookings_per_s"), double(written) / seconds);
    Bench::reportValue(name("_refused"), refused);
    Bench::reportValue(name("_errors"), failed);
    Bench::reportValue(name("_doubles"), doubles);
}

} // namespace

// bench_concurrency [--employees N] [--seconds N] [--postgres postgresql://user@host:port/postgres]:
// with --postgres the runs go to new databases on that server (its user may create databases).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    const int at = int(app.arguments().indexOf(QStringLiteral("--postgres")));
    const DatabaseAddress server = at > 0 && at + 1 < app.arguments().size()
        ? DatabaseAddress::parse(app.arguments().at(at + 1))
        : DatabaseAddress {};
    // The centre, copied from the one kept for this size; each run works on a copy of it.
    QTemporaryDir dir;
    Ids ids;
    QString centreName;
    {
        auto db = Bench::sampleDatabase(dir, args);
        if (!server.isPostgres())
            db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        centreName = db->address().name;
        ids = read(*db);
    }
    for (int workstations : {1, 3, 10}) {
        QTemporaryDir runDir;
        run(args,
            copyOfCentre(dir.filePath(QStringLiteral("bench.db")), server, centreName, runDir, workstations),
            ids, workstations);
    }
    Bench::reportValue(Bench::caseName("concurrency_peak_mb", args), Bench::peakMb());
    return 0;
}
