#include "shell/StartupOptions.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Rotaweave, shift scheduling for call centres"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("The database to open: a file, or a shared PostgreSQL database as "
                       "postgresql://user@host:port/dbname (the password from "
                       "~/.pgpass or PGPASSFILE)."),
        QStringLiteral("PATH"));
    const QCommandLineOption initAdmin(
        QStringLiteral("init-admin"),
        QStringLiteral(
            "Create the first Admin user NAME in an empty database, reading the password from standard "
            "input, and exit."),
        QStringLiteral("NAME"));
    const QCommandLineOption resetPassword(
        QStringLiteral("reset-password"),
        QStringLiteral(
            "Set a new password for the user NAME, reading it twice from standard input, and exit."),
        QStringLiteral("NAME"));
    const QCommandLineOption backup(
        QStringLiteral("backup"),
        QStringLiteral(
            "Write a consistent copy of the database to FILE (a new file) while others work, and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption sampleCentre(
        QStringLiteral("sample-centre"),
        QStringLiteral("Fill a new database with a sample call centre to try the program on, and exit."));
    const QCommandLineOption sampleEmployees(QStringLiteral("employees"),
                                             QStringLiteral("Employees of the sample centre (default 500)."),
                                             QStringLiteral("N"));
    const QCommandLineOption sampleSeed(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the sample centre (default 1)."),
                                        QStringLiteral("N"));
    const QCommandLineOption sampleToday(
        QStringLiteral("today"), QStringLiteral("The date the sample centre is made around (YYYY-MM-DD)."),
        QStringLiteral("DATE"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(database);
    parser.addOption(initAdmin);
    parser.addOption(resetPassword);
    parser.addOption(backup);
    parser.addOptions({sampleCentre, sampleEmployees, sampleSeed, sampleToday});
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(help)) {
        options.textToPrint = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.textToPrint =
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return options;
    }
    options.databasePath = parser.value(database);
    options.initAdmin = parser.isSet(initAdmin);
    options.initAdminName = parser.value(initAdmin);
    options.resetPassword = parser.isSet(resetPassword);
    options.resetPasswordName = parser.value(resetPassword);
    options.backupPath = parser.value(backup);
    options.sampleCentre = parser.isSet(sampleCentre);
    bool ok = true;
    if (parser.isSet(sampleEmployees)) {
        options.sampleEmployees = parser.value(sampleEmployees).toInt(&ok);
        if (!ok || options.sampleEmployees < 1 || options.sampleEmployees > 100000)
            options.error = QStringLiteral("--employees needs a number from 1 to 100000.");
    }
    if (parser.isSet(sampleSeed)) {
        options.sampleSeed = parser.value(sampleSeed).toUInt(&ok);
        if (!ok)
            options.error = QStringLiteral("--seed needs a whole number.");
    }
    if (parser.isSet(sampleToday)) {
        options.sampleToday = QDate::fromString(parser.value(sampleToday), Qt::ISODate);
        if (!options.sampleToday.isValid())
            options.error = QStringLiteral("--today needs a date written YYYY-MM-DD.");
    }
    return options;
}

QString StartupOptions::defaultDatabasePath()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QTemporaryFile probe(appDir + QStringLiteral("/.rotaweave-write-test-XXXXXX"));
    if (!appDir.isEmpty() && probe.open())
        return QDir(appDir).filePath(QStringLiteral("rotaweave.db"));
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dataDir).filePath(QStringLiteral("rotaweave.db"));
}

namespace {
const QString databaseKey = QStringLiteral("database/address");
}

QString StartupOptions::rememberedDatabase()
{
    return QSettings().value(databaseKey).toString();
}

void StartupOptions::rememberDatabase(const QString &address)
{
    QSettings settings;
    settings.setValue(databaseKey, address);
}

QString busyQuestion(const DbError &error)
{
    return QStringLiteral("Another workstation is holding the database. Try again?\n") + error.message();
}

const QStringList &retryButtons()
{
    static const QStringList buttons = {QStringLiteral("&Retry"), QStringLiteral("&Cancel")};
    return buttons;
}

std::unique_ptr<Database> openDatabase(const DatabaseAddress &address, bool createFolder, Prompter &prompter)
{
    for (;;) {
        try {
            return Database::open(address, createFolder);
        } catch (const DbError &e) {
            if (!e.isBusy() || prompter.choose(busyQuestion(e), retryButtons(), PromptIcon::Exclamation) != 0)
                throw;
        }
    }
}

std::unique_ptr<Database> openDatabase(const StartupOptions &options, Prompter &prompter)
{
    QString error;
    const DatabaseAddress address = options.effectiveDatabase(&error);
    if (!error.isEmpty())
        throw DbError(error);
    return openDatabase(address, options.createsFolder(), prompter);
}
