#pragma once

#include "data/DatabaseAddress.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The command line: which database to open, and the tasks run without a window
// (creating the first Admin, resetting a password, a backup).
struct StartupOptions
{
    // --database: a file, or postgresql://user@host:port/dbname; empty: the database the user
    // chose last on the login screen, else the default file.
    QString databasePath;
    QString initAdminName; // set by --init-admin NAME
    bool initAdmin = false;
    QString resetPasswordName; // set by --reset-password NAME
    bool resetPassword = false;
    QString backupPath; // set by --backup FILE
    // --sample-centre [--employees N] [--seed N] [--today DATE]: fill a new database with a
    // sample centre and exit.
    bool sampleCentre = false;
    int sampleEmployees = 500;
    quint32 sampleSeed = 1;
    QDate sampleToday; // invalid: the real date
    QString error; // a usage error to print
    // --help and --version: print this text and exit.
    QString textToPrint;

    static StartupOptions parse(const QStringList &arguments);
    // rotaweave.db in the program's folder when that folder is writable, else in the
    // user's data folder.
    static QString defaultDatabasePath();
    // The database chosen last on the login screen (the user's settings), empty when none.
    static QString rememberedDatabase();
    static void rememberDatabase(const QString &address);
    // Only the program's own default place is made when its folder is missing.
    bool createsFolder() const { return databasePath.isEmpty() && rememberedDatabase().isEmpty(); }
    QString effectiveDatabasePath() const
    {
        if (!databasePath.isEmpty())
            return databasePath;
        const QString remembered = rememberedDatabase();
        return remembered.isEmpty() ? defaultDatabasePath() : remembered;
    }
    // The database to open; error is set when the text given cannot be read as one.
    DatabaseAddress effectiveDatabase(QString *error = nullptr) const
    {
        return DatabaseAddress::parse(effectiveDatabasePath(), error);
    }
};

class Database;
class DbError;
class Prompter;

// A database another workstation holds longer than the busy timeout: the question asked and
// its buttons (Retry is 0).
QString busyQuestion(const DbError &error);
const QStringList &retryButtons();

// Opens the database the options name: the default place's folder is made when missing, a
// folder named on the command line must exist. While another workstation holds the database
// the user is asked to retry; throws DbError when it cannot be opened (or he cancels).
std::unique_ptr<Database> openDatabase(const StartupOptions &options, Prompter &prompter);
// The same for an address chosen on the login screen (a file's folder must exist).
std::unique_ptr<Database> openDatabase(const DatabaseAddress &address, bool createFolder, Prompter &prompter);
