#include "common/ExitCode.h"
#include "data/Database.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Run = ProgramRun;

// Files in a folder, hidden ones too (a half-written backup would be one).
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestBackup : public BothEnginesTest
{
    Q_OBJECT

private slots:

    void backupIsNamedOnlyWhenComplete();
    void interruptedBackupLeavesNoFile();
    void readerWhoCannotWriteMayBackUp();
};

void TestBackup::backupIsNamedOnlyWhenComplete()
{
    TestDb db;
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Montreal")}});
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("centre copy.db"));
    const Run run =
        runProgram({QStringLiteral("--database"), db.address().toString(), QStringLiteral("--backup"), copy});
    QVERIFY2(run.code == exitStatus(ExitCode::Success), qPrintable(run.err));
    QCOMPARE(filesIn(dir.path()), QStringList {QFileInfo(copy).fileName()});
    QVERIFY(QFileInfo(copy).size() > 0);
    // A second backup to the same name is refused and leaves the first as it was.
    const qint64 size = QFileInfo(copy).size();
    const Run again =
        runProgram({QStringLiteral("--database"), db.address().toString(), QStringLiteral("--backup"), copy});
    QCOMPARE(again.code, exitStatus(ExitCode::Failed));
    QVERIFY2(again.err.contains(QStringLiteral("exists already")), qPrintable(again.err));
    QCOMPARE(QFileInfo(copy).size(), size);
    QCOMPARE(filesIn(dir.path()).size(), 1);
}

void TestBackup::interruptedBackupLeavesNoFile()
{
    TestDb db;
    // Enough rows that the copy is far larger than the writer below may write.
    Transaction tx(*db);
    for (int i = 0; i < 3000; ++i)
        db->insert(QStringLiteral("tblcity"),
                   {{QStringLiteral("ci_city"), QStringLiteral("City number %1 of a long list").arg(i)}});
    tx.commit();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    // The copy stops half-way: the writing process may not make a file larger than 16 KB.
    const Run run = runProgram(
        {QStringLiteral("--database"), db.address().toString(), QStringLiteral("--backup"), copy}, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit {16 * 1024, 16 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    QCOMPARE(run.code, exitStatus(ExitCode::Failed));
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(filesIn(dir.path()), QStringList());
    // So the retry does not meet a file of the failed one.
    const Run retry =
        runProgram({QStringLiteral("--database"), db.address().toString(), QStringLiteral("--backup"), copy});
    QVERIFY2(retry.code == exitStatus(ExitCode::Success), qPrintable(retry.err));
}

void TestBackup::readerWhoCannotWriteMayBackUp()
{
    // File modes are what this is about, so it is a SQLite case; root ignores them, so the
    // program runs as another user.
    if (testingOnPostgres())
        QSKIP("file modes concern the SQLite file");
    if (::geteuid() != 0)
        QSKIP("needs root to run the program as another user");
    const auto asNobody = [](const QStringList &arguments) {
        QProcess check;
        check.start(QStringLiteral("runuser"),
                    QStringList {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                 QStringLiteral(ROTAWEAVE_EXECUTABLE)}
                        + arguments);
        check.waitForFinished(60000);
        return Run {check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1,
                    QString::fromUtf8(check.readAllStandardOutput()),
                    QString::fromUtf8(check.readAllStandardError())};
    };
    if (asNobody({QStringLiteral("--version")}).code != 0)
        QSKIP("the program cannot be run as the user nobody here (its folder is closed to other users)");

    QTemporaryDir centre;
    QTemporaryDir backups;
    QFile::setPermissions(backups.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString path = centre.filePath(QStringLiteral("centre.db"));
    {
        auto db = Database::openSqlite(path);
        db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Montreal")}});
    }
    // The file may be read by everyone, written only by its owner.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const auto openFolder = [&centre](bool writable) {
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (writable)
            p |= QFileDevice::WriteOther;
        QFile::setPermissions(centre.path(), p);
    };

    // A shared folder the reader may write in: the backup works and the file is not changed.
    openFolder(true);
    const QByteArray before = [&path] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString first = backups.filePath(QStringLiteral("first.db"));
    const Run shared = asNobody({QStringLiteral("--database"), path, QStringLiteral("--backup"), first});
    QVERIFY2(shared.code == 0, qPrintable(shared.err));
    QVERIFY(QFileInfo::exists(first));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QCOMPARE(Database::openSqlite(first)->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 1);

    // A folder closed to him, without the WAL's shared-memory file: told plainly, exit 1, no file.
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-wal"));
    openFolder(false);
    const QString second = backups.filePath(QStringLiteral("second.db"));
    const Run closed = asNobody({QStringLiteral("--database"), path, QStringLiteral("--backup"), second});
    openFolder(true);
    QCOMPARE(closed.code, exitStatus(ExitCode::Failed));
    QVERIFY2(closed.err.contains(QStringLiteral("WAL mode")), qPrintable(closed.err));
    QVERIFY(!QFileInfo::exists(second));
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
