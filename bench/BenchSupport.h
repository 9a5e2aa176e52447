#pragma once

// What every bench shares: its size on the command line (--employees N, default 500), the
// sample centre it runs on (made once for each size and copied), the case names, timing and
// peak memory.
#include "data/Database.h"
#include "data/Schema.h"
#include "sample/SampleCentre.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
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

// A statement for the server itself (databases made and dropped, or looked for), on a
// connection of its own; true when it gave a row.
inline bool onServer(const DatabaseAddress &server, const QString &sql, const QVariantList &values = {})
{
    bool row = false;
    {
        QSqlDatabase admin =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-server"));
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.name);
        QSqlQuery q(admin);
        // Statements about databases cannot be prepared: only a look-up with values is.
        bool done = admin.open();
        if (done && values.isEmpty()) {
            done = q.exec(sql);
        } else if (done) {
            done = q.prepare(sql);
            for (qsizetype i = 0; done && i < values.size(); ++i)
                q.bindValue(int(i), values.at(i));
            done = done && q.exec();
        }
        if (!done)
            qFatal("%s: %s", qPrintable(sql),
                   qPrintable(admin.isOpen() ? q.lastError().text() : admin.lastError().text()));
        row = q.isSelect() && q.next();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-server"));
    return row;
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

// After a fill in this process: its memory goes back to the system and the peak starts over, so
// a bench's *_peak_mb is its own whether its centre was filled now or copied.
inline void forgetFillPeak()
{
    malloc_trim(0);
    resetPeak();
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

// What making the sample centre took: the fill itself, made once for each size (and kept), and
// the copy this run started from.
struct CentreFill
{
    double fillMs = 0; // 0 when the run that made it is not known (a PostgreSQL template)
    double peakMb = 0; // the peak memory of the process that filled it
    bool copied = false; // true: made by an earlier run and copied
    double copyMs = 0;
    QString keptAs; // the kept file or template database
};

// The stamp of the rows a fill makes: the generator's version and the schema's steps. A centre
// kept under another stamp is made again.
inline QString centreStamp()
{
    QStringList parts = {QString::number(SampleCentre::generatorVersion),
                         QString::number(Schema::currentVersion())};
    for (const Schema::NamedStep &step : Schema::packageSteps())
        parts << step.name;
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
}

// Where the filled SQLite centres are kept between runs: $XDG_CACHE_HOME/rotaweave-bench
// (~/.cache/rotaweave-bench).
inline QString centreFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/rotaweave-bench");
}

inline SampleOptions centreOptions(const Args &args)
{
    SampleOptions options;
    options.employees = args.employees;
    options.today = today();
    return options;
}

// The SQLite centre of args' size, filled once into the kept file: filled under a name of its own
// and renamed when whole (its write-ahead log folded in), so a fill that broke off is never taken.
// Centres of the same size under another date or stamp are removed.
inline QString keptSqliteCentre(const Args &args, CentreFill &made)
{
    const QString folder = centreFolder();
    const QString prefix = QStringLiteral("centre-%1-").arg(args.employees);
    const QString name =
        prefix + QStringLiteral("%1-%2.db").arg(today().toString(QStringLiteral("yyyyMMdd")), centreStamp());
    const QString kept = folder + u'/' + name;
    made.keptAs = kept;
    if (QFile::exists(kept)) {
        made.copied = true;
        QFile info(kept + QStringLiteral(".fill"));
        if (info.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> figures = info.readAll().trimmed().split(' ');
            made.fillMs = figures.value(0).toDouble();
            made.peakMb = figures.value(1).toDouble();
        }
        return kept;
    }
    if (!QDir().mkpath(folder))
        qFatal("The folder %s cannot be made", qPrintable(folder));
    const QString making = kept + QStringLiteral(".making-%1").arg(QCoreApplication::applicationPid());
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(making + QString::fromLatin1(suffix));
    {
        std::unique_ptr<Database> db = Database::openSqlite(making);
        QElapsedTimer timer;
        timer.start();
        SampleCentre::fill(*db, centreOptions(args));
        made.fillMs = double(timer.nsecsElapsed()) / 1e6;
        made.peakMb = peakMb();
        db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    forgetFillPeak();
    if (QFileInfo(making + QStringLiteral("-wal")).size() > 0)
        qFatal("The filled centre %s kept a write-ahead log", qPrintable(making));
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(making + QString::fromLatin1(suffix));
    for (const QString &old : QDir(folder).entryList(
             {prefix + QStringLiteral("*.db"), prefix + QStringLiteral("*.db.fill")}, QDir::Files)) {
        if (!old.startsWith(name))
            QFile::remove(folder + u'/' + old);
    }
    QSaveFile info(kept + QStringLiteral(".fill"));
    if (info.open(QIODevice::WriteOnly)) {
        info.write(QByteArray::number(made.fillMs, 'f', 1) + ' ' + QByteArray::number(made.peakMb, 'f', 1)
                   + '\n');
        info.commit();
    }
    if (!QFile::rename(making, kept)) // another run kept the same centre meanwhile
        QFile::remove(making);
    return kept;
}

// The PostgreSQL centre of args' size, filled once into a template database on that server: filled
// under a name of its own and renamed when whole.
inline QString keptPostgresCentre(const Args &args, CentreFill &made)
{
    const QString name = QStringLiteral("rotaweave_centre_%1_%2_%3")
                             .arg(args.employees)
                             .arg(today().toString(QStringLiteral("yyyyMMdd")), centreStamp());
    made.keptAs = name;
    if (onServer(args.postgres, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name})) {
        made.copied = true;
        return name;
    }
    const QString making = name + QStringLiteral("_making_%1").arg(QCoreApplication::applicationPid());
    onServer(args.postgres, QStringLiteral("DROP DATABASE IF EXISTS ") + making);
    onServer(args.postgres, QStringLiteral("CREATE DATABASE ") + making);
    {
        DatabaseAddress address = args.postgres;
        address.name = making;
        std::unique_ptr<Database> db = Database::openPostgres(address);
        QElapsedTimer timer;
        timer.start();
        SampleCentre::fill(*db, centreOptions(args));
        made.fillMs = double(timer.nsecsElapsed()) / 1e6;
        made.peakMb = peakMb();
    }
    forgetFillPeak();
    if (onServer(args.postgres, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name}))
        onServer(args.postgres, QStringLiteral("DROP DATABASE ") + making); // another run kept it meanwhile
    else
        onServer(args.postgres, QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(making, name));
    return name;
}

