#include "PgTestServer.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

const QString user = QStringLiteral("rotaweave");
const QString templateName = QStringLiteral("rw_template");
const QString host = QStringLiteral("127.0.0.1");
// What `pg_test_server start` writes into its folder for the test programs to read.
const QString infoName = QStringLiteral("server.info");
const QString notInstalled = QStringLiteral("PostgreSQL is not installed (scripts/install-deps installs it)");

QString serverBinaries()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &v : versions) {
        const QString bin = root.filePath(v + QStringLiteral("/bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    return initdb.isEmpty() ? QString() : QFileInfo(initdb).absolutePath();
}

// A port nobody listens on now: the system's choice for a socket bound to port 0.
int freePort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t length = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && getsockname(s, reinterpret_cast<sockaddr *>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

DatabaseAddress addressOf(int port, const QString &name)
{
    DatabaseAddress a;
    a.kind = DatabaseAddress::Kind::Postgres;
    a.host = host;
    a.port = port;
    a.user = user;
    a.name = name;
    return a;
}

// Statements that are not for the application's connection (databases made and dropped), on a
// connection of their own to the server's postgres database.
void admin(int port, const QString &sql, const QString &use = QStringLiteral("admin"))
{
    const QString connection = QStringLiteral("pg-test-%1-%2").arg(use).arg(port);
    QSqlDatabase c = QSqlDatabase::contains(connection)
        ? QSqlDatabase::database(connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!c.isOpen()) {
        c.setHostName(host);
        c.setPort(port);
        c.setUserName(user);
        c.setDatabaseName(QStringLiteral("postgres"));
        if (!c.open())
            throw DbError(c.lastError().text());
    }
    QSqlQuery q(c);
    if (!q.exec(sql)) {
        // A server restarted under a private server's test cut this connection: once more anew.
        if (c.isOpenError() || q.lastError().type() == QSqlError::ConnectionError) {
            c.close();
            if (c.open() && QSqlQuery(c).exec(sql))
                return;
        }
        throw DbError(q.lastError().text());
    }
}

void closeAdmin(int port, const QString &use = QStringLiteral("admin"))
{
    const QString connection = QStringLiteral("pg-test-%1-%2").arg(use).arg(port);
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

// One server: its folder (data, socket, log), made by initdb and run by pg_ctl.
class Cluster
{
public:
    // Makes the folder and the cluster and starts it; reason() tells why not.
    bool create()
    {
        m_bin = serverBinaries();
        if (m_bin.isEmpty()) {
            m_reason = notInstalled;
            return false;
        }
        m_installed = true;
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rotaweave-pg-XXXXXX"));
        if (!dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder for the PostgreSQL server");
            return false;
        }
        dir.setAutoRemove(false);
        m_folder = dir.path();
        // The server refuses to run as root; it runs as postgres, which must own its folder.
        if (geteuid() == 0) {
            const passwd *pw = getpwnam("postgres");
            if (!pw) {
                m_reason = QStringLiteral("running as root and there is no postgres user");
                return false;
            }
            if (chown(QFile::encodeName(m_folder).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                m_reason = QStringLiteral("the server's folder cannot be given to postgres");
                return false;
            }
            m_runAsPostgres = true;
        }
        QString output;
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), data(), QStringLiteral("-A"), QStringLiteral("trust"),
                  QStringLiteral("-U"), user, QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("-N")},
                 &output)) {
            m_reason = QStringLiteral("initdb failed: ") + output;
            return false;
        }
        // Nothing here must survive a crash of the machine, so nothing waits for the disk.
        QFile conf(data() + QStringLiteral("/postgresql.auto.conf"));
        if (!conf.open(QIODevice::Append | QIODevice::Text)) {
            m_reason = QStringLiteral("the server's settings cannot be written");
            return false;
        }
        conf.write("listen_addresses = '127.0.0.1'\n");
        // The benches measure a server as it is installed (ROTAWEAVE_PG_DURABLE=1): every commit
        // waits for the disk.
        if (qEnvironmentVariableIntValue("ROTAWEAVE_PG_DURABLE") != 1)
            conf.write("fsync = off\n"
                       "synchronous_commit = off\n"
                       "full_page_writes = off\n");
        conf.close();
        for (int attempt = 0; attempt < 5 && m_port == 0; ++attempt) {
            const int port = freePort();
            if (port != 0
                && run(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), data(), QStringLiteral("-o"),
                        QStringLiteral("-p %1 -k %2").arg(port).arg(m_folder), QStringLiteral("-w"),
                        QStringLiteral("-l"), log(), QStringLiteral("start")},
                       &output))
                m_port = port;
        }
        if (m_port == 0) {
            m_reason = QStringLiteral("the PostgreSQL server did not start: ") + output;
            return false;
        }
        return true;
    }

    // The schema is made once in a template; every test's database is a copy of it.
    bool makeTemplate()
    {
        try {
            admin(m_port, QStringLiteral("CREATE DATABASE %1").arg(templateName));
            Database::openPostgres(addressOf(m_port, templateName));
            return true;
        } catch (const DbError &e) {
            m_reason = QStringLiteral("the template database cannot be made: ") + e.message();
            return false;
        }
    }

    // Stops the server (immediate: nothing of it is kept) and removes its folder.
    void destroy()
    {
        if (!m_folder.isEmpty() && QFileInfo::exists(data() + QStringLiteral("/postmaster.pid")))
            run(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                 QStringLiteral("-w"), QStringLiteral("stop")});
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
        m_folder.clear();
        m_port = 0;
    }

    bool pgCtl(const QStringList &arguments, QString *output = nullptr)
    {
        return run(QStringLiteral("pg_ctl"), QStringList {QStringLiteral("-D"), data()} + arguments, output);
    }

    QString reason() const { return m_reason; }
    bool installed() const { return m_installed; }
    int port() const { return m_port; }
    QString folder() const { return m_folder; }

    // What another process needs to use or stop this server.
    QString info() const
    {
        return QStringLiteral("port=%1\nfolder=%2\nbin=%3\nrunAsPostgres=%4\n")
            .arg(m_port)
            .arg(m_folder, m_bin)
            .arg(m_runAsPostgres ? 1 : 0);
    }
    static Cluster fromInfo(const QHash<QString, QString> &info)
    {
        Cluster c;
        c.m_port = info.value(QStringLiteral("port")).toInt();
        c.m_folder = info.value(QStringLiteral("folder"));
        c.m_bin = info.value(QStringLiteral("bin"));
        c.m_runAsPostgres = info.value(QStringLiteral("runAsPostgres")) == QStringLiteral("1");
        c.m_installed = true;
        return c;
    }

