/*
 * Checks where GridExport::exportToSpreadsheet saves workbooks: in a folder under the user's cache
 * directory that only its owner may open. It also checks that a second system user can export into
 * their own folder, and that exports more than a week old are removed. initTestCase points
 * XDG_CACHE_HOME at a temporary folder. main doubles as a helper: when ROTAWEAVE_EXPORT_ONCE is
 * set, it makes one export, prints the path or the error, and exits with 0 or 1.
 * secondUserExportsToo runs this same program in that helper mode, as the new user, through
 * runuser.
 */
#include "common/Platform.h"
#include "export/GridExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest/QTest>
#include <unistd.h>

namespace {

// Reports success without opening anything, so no export starts a viewer.
class NoOpener final : public Opener
{
public:
    bool open(const QString &) override { return true; }
};

// One export as any user of the machine makes it; prints the workbook's path. Run by the test
// below as a second user.
ExportResult exportOnce()
{
    ExportRequest request;
    request.title = QStringLiteral("Employee's Report");
    Table table;
    // Two columns, 600 and 1500 wide, and one data row.
    table.setColumns({QStringLiteral("ID"), QStringLiteral("Name")}, {600, 1500});
    table.setRowTexts(table.appendRow(), {QStringLiteral("1"), QStringLiteral("Ann Lee")});
    request.table = table;
    NoOpener opener;
    return GridExport::exportToSpreadsheet(request, QStringLiteral("Quorrin"), opener);
}

// The folder checked in secondUserExportsToo ends in .cache/Quorrin/Rotaweave/exports, so the test
// run and the helper mode must both set these same names before exporting.
void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rotaweave"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorrin"));
}

} // namespace

class TestExportFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderIsTheUsersOwn();
    void secondUserExportsToo();
    void weekOldExportsAreCleared();

private:
    QTemporaryDir m_cache;
};

void TestExportFolder::initTestCase()
{
    nameTheProgram();
    // Keeps this process's exports out of the real cache folder, and gives folderIsTheUsersOwn a
    // known prefix to compare against.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestExportFolder::folderIsTheUsersOwn()
{
    const ExportResult result = exportOnce();
    QVERIFY2(result.written, qPrintable(result.error));
    const QString folder = GridExport::exportFolder();
    QVERIFY(folder.startsWith(m_cache.path()));
    QCOMPARE(QFileInfo(result.path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    // Qt's User bits describe the user running the test, so they are masked off. What remains must
    // be exactly the owner's read, write and execute, with nothing granted to group or others.
    QCOMPARE(QFileInfo(folder).permissions()
                 & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestExportFolder::secondUserExportsToo()
{
    // A second person on the same machine, after the first exported: a system user made for the
    // test (root ignores file modes, so the first user here is root and the second is not).
    if (::geteuid() != 0)
        QSKIP("needs root to make a second user");
    // Root exports first, into this process's temporary cache, before the second user exports.
    QVERIFY(exportOnce().written);
    const QString user = QStringLiteral("rw-export-%1").arg(::getpid());
    QTemporaryDir home;
    QProcess useradd;
    useradd.start(QStringLiteral("useradd"),
                  {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                   QStringLiteral("--home-dir"), home.path(), QStringLiteral("--shell"),
                   QStringLiteral("/usr/sbin/nologin"), user});
    // If the user cannot be created within 30 seconds, the case is skipped rather than failed.
    if (!useradd.waitForFinished(30000) || useradd.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("useradd failed: ")
                         + QString::fromLocal8Bit(useradd.readAllStandardError())));
    // Removes the user on every way out of the test from here on, including a failed check.
    const auto removeUser = qScopeGuard([&user] { QProcess::execute(QStringLiteral("userdel"), {user}); });
    // The new user needs to own the home folder so that the export can create .cache inside it.
    QProcess::execute(QStringLiteral("chown"), {user, home.path()});

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without XDG_CACHE_HOME, the child process falls back to the .cache folder under the HOME set
    // next, which is the path the last check expects.
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("ROTAWEAVE_EXPORT_ONCE"), QStringLiteral("1"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral("runuser"),
                 {QStringLiteral("-u"), user, QStringLiteral("--"), QCoreApplication::applicationFilePath()});
    QVERIFY(second.waitForFinished(60000));
    const QString said =
        QString::fromUtf8(second.readAllStandardOutput() + second.readAllStandardError()).trimmed();
    // An exit code of 126, or a "Permission denied" message, means the new user could not run this
    // program at all, so the case is skipped.
    if (second.exitCode() == 126 || said.contains(QStringLiteral("Permission denied")))
        QSKIP("this test program's folder is closed to other users");
    QVERIFY2(second.exitCode() == 0, qPrintable(said));
    QVERIFY2(said.startsWith(QDir(home.path()).filePath(QStringLiteral(".cache/Quorrin/Rotaweave/exports/"))),
             qPrintable(said));
}

void TestExportFolder::weekOldExportsAreCleared()
{
    const ExportResult old = exportOnce();
    const ExportResult recent = exportOnce();
    QVERIFY(old.written && recent.written);
    const QDateTime now = QDateTime::currentDateTime();
    QFile f(old.path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Eight days old is past the week limit, while the second export keeps its current time.
    QVERIFY(f.setFileTime(now.addDays(-8), QFileDevice::FileModificationTime));
    f.close();
    // clearOldExports measures ages from the time passed in and returns how many files it removed;
    // at least the backdated file must be among them.
    QVERIFY(GridExport::clearOldExports(now) >= 1);
    QVERIFY(!QFileInfo::exists(old.path));
    QVERIFY(QFileInfo::exists(recent.path));
}

int main(int argc, char **argv)
{
    // Helper mode: one export, then its path or error on standard output, so the parent test can
    // read where the file went.
    if (qEnvironmentVariableIsSet("ROTAWEAVE_EXPORT_ONCE")) {
        QCoreApplication app(argc, argv);
        nameTheProgram();
        const ExportResult result = exportOnce();
        QTextStream(stdout) << (result.written ? result.path : result.error) << '\n';
        return result.written ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    TestExportFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportfolder.moc"
