#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The command line: which database file to open and whether to create the first Admin
// without a window.
struct StartupOptions
{
    QString databasePath; // empty: the default location
    QString initAdminName; // set by --init-admin NAME
    bool initAdmin = false;
    QString error; // a usage error to print

    static StartupOptions parse(const QStringList &arguments);
    // rotaweave.db in the program's folder when that folder is writable, else in the
    // user's data folder.
    static QString defaultDatabasePath();
    QString effectiveDatabasePath() const
    {
        return databasePath.isEmpty() ? defaultDatabasePath() : databasePath;
    }
};
