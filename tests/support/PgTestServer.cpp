#include "PgTestServer.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString user = QStringLiteral("rotaweave");
const QString templateName = QStringLiteral("rw_template");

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

class Server
{
public:
    Server()
    {
        const QString bin = serverBinaries();
        if (bin.isEmpty()) {
            m_reason = QStringLiteral("PostgreSQL is not installed (scripts/install-deps installs it)");
            return;
        }
        m_installed = true;
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder for the PostgreSQL server");
            return;
        }
        // The server refuses to run as root; it runs as postgres, which must own its folder.
        if (geteuid() == 0) {
            const passwd *pw = getpwnam("postgres");
            if (!pw) {
                m_reason = QStringLiteral("running as root and there is no postgres user");
                return;
            }
            if (chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                m_reason = QStringLiteral("the server's folder cannot be given to postgres");
                return;
            }
            m_runAs = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"),
                       QStringLiteral("--")};
        }
        m_pgCtl = bin + QStringLiteral("/pg_ctl");
        const QString data = m_dir.filePath(QStringLiteral("data"));
        QString output;
        if (!run(bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
                  QStringLiteral("-U"), user, QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("-N")},
                 &output)) {
            m_reason = QStringLiteral("initdb failed: ") + output;
            return;
        }
        // A port of its own: tried from one that depends on the process, so parallel tests differ.
        for (int attempt = 0; attempt < 8 && m_port == 0; ++attempt) {
            const int port = 20000 + int((QCoreApplication::applicationPid() * 7 + attempt * 131) % 30000);
            const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                                   "-c synchronous_commit=off -c full_page_writes=off")
                                        .arg(port)
                                        .arg(m_dir.path());
            if (run(m_pgCtl,
                    {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-w"),
                     QStringLiteral("-l"), m_dir.filePath(QStringLiteral("server.log")),
                     QStringLiteral("start")},
                    &output))
                m_port = port;
        }
        if (m_port == 0) {
            m_reason = QStringLiteral("the PostgreSQL server did not start: ") + output;
            return;
        }
        m_data = data;
        try {
            admin(QStringLiteral("CREATE DATABASE %1").arg(templateName));
            // The schema is made once; every test's database is a copy of it.
            Database::openPostgres(address(templateName));
        } catch (const DbError &e) {
            m_reason = e.message();
        }
    }

    ~Server()
    {
        if (!m_data.isEmpty())
            run(m_pgCtl,
                {QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("immediate"),
                 QStringLiteral("stop")});
    }

    QString reason() const { return m_reason; }
    bool installed() const { return m_installed; }

    DatabaseAddress createDatabase()
    {
        const QString name = QStringLiteral("rw_test_%1").arg(++m_count);
        admin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName));
        return address(name);
    }

private:
    DatabaseAddress address(const QString &name) const
    {
        DatabaseAddress a;
        a.kind = DatabaseAddress::Kind::Postgres;
        a.host = QStringLiteral("127.0.0.1");
        a.port = m_port;
        a.user = user;
        a.name = name;
        return a;
    }

    // Statements that are not for the application's connection (databases made and dropped).
    void admin(const QString &sql)
    {
        const QString connection = QStringLiteral("pg-test-admin");
        {
            QSqlDatabase c = QSqlDatabase::contains(connection)
                ? QSqlDatabase::database(connection)
                : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            if (!c.isOpen()) {
                c.setHostName(QStringLiteral("127.0.0.1"));
                c.setPort(m_port);
                c.setUserName(user);
                c.setDatabaseName(QStringLiteral("postgres"));
                if (!c.open())
                    throw DbError(c.lastError().text());
            }
            QSqlQuery q(c);
            if (!q.exec(sql))
                throw DbError(q.lastError().text());
        }
    }

    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (m_runAs.isEmpty())
            p.start(program, arguments);
        else
            p.start(m_runAs.first(), m_runAs.mid(1) + QStringList {program} + arguments);
        const bool finished = p.waitForFinished(120000);
        if (output)
            *output = QString::fromLocal8Bit(p.readAll());
        return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir {QDir::tempPath() + QStringLiteral("/rotaweave-pg-XXXXXX")};
    QStringList m_runAs;
    QString m_pgCtl;
    QString m_data;
    QString m_reason;
    int m_port = 0;
    int m_count = 0;
    bool m_installed = false;
};

Server &server()
{
    static Server instance;
    return instance;
}

} // namespace

namespace PgTestServer {

QString unavailableReason()
{
    return server().reason();
}

bool installed()
{
    return server().installed();
}

DatabaseAddress createDatabase()
{
    return server().createDatabase();
}

} // namespace PgTestServer
