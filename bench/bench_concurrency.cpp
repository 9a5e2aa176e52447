// Several workstations booking at once on one SQLite file or one PostgreSQL database: N threads, each with its own
// connection, book one date at a time for random employees and shifts for a while; prints the
// bookings per second, the dates refused because another workstation held them, and the
// shifts that ended with two holders on a date (always 0).
#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/BookingEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
        if (text.contains(QStringLiteral("already assigend")) || text.contains(QStringLiteral("already assigned")))
            ++refused;
    }
    bool confirm(const QString &) override { return true; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return 0; }
    int refused = 0;
};

constexpr int employees = 60;
constexpr int shifts = 20;
constexpr int days = 60;
const QDate firstDay(2027, 1, 1);

struct Ids
{
    int firstEmployee = 0;
    int output = 0;
    int commType = 0;
};

Ids fill(Database &db)
{
    Ids ids;
    Transaction tx(db);
    const QVariant pt = db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = 'PT'"));
    for (int e = 0; e < employees; ++e) {
        Fields f = {{QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e)},
                    {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
                    {QStringLiteral("emp_emptype"), pt},
                    {QStringLiteral("emp_Active"), 1},
                    {QStringLiteral("emp_ConsecutiveDays"), 7},
                    {QStringLiteral("emp_MaxHourPerWeek"), 168},
                    {QStringLiteral("emp_av_fullavail"), 1}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
            f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), 1});
        const int id = int(db.insert(QStringLiteral("tblemployee"), f));
        if (e == 0)
            ids.firstEmployee = id;
        for (int s = 0; s < shifts; ++s)
            db.insert(QStringLiteral("tblTrained"),
                      {{QStringLiteral("tr_EmpID"), id}, {QStringLiteral("tr_ShiftID"), QStringLiteral("S%1").arg(s)}});
    }
    for (int s = 0; s < shifts; ++s) {
        Fields f = {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)},
                    {QStringLiteral("sft_starttime"), QTime(8, 0)},
                    {QStringLiteral("sft_endtime"), QTime(9, 0)},
                    {QStringLiteral("sft_totalhours"), QTime(1, 0)}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
            f.append({QStringLiteral("sft_") + QString::fromLatin1(day), 1});
        db.insert(QStringLiteral("tblshift"), f);
    }
    ids.output = int(db.insert(QStringLiteral("tblcommoutput"), {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                                                                 {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}}));
    ids.commType = int(db.insert(QStringLiteral("tblcommunication"), {{QStringLiteral("com_commtype"), QStringLiteral("Call")}}));
    tx.commit();
    return ids;
}

// A fresh database for one run: a file, or a new database on the PostgreSQL server given.
DatabaseAddress freshDatabase(const QTemporaryDir &dir, const DatabaseAddress &server, int workstations)
{
    if (!server.isPostgres())
        return DatabaseAddress::file(dir.filePath(QStringLiteral("load.db")));
    DatabaseAddress address = server;
    address.name = QStringLiteral("rotaweave_load_%1_%2").arg(workstations).arg(QCoreApplication::applicationPid());
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.name);
        if (!admin.open() || !QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE ") + address.name))
            qFatal("cannot create the load database: %s", qPrintable(admin.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return address;
}

void run(int workstations, int seconds, const DatabaseAddress &server)
{
    QTemporaryDir dir;
    const DatabaseAddress path = freshDatabase(dir, server, workstations);
    Ids ids;
    {
        auto db = Database::open(path);
        ids = fill(*db);
    }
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
            const int employee = ids.firstEmployee + int(random.bounded(employees));
            r.employeeText = QStringLiteral("Employee %1").arg(employee);
            r.employeeId = employee;
            r.shiftId = QStringLiteral("S%1").arg(random.bounded(shifts));
            r.shiftListed = true;
            r.commTypeText = QStringLiteral("Call");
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
    const int doubles = db->scalar(QStringLiteral("SELECT count(*) FROM (SELECT sc_Dt FROM tblSchedule WHERE sc_status = 1 "
                                                  "GROUP BY sc_Dt, sc_ShiftID HAVING count(*) > 1) AS doubles"))
                            .toInt();
    std::printf("load_%d_bookings_per_s: %.1f\n", workstations, double(written) / seconds);
    std::printf("load_%d_refused: %d\n", workstations, int(refused));
    std::printf("load_%d_errors: %d\n", workstations, int(failed));
    std::printf("load_%d_doubles: %d\n", workstations, doubles);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // bench_concurrency [SECONDS] [postgresql://user@host:port/postgres]: one SQLite file per
    // run, or a new database per run on the PostgreSQL server given (its user may create them).
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    const DatabaseAddress server = argc > 2 ? DatabaseAddress::parse(QString::fromLocal8Bit(argv[2])) : DatabaseAddress {};
    for (int workstations : {1, 3, 10})
        run(workstations, seconds, server);
    return 0;
}
