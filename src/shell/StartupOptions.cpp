#include "shell/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Rotaweave, shift scheduling for call centres"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("The database file to open."), QStringLiteral("PATH"));
    const QCommandLineOption initAdmin(
        QStringLiteral("init-admin"),
        QStringLiteral(
            "Create the first Admin user NAME in an empty database, reading the password from standard "
            "input, and exit."),
        QStringLiteral("NAME"));
    parser.addOption(database);
    parser.addOption(initAdmin);
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.databasePath = parser.value(database);
    options.initAdmin = parser.isSet(initAdmin);
    options.initAdminName = parser.value(initAdmin);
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