// A new SQLite file in dir (or with --postgres, a new database on that server) holding the sample
// centre of args' size: a copy of the centre made once for that size (the SQLite file kept in
// centreFolder(), the PostgreSQL template database on the server). fill receives what it took.
inline std::unique_ptr<Database> sampleDatabase(const QTemporaryDir &dir, const Args &args,
                                                CentreFill *fill = nullptr)
{
    CentreFill made;
    std::unique_ptr<Database> db;
    QElapsedTimer copy;
    if (args.postgres.isPostgres()) {
        const QString kept = keptPostgresCentre(args, made);
        DatabaseAddress centre = args.postgres;
        centre.name = QStringLiteral("rotaweave_bench_%1").arg(QCoreApplication::applicationPid());
        copy.start();
        onServer(args.postgres, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(centre.name, kept));
        db = Database::openPostgres(centre);
    } else {
        const QString kept = keptSqliteCentre(args, made);
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        copy.start();
        if (!QFile::copy(kept, path))
            qFatal("The centre %s cannot be copied to %s", qPrintable(kept), qPrintable(path));
        db = Database::openSqlite(path);
    }
    made.copyMs = double(copy.nsecsElapsed()) / 1e6;
    if (fill)
        *fill = made;
    return db;
}

// The fill's lines: "sample_fill: X ms" (the fill, whichever run made it), its peak memory, and
// the copy this run started from.
inline void reportFill(const Args &args, const CentreFill &fill)
{
    if (fill.fillMs > 0)
        std::printf("%s: %.1f ms%s\n", qPrintable(caseName("sample_fill", args)), fill.fillMs,
                    fill.copied ? " (made by an earlier run)" : "");
    else
        std::printf("%s: made by an earlier run\n", qPrintable(caseName("sample_fill", args)));
    if (fill.peakMb > 0)
        std::printf("%s: %.1f\n", qPrintable(caseName("sample_fill_peak_mb", args)), fill.peakMb);
    std::printf("%s: %.1f ms (from %s)\n", qPrintable(caseName("sample_copy", args)), fill.copyMs,
                qPrintable(fill.keptAs));
    std::fflush(stdout);
}

} // namespace Bench
