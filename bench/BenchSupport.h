#pragma once

// What every bench shares: its size on the command line (--employees N, default 500), the
// sample centre it runs on, the case names, timing and peak memory.
#include "data/Database.h"
#include "sample/SampleCentre.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace Bench {

// The date every sample centre is made around, so runs compare.
inline QDate today()
{
    return QDate(2027, 1, 15);
}

struct Args
{
    int employees = 500;
    int seconds = 10;
    // --postgres postgresql://user@host:port/postgres: the centre is made in a new database on
    // that server (its user may create databases) instead of a SQLite file.
    DatabaseAddress postgres;
};

inline Args parse(const QStringList &arguments)
{
    Args args;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--employees"))
            args.employees = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--seconds"))
            args.seconds = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--postgres"))
            args.postgres = DatabaseAddress::parse(arguments[i + 1]);
    }
    return args;
}

// At 500 employees a case keeps its plain name; at other sizes the size follows it (_50, _5000).
// On PostgreSQL the names start with pg_, so both engines' runs can stand side by side.
inline QString caseName(const char *name, const Args &args)
{
    QString plain = QString::fromLatin1(name);
    if (args.postgres.isPostgres())
        plain.prepend(QStringLiteral("pg_"));
    return args.employees == 500 ? plain : plain + QStringLiteral("_%1").arg(args.employees);
}

// A statement for the server itself (databases made and dropped), on a connection of its own.
inline void onServer(const DatabaseAddress &server, const QString &sql)
{
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-server"));
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.name);
        QSqlQuery q(admin);
        if (!admin.open() || !q.exec(sql))
            qFatal("%s: %s", qPrintable(sql),
                   qPrintable(admin.isOpen() ? q.lastError().text() : admin.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-server"));
}

inline void reportMs(const QString &name, double ms)
{
    std::printf("%s: %.1f ms\n", qPrintable(name), ms);
    std::fflush(stdout);
}

inline void reportValue(const QString &name, double value)
{
    std::printf("%s: %.1f\n", qPrintable(name), value);
    std::fflush(stdout);
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 where it cannot be read.
inline double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0; // kB
    }
    return 0;
}

// The memory the process holds now, in MB.
inline double residentMb()
{
    return statusMb("VmRSS");
}

// The heap memory in use now, in MB: what the program's objects hold, whatever the allocator
// keeps from earlier work.
inline double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The most memory the process has held since it started or since resetPeak(), in MB.
inline double peakMb()
{
    const double peak = statusMb("VmHWM");
    if (peak > 0)
        return peak;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Starts the peak over from the memory held now, so one case's peak can be read on its own.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

template<class F> double bestOf(int runs, F &&work)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// As bestOf, but the processor time of the process: other work on a shared machine does not
// count.
template<class F> double bestCpuOf(int runs, F &&work)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i) {
        timespec start {}, end {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        best = std::min(best,
                        double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6);
    }
    return best;
}

// The raw side of a case: reads every row of a query and the first columns' values of each, and
// drops them; returns the rows. filled, when given, receives how many of those values were not
// null.
inline int drain(Query q, int columns = 1, int *filled = nullptr)
{
    int rows = 0;
    int notNull = 0;
    while (q.next()) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            notNull += q.value(c).isNull() ? 0 : 1;
    }
    if (filled)
        *filled = notNull;
    return rows;
}

// A new SQLite file in dir (or with --postgres, a new database on that server) holding the sample
// centre of args' size; fillMs receives its time.
inline std::unique_ptr<Database> sampleDatabase(const QTemporaryDir &dir, const Args &args,
                                                double *fillMs = nullptr)
{
    std::unique_ptr<Database> db;
    if (args.postgres.isPostgres()) {
        DatabaseAddress centre = args.postgres;
        centre.name = QStringLiteral("rotaweave_bench_%1").arg(QCoreApplication::applicationPid());
        onServer(args.postgres, QStringLiteral("CREATE DATABASE ") + centre.name);
        db = Database::openPostgres(centre);
    } else {
        db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    }
    SampleOptions options;
    options.employees = args.employees;
    options.today = today();
    QElapsedTimer timer;
    timer.start();
    SampleCentre::fill(*db, options);
    if (fillMs)
        *fillMs = double(timer.nsecsElapsed()) / 1e6;
    return db;
}

} // namespace Bench
