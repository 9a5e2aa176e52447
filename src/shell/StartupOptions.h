#pragma once

#include "data/DatabaseAddress.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The command line, read once before any window or display is needed: which database to open,
// and the task run without a window (creating the first Admin, resetting a password, a backup, a
// sample centre). Every option is a row of one table; a mistake is a usage error (exit 64) with a
// message, never a window.
struct StartupOptions
{
    // The tasks run without a window; at most one a run.
    enum class Task { None, InitAdmin, ResetPassword, Backup, SampleCentre, Report, Calendar, FillProposal };
    // What is printed instead of running anything.
    enum class Print { Nothing, Help, HelpAll, Version, ReportList };

    // --database: a file, or postgresql://user@host:port/dbname; empty: the database the user
    // chose last on the login screen, else the default file.
    QString databasePath;
    Task task = Task::None;
    Print print = Print::Nothing;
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
    // --report NAME [--from D --to D] [--employee ID …] [--department X] [--call-centre X] --out FILE,
    // and --calendar --employee ID … --from D --to D --out FILE.ics: written without a window.
    QString reportName;
    QDate from, to;
    QStringList employees; // as typed, in order
    QString department;
    QString callCentre;
    QString outPath;
    // --fill-proposal --from D --to D [--out FILE]: the proposal for the open slots of the period
    // as CSV (to standard output without --out), the database left unchanged.
    QString error; // a usage error to print; the run ends with ExitCode::Usage

    // Reads the arguments (the program's name first). Needs no application object, so it runs
    // before the program decides whether it needs a display. Qt's own window options
    // (-platform, -style …) are left for the application to read.
    static StartupOptions parse(const QStringList &arguments);
    // Whether this run opens the login screen: no task, nothing to print, no mistake.
    bool needsWindow() const { return error.isEmpty() && print == Print::Nothing && task == Task::None; }
    // A report printed to PDF paints its pages: it needs Qt's painting, on the offscreen platform
    // (no display), but no window.
    bool paints() const
    {
        return error.isEmpty() && task == Task::Report && outPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    }
    // The text --help, --help-all or --version prints (needs the application object for the
    // program's name and version).
    QString printedText() const;

    // rotaweave.db in the user's data folder (~/.local/share/Quorrin/Rotaweave on Linux).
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