private:
    QString data() const { return m_folder + QStringLiteral("/data"); }
    QString log() const { return m_folder + QStringLiteral("/server.log"); }

    bool run(const QString &tool, const QStringList &arguments, QString *output = nullptr) const
    {
        const QString program = m_bin + u'/' + tool;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (m_runAsPostgres)
            p.start(
                QStringLiteral("runuser"),
                QStringList {QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program}
                    + arguments);
        else
            p.start(program, arguments);
        const bool finished = p.waitForFinished(120000);
        if (output)
            *output = QString::fromLocal8Bit(p.readAll());
        return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_bin;
    QString m_folder;
    QString m_reason;
    int m_port = 0;
    bool m_installed = false;
    bool m_runAsPostgres = false;
};

QHash<QString, QString> readInfo(const QString &dir)
{
    QHash<QString, QString> info;
    QFile f(QDir(dir).filePath(infoName));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return info;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            info.insert(line.left(equals), line.mid(equals + 1));
    }
    return info;
}

// A copy of the template, by file copy where the server can (PostgreSQL 15 and later): quicker
// than logging each of its pages, and with fsync off the checkpoints a file copy needs cost little.
void copyTemplate(int port, const QString &name, const QString &use)
{
    static std::atomic<bool> fileCopy {true};
    if (fileCopy) {
        try {
            admin(port,
                  QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, templateName),
                  use);
            return;
        } catch (const DbError &) {
            fileCopy = false; // a server older than 15
        }
    }
    admin(port, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName), use);
}

// Makes the next test's database ahead and drops the finished ones, on a thread and a connection
// of its own: creating and dropping each wait for a checkpoint, which the test need not wait for.
class Worker
{
public:
    explicit Worker(int port)
        : m_port(port)
        , m_thread([this] { run(); })
    {
    }
    ~Worker() { finish(); }

