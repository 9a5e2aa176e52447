#include "common/ExitCode.h"
#include "data/Database.h"
#include "shell/StartupOptions.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

namespace {

using Run = ProgramRun;

QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *a : list)
        out << QString::fromUtf8(a);
    return out;
}

} // namespace

// The options themselves: this program opens no database of its own but the default SQLite file
// of a new user and the missing-driver case, so it runs once, not once per engine (a PostgreSQL
// address given to --init-admin, --reset-password and --sample-centre is tested in tst_login and
// tst_samplecentre).
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void mistakesAreUsageErrors_data();
    void mistakesAreUsageErrors();
    void qtWindowOptionsAreLeftForTheWindow();
    void helpAndVersionPrintWithoutADisplay_data();
    void helpAndVersionPrintWithoutADisplay();
    void defaultDatabaseIsInTheUsersDataFolder();
    void missingDriverNamesItsPackage();
};

void TestCommandLine::mistakesAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << args({"--bogus"}) << QStringLiteral("Unknown option 'bogus'");
    QTest::newRow("database without a value") << args({"--database"}) << QStringLiteral("Missing value");
    QTest::newRow("empty database") << args({"--database", "", "--init-admin", "chief"})
                                    << QStringLiteral("--database needs a value");
    QTest::newRow("empty database, window")
        << args({"--database="}) << QStringLiteral("--database needs a value");
    QTest::newRow("empty backup") << args({"--backup", ""}) << QStringLiteral("--backup needs a value");
    QTest::newRow("blank admin name")
        << args({"--init-admin", "  "}) << QStringLiteral("--init-admin needs a value");
    QTest::newRow("two tasks") << args({"--init-admin", "chief", "--backup", "copy.db"})
                               << QStringLiteral("--init-admin and --backup cannot run together");
    QTest::newRow("sample option alone")
        << args({"--employees", "50"}) << QStringLiteral("--employees only goes with --sample-centre");
    QTest::newRow("bad employees") << args({"--sample-centre", "--employees", "lots"})
                                   << QStringLiteral("--employees needs a number");
    QTest::newRow("stray argument") << args({"centre.db"})
                                    << QStringLiteral("Unexpected argument 'centre.db'");
    QTest::newRow("password in address")
        << args({"--database", "postgresql://u:secret@host/db", "--backup", "x.db"})
        << QStringLiteral("must not carry a password");
    QTest::newRow("password parameter") << args({"--database=postgresql://u@host/db?password=secret"})
                                        << QStringLiteral("must not carry a password");
    // Before anything else: the other mistake is not even looked at, and nothing shows the password.
    QTest::newRow("password before all") << args({"--bogus", "--database", "postgres://u:secret@host/db"})
                                         << QStringLiteral("must not carry a password");
}

void TestCommandLine::mistakesAreUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const StartupOptions options =
        StartupOptions::parse(QStringList {QStringLiteral("rotaweave")} + arguments);
    QVERIFY2(options.error.contains(message), qPrintable(options.error));
    QVERIFY(!options.needsWindow());

    // The program itself, without a display: a message and exit 64, never an abort.
    const Run run = runProgram(arguments);
    QCOMPARE(run.code, exitStatus(ExitCode::Usage));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("secret")) && !run.out.contains(QStringLiteral("secret")));
}

void TestCommandLine::qtWindowOptionsAreLeftForTheWindow()
{
    const StartupOptions options = StartupOptions::parse(args(
        {"rotaweave", "-style", "fusion", "--platform=offscreen", "-reverse", "--database", "centre.db"}));
    QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
    QVERIFY(options.needsWindow());
    QCOMPARE(options.databasePath, QStringLiteral("centre.db"));
    QVERIFY(!StartupOptions::parse(args({"rotaweave", "-style"})).error.isEmpty());
}

void TestCommandLine::helpAndVersionPrintWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("help") << args({"--help"}) << args({"--database <PATH>", "--backup <FILE>", "--help-all"});
    QTest::newRow("h") << args({"-h"}) << args({"--sample-centre"});
    QTest::newRow("help-all") << args({"--help-all"}) << args({"--init-admin <NAME>", "-platform", "-style"});
    QTest::newRow("version") << args({"--version"}) << args({"Rotaweave " ROTAWEAVE_VERSION});
}

void TestCommandLine::helpAndVersionPrintWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    const Run run = runProgram(arguments);
    QCOMPARE(run.code, exitStatus(ExitCode::Success));
    for (const QString &text : printed)
        QVERIFY2(run.out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + run.out));
    QVERIFY(run.err.isEmpty());
}

void TestCommandLine::defaultDatabaseIsInTheUsersDataFolder()
{
    // A user of the installed program: his own data and settings folders, nothing remembered.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QFileInfo besideProgram(
        QFileInfo(QStringLiteral(ROTAWEAVE_EXECUTABLE)).dir().filePath(QStringLiteral("rotaweave.db")));
    const bool existedBeside = besideProgram.exists();
    const Run run = runProgram({QStringLiteral("--init-admin"), QStringLiteral("chief")}, {}, env,
                               "topsecret\ntopsecret\n");
    QVERIFY2(run.code == exitStatus(ExitCode::Success), qPrintable(run.err));
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("data/Quorrin/Rotaweave/rotaweave.db"))));
    QCOMPARE(QFileInfo::exists(besideProgram.filePath()), existedBeside);
}

void TestCommandLine::missingDriverNamesItsPackage()
{
    // Qt finds its database drivers as plug-ins; without them (the driver's package not installed)
    // the message names the package. No database was opened in this test program before.
    const QStringList paths = QCoreApplication::libraryPaths();
    QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({empty.path()});
    QString sqlite, postgres;
    try {
        Database::openSqlite(empty.filePath(QStringLiteral("centre.db")));
    } catch (const DbError &e) {
        sqlite = e.message();
    }
    try {
        Database::openPostgres(DatabaseAddress::parse(QStringLiteral("postgresql://u@localhost/centre")));
    } catch (const DbError &e) {
        postgres = e.message();
    }
    QCoreApplication::setLibraryPaths(paths);
    QVERIFY2(sqlite.contains(QStringLiteral("install the package libqt6sql6-sqlite")), qPrintable(sqlite));
    QVERIFY2(postgres.contains(QStringLiteral("install the package libqt6sql6-psql")), qPrintable(postgres));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