    // A database made ahead, or an empty name when none is ready (the caller makes one itself).
    // Either way the next one is made ahead.
    QString takeSpare()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_making; });
        const QString spare = std::exchange(m_spare, QString());
        m_wantSpare = true;
        m_wake.notify_all();
        return spare;
    }
    void drop(const QString &name)
    {
        const std::lock_guard lock(m_mutex);
        m_drops << name;
        m_wake.notify_all();
    }
    // Returns when every database handed over, and the unused spare, is dropped.
    void finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    static QString newName()
    {
        static std::atomic<int> count {0};
        return QStringLiteral("rw_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
    }

private:
    void run()
    {
        const QString use = QStringLiteral("worker");
        for (;;) {
            QString name;
            bool make = false;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] {
                    return m_done || !m_drops.isEmpty() || (m_wantSpare && m_spare.isEmpty());
                });
                if (!m_done && m_wantSpare && m_spare.isEmpty()) {
                    make = true;
                    m_making = true;
                    name = newName();
                } else if (!m_drops.isEmpty()) {
                    name = m_drops.takeFirst();
                } else if (!m_spare.isEmpty()) {
                    name = std::exchange(m_spare, QString()); // done: the unused spare goes too
                } else {
                    break;
                }
            }
            try {
                if (make)
                    copyTemplate(m_port, name, use);
                else
                    admin(m_port, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name), use);
            } catch (const DbError &e) {
                qWarning("the test database %s was not %s: %s", qPrintable(name), make ? "made" : "dropped",
                         qPrintable(e.message()));
                if (make)
                    name.clear();
            }
            if (make) {
                const std::lock_guard lock(m_mutex);
                m_spare = name;
                m_making = false;
                m_wantSpare = false;
                m_wake.notify_all();
            }
        }
        closeAdmin(m_port, use);
    }

    int m_port;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QStringList m_drops;
    QString m_spare;
    bool m_wantSpare = false;
    bool m_making = false;
    bool m_done = false;
    std::thread m_thread;
};

// The server this test program uses: the ctest run's, or one of its own.
class Client
{
public:
    Client()
    {
        const QString shared = qEnvironmentVariable("ROTAWEAVE_PG_TEST_SERVER");
        if (shared.isEmpty()) {
            m_own = std::make_unique<Cluster>();
            if (m_own->create() && m_own->makeTemplate())
                m_port = m_own->port();
            m_installed = m_own->installed();
            m_reason = m_own->reason();
            // Stopped while the application object still exists: pg_ctl, run by QProcess, does not
            // run any more once it is gone (at the program's static destruction).
            qAddPostRoutine(&Client::stopOwnServer);
            return;
        }
        const QHash<QString, QString> info = readInfo(shared);
        m_installed = true;
        if (info.contains(QStringLiteral("unavailable"))) {
            m_installed = false;
            m_reason = info.value(QStringLiteral("unavailable"));
        } else if (info.value(QStringLiteral("port")).toInt() == 0) {
            m_reason =
                QStringLiteral("the tests' PostgreSQL server named by ROTAWEAVE_PG_TEST_SERVER (%1) is not "
                               "running: the pg_server_start test starts it")
                    .arg(shared);
        } else {
            m_port = info.value(QStringLiteral("port")).toInt();
        }
    }
    // At the program's end: Qt's list of connections may be gone already, so the admin
    // connection is left to the process's exit; an immediate stop does not wait for it.
    ~Client() { stopOwnServer(); }

    static void stopOwnServer();

    QString reason() const { return m_reason; }
    bool installed() const { return m_installed; }

    DatabaseAddress createDatabase()
    {
        if (m_port == 0)
            throw DbError(m_reason);
        QString name = worker() ? worker()->takeSpare() : QString();
        if (name.isEmpty()) {
            name = Worker::newName();
            copyTemplate(m_port, name, QStringLiteral("admin"));
        }
        return addressOf(m_port, name);
    }

    void dropDatabase(const DatabaseAddress &address)
    {
        if (m_port == 0 || address.port != m_port)
            return;
        if (Worker *w = worker())
            w->drop(address.name);
        else
            admin(m_port, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(address.name));
    }

    // The worker thread, started at first use; none without an application object, as nothing
    // would then wait for it at the end (the application object's end does).
    Worker *worker()
    {
        if (!m_worker && QCoreApplication::instance()) {
            m_worker = std::make_unique<Worker>(m_port);
            qAddPostRoutine(&Client::finishDrops);
        }
        return m_worker.get();
    }

    static void finishDrops();

private:
    std::unique_ptr<Worker> m_worker;
    std::unique_ptr<Cluster> m_own;
    QString m_reason;
    int m_port = 0;
    bool m_installed = false;
};

Client &client()
{
    static Client instance;
    return instance;
}

void Client::finishDrops()
{
    Client &c = client();
    if (c.m_worker)
        c.m_worker->finish();
    c.m_worker.reset();
}

void Client::stopOwnServer()
{
    Client &c = client();
    finishDrops();
    if (c.m_own) {
        c.m_own->destroy();
        c.m_own.reset();
        c.m_port = 0;
        c.m_reason = QStringLiteral("the PostgreSQL test server was stopped");
    }
}

class OwnServer final : public PgTestServer::PrivateServer
{
public:
    OwnServer()
    {
        if (m_cluster.create() && m_cluster.makeTemplate()) {
            try {
                admin(m_cluster.port(),
                      QStringLiteral("CREATE DATABASE rw_private TEMPLATE %1").arg(templateName));
            } catch (const DbError &e) {
                m_reason = e.message();
            }
        } else {
            m_reason = m_cluster.reason();
        }
    }
    ~OwnServer() override
    {
        closeAdmin(m_cluster.port());
        m_cluster.destroy();
    }

    QString unavailableReason() const override { return m_reason; }
    DatabaseAddress address() const override
    {
        return addressOf(m_cluster.port(), QStringLiteral("rw_private"));
    }
    bool restart() override
    {
        return m_cluster.pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                                QStringLiteral("-l"), m_cluster.folder() + QStringLiteral("/server.log"),
                                QStringLiteral("restart")});
    }
    bool stop() override
    {
        return m_cluster.pgCtl(
            {QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    }
    bool start() override
    {
        // The options given at the first start (port, socket folder) are kept in postmaster.opts,
        // which restart reads; start needs them again.
        return m_cluster.pgCtl({QStringLiteral("-o"),
                                QStringLiteral("-p %1 -k %2").arg(m_cluster.port()).arg(m_cluster.folder()),
                                QStringLiteral("-w"), QStringLiteral("-l"),
                                m_cluster.folder() + QStringLiteral("/server.log"), QStringLiteral("start")});
    }

private:
    Cluster m_cluster;
    QString m_reason;
};

} // namespace

namespace PgTestServer {

QString unavailableReason()
{
    return client().reason();
}

bool installed()
{
    return client().installed();
}

DatabaseAddress createDatabase()
{
    return client().createDatabase();
}

void dropDatabase(const DatabaseAddress &address)
{
    client().dropDatabase(address);
}

std::unique_ptr<PrivateServer> startPrivate()
{
    return std::make_unique<OwnServer>();
}

int startShared(const QString &dir)
{
    QTextStream out(stdout);
    // A server left by an interrupted run is stopped first.
    if (readInfo(dir).value(QStringLiteral("port")).toInt() != 0)
        stopShared(dir);
    if (!QDir().mkpath(dir)) {
        out << "cannot make " << dir << Qt::endl;
        return 1;
    }
    QFile info(QDir(dir).filePath(infoName));
    Cluster cluster;
    const bool running = cluster.create() && cluster.makeTemplate();
    closeAdmin(cluster.port());
    if (!running && cluster.installed()) {
        out << cluster.reason() << Qt::endl;
        cluster.destroy();
        return 1;
    }
    if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        out << "cannot write " << info.fileName() << Qt::endl;
        cluster.destroy();
        return 1;
    }
    if (!running) {
        // Not installed: the PostgreSQL rows of the tests are skipped with this reason.
        info.write(QStringLiteral("unavailable=%1\n").arg(cluster.reason()).toUtf8());
        out << "skipped: " << cluster.reason() << Qt::endl;
        return 0;
    }
    info.write(cluster.info().toUtf8());
    out << "PostgreSQL test server on " << host << ':' << cluster.port() << " in " << cluster.folder()
        << Qt::endl;
    return 0;
}

int stopShared(const QString &dir)
{
    const QHash<QString, QString> info = readInfo(dir);
    if (info.value(QStringLiteral("port")).toInt() != 0) {
        Cluster cluster = Cluster::fromInfo(info);
        cluster.destroy();
    }
    QDir(dir).removeRecursively();
    return 0;
}

} // namespace PgTestServer
