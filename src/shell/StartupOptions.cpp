/*
 * Turns the program's arguments into a StartupOptions value and opens the database it names.
 * Parsing refuses any argument carrying a password, drops Qt's window options (with their separate
 * values) by the Qt table, then hands the rest to a QCommandLineParser built from the option
 * table. Help, version and report-list requests are answered first; then the code checks that at
 * most one task is given, that task-bound options come with their task, and that every value
 * reads. The default and remembered database addresses come from the user's data folder and
 * QSettings. openDatabase retries while another workstation holds the database, as long as the
 * user chooses Retry.
 */
#include "shell/StartupOptions.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Looks the text up under the StartupOptions context, the one the tables mark their descriptions
// with through QT_TRANSLATE_NOOP, so the untranslated text stored in a row is translated only when
// it is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("StartupOptions", text);
}

// One row per option of the program. A task option starts a run without a window; an option
// that belongs to a task is refused without it. Adding an option is adding a row.
struct OptionRow
{
    // The option's name without dashes; Parser::option finds its QCommandLineOption by it, and
    // dashed turns it into the spelling used in messages.
    const char *name;
    const char *valueName; // nullptr: a switch
    const char *description;
    StartupOptions::Task task = StartupOptions::Task::None; // the task this option starts
    QList<StartupOptions::Task> belongsTo = {}; // the tasks it modifies
};

using Task = StartupOptions::Task;

// Built once, on the first call, and kept for the run. The table's order is the order in which
// parse checks the options, so it decides which refusal a run with several mistakes gets and in
// what order tasks are named in messages.
const QList<OptionRow> &optionRows()
{
    static const QList<OptionRow> rows = {
        {"database", "PATH",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "The database to open: a file, or a shared PostgreSQL database as "
                           "postgresql://user@host:port/dbname (the password from ~/.pgpass or PGPASSFILE, "
                           "never in the address).")},
        {"init-admin", "NAME",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Create the first Admin user NAME in an empty database, reading the password "
                           "twice from standard input, and exit."),
         Task::InitAdmin},
        {"reset-password", "NAME",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Set a new password for the user NAME, reading it twice from standard input, "
                           "and exit."),
         Task::ResetPassword},
        {"backup", "FILE",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Write a consistent copy of the database to FILE (a new file) while others "
                           "work, and exit. Only reading the database is needed."),
         Task::Backup},
        {"sample-centre", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Fill a new database with a sample call centre to try the program on, and exit."),
         Task::SampleCentre},
        {"employees", "N",
         QT_TRANSLATE_NOOP("StartupOptions", "Employees of the sample centre (default 500)."), Task::None,
         {Task::SampleCentre}},
        {"seed", "N", QT_TRANSLATE_NOOP("StartupOptions", "Seed of the sample centre (default 1)."),
         Task::None, {Task::SampleCentre}},
        {"today", "DATE",
         QT_TRANSLATE_NOOP("StartupOptions", "The date the sample centre is made around (YYYY-MM-DD)."),
         Task::None, {Task::SampleCentre}},
        {"fill-proposal", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Propose who fills the open slots of a period (--from, --to), writing the proposal "
                           "and the unfilled slots with their reasons as CSV without changing the database, "
                           "and exit."),
         Task::FillProposal},
        {"report", "NAME",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Write the report NAME to the file --out names (.xlsx, .csv or .pdf) as its screen "
                           "would show it, and exit. --list-reports names the reports and their criteria."),
         Task::Report},
        {"list-reports", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions", "Name the reports --report writes, with the criteria each takes, and exit.")},
        {"calendar", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions",
                           "Write the held shifts of the employees --employee names between --from and --to "
                           "as an iCalendar file (--out FILE.ics), cancelling those gone since an earlier "
                           "export, and exit."),
         Task::Calendar},
        {"from", "DATE", QT_TRANSLATE_NOOP("StartupOptions", "The first day of the period (YYYY-MM-DD)."),
         Task::None, {Task::Report, Task::Calendar, Task::FillProposal}},
        {"to", "DATE", QT_TRANSLATE_NOOP("StartupOptions", "The last day of the period (YYYY-MM-DD)."), Task::None,
         {Task::Report, Task::Calendar, Task::FillProposal}},
        {"employee", "ID",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "An employee by id; for a report, a second one gives the range of ids between them."),
         Task::None, {Task::Report, Task::Calendar}},
        {"department", "X", QT_TRANSLATE_NOOP("StartupOptions", "A department, by name or id."), Task::None,
         {Task::Report}},
        {"call-centre", "X", QT_TRANSLATE_NOOP("StartupOptions", "A call centre, by name or id."), Task::None,
         {Task::Report}},
        {"out", "FILE",
         QT_TRANSLATE_NOOP("StartupOptions",
                           "The file a report, calendar or fill proposal is written to (a proposal without it "
                           "goes to standard output)."),
         Task::None, {Task::Report, Task::Calendar, Task::FillProposal}},
    };
    return rows;
}

// Qt's own options, which the application object reads when the program opens its window. They
// are set aside before the program's options are read, and listed by --help-all.
struct QtOptionRow
{
    const char *name;
    const char *valueName; // nullptr: a switch
    const char *description;
};

// Built once on the first call, like optionRows; qtOption searches it and qtOptionsHelp prints it
// in this order.
const QList<QtOptionRow> &qtOptionRows()
{
    static const QList<QtOptionRow> rows = {
        {"platform", "NAME[:OPTIONS]",
         QT_TRANSLATE_NOOP("StartupOptions", "The window system plug-in to use.")},
        {"platformpluginpath", "PATH",
         QT_TRANSLATE_NOOP("StartupOptions", "Where to look for window system plug-ins.")},
        {"platformtheme", "NAME", QT_TRANSLATE_NOOP("StartupOptions", "The desktop theme to follow.")},
        {"plugin", "NAME", QT_TRANSLATE_NOOP("StartupOptions", "An extra input plug-in to load.")},
        {"qwindowgeometry", "GEOMETRY",
         QT_TRANSLATE_NOOP("StartupOptions", "The size and place of the main window.")},
        {"qwindowicon", "FILE", QT_TRANSLATE_NOOP("StartupOptions", "The icon of the main window.")},
        {"qwindowtitle", "TITLE", QT_TRANSLATE_NOOP("StartupOptions", "The title of the main window.")},
        {"session", "ID",
         QT_TRANSLATE_NOOP("StartupOptions", "The desktop session to restore (set by the session manager).")},
        {"display", "NAME", QT_TRANSLATE_NOOP("StartupOptions", "The X display to use.")},
        {"name", "NAME",
         QT_TRANSLATE_NOOP("StartupOptions", "The application name the X window system is told.")},
        {"title", "TITLE", QT_TRANSLATE_NOOP("StartupOptions", "The title the X window system is told.")},
        {"style", "STYLE", QT_TRANSLATE_NOOP("StartupOptions", "The widget style (such as Fusion).")},
        {"stylesheet", "FILE", QT_TRANSLATE_NOOP("StartupOptions", "A style sheet for every window.")},
        {"reverse", nullptr, QT_TRANSLATE_NOOP("StartupOptions", "Lay the windows out right to left.")},
        {"widgetcount", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions", "Print how many widgets were left at exit.")},
        {"nograb", nullptr, QT_TRANSLATE_NOOP("StartupOptions", "Never grab the mouse or keyboard.")},
        {"dograb", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions", "Grab the mouse and keyboard even under a debugger.")},
        {"sync", nullptr,
         QT_TRANSLATE_NOOP("StartupOptions", "Talk to the X server synchronously (debugging).")},
    };
    return rows;
}

// The row of Qt's options an argument names (-style, --style or -style=fusion), or nullptr.
const QtOptionRow *qtOption(const QString &argument, bool *valueAttached)
{
    // A value such as fusion after -style is not an option, so it is never matched here.
    if (!argument.startsWith(u'-'))
        return nullptr;
    // One or two leading dashes are accepted: --style=fusion and -style=fusion both leave
    // style=fusion.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueAttached = name.contains(u'=');
    // Keeps the text before the first '=', so style=fusion becomes style; valueAttached tells the
    // caller that the value needs no argument of its own.
    name = name.section(u'=', 0, 0);
    for (const QtOptionRow &row : qtOptionRows()) {
        // Names match whole, so -stylesheet finds the stylesheet row and never the style row.
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// Spells an option as it is typed, e.g. init-admin becomes --init-admin, for messages.
QString dashed(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

// A QCommandLineParser holding the help and version options plus one option per table row; options
// keeps them in table order for lookup by name. parse and printedText each build their own.
struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QList<QCommandLineOption> options;

    // parser is declared before help and version, so it already exists when their initialisers
    // call it.
    Parser()
        : help(parser.addHelpOption())
        , version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QCoreApplication::translate("StartupOptions", "Rotaweave, shift scheduling for call centres"));
        for (const OptionRow &row : optionRows()) {
            QCommandLineOption option(QLatin1String(row.name), translated(row.description));
            // A row without a value name stays a switch; otherwise the option takes a value, and
            // the help text shows that value's name.
            if (row.valueName)
                option.setValueName(QLatin1String(row.valueName));
            options << option;
            parser.addOption(option);
        }
    }
    // Callers pass only names from the option table: a name that is not found reaches
    // Q_UNREACHABLE.
    const QCommandLineOption &option(const char *name) const
    {
        for (const QCommandLineOption &o : options) {
            if (o.names().constFirst() == QLatin1String(name))
                return o;
        }
        Q_UNREACHABLE();
    }
};

// Each line is two spaces, a dash, the name and its value name, padded to 30 characters: "  -style
// STYLE" (14 characters) gets 16 spaces, then one more space before its description.
QString qtOptionsHelp()
{
    QString text = QCoreApplication::translate("StartupOptions", "\nQt options (read when the program opens its window):\n");
    for (const QtOptionRow &row : qtOptionRows()) {
        QString left = QStringLiteral("  -") + QLatin1String(row.name);
        if (row.valueName)
            left += u' ' + QLatin1String(row.valueName);
        text += left.leftJustified(30) + u' ' + translated(row.description) + u'\n';
    }
    return text;
}

} // namespace

// Each check returns at its first failure with error set; fields filled before that failure stay
// in the returned value, but a non-empty error keeps needsWindow and paints false.
StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions options;
    // Returns a copy of options with the message set, so each refusal is a single return
    // statement.
    const auto refuse = [&options](const QString &message) {
        options.error = message;
        return options;
    };
    // A password never goes on a command line: refused before anything else is read, and not
    // repeated in the message.
    for (const QString &argument : arguments) {
        // Runs over every argument, the program name included, before Qt's options are set aside,
        // so a password is refused even when given as the value of a Qt option.
        if (DatabaseAddress::carriesPassword(argument))
            return refuse(DatabaseAddress::passwordRefusal());
    }
    // Qt's own window options are set aside for the application object.
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool valueAttached = false;
        // The first argument is the program's name and is never taken for a Qt option.
        const QtOptionRow *qt = i > 0 ? qtOption(arguments.at(i), &valueAttached) : nullptr;
        if (!qt) {
            ours << arguments.at(i);
            continue;
        }
        // A Qt option whose value is a separate argument takes the next argument too: prog -style
        // fusion --backup b.db leaves prog --backup b.db for the parser. When the list ends before
        // the value, the run is refused, naming the option found at i - 1.
        if (qt->valueName && !valueAttached && ++i >= arguments.size())
            return refuse(QCoreApplication::translate("StartupOptions", "Missing value after '%1'.").arg(arguments.at(i - 1)));
    }

    Parser p;
    // Unknown options and options missing their values fail here, with Qt's own message.
    if (!p.parser.parse(ours))
        return refuse(p.parser.errorText());
    // --help-all, --help and --version are answered in that order and before the checks below, so
    // a run with one of them prints its text even when the other options would be refused.
    if (p.parser.isSet(QStringLiteral("help-all"))) {
        options.print = Print::HelpAll;
        return options;
    }
    if (p.parser.isSet(p.help)) {
        options.print = Print::Help;
        return options;
    }
    if (p.parser.isSet(p.version)) {
        options.print = Print::Version;
        return options;
    }
    // No positional arguments are defined, so any leftover word is a value typed without its
    // option.
    if (!p.parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("StartupOptions", "Unexpected argument '%1': every value follows its option (see --help).")
                          .arg(p.parser.positionalArguments().constFirst()));

    QStringList tasks;
    for (const OptionRow &row : optionRows()) {
        const QCommandLineOption &option = p.option(row.name);
        if (!p.parser.isSet(option))
            continue;
        // An empty value is a script's unset variable, not a choice: never the default database,
        // never a backup to nowhere.
        if (row.valueName && p.parser.value(option).trimmed().isEmpty())
            return refuse(QCoreApplication::translate("StartupOptions", "%1 needs a value; it was given an empty one.").arg(dashed(row.name)));
        // options.task ends as the last task in table order; that only matters when exactly one
        // was given, which the check below requires.
        if (row.task != Task::None) {
            options.task = row.task;
            tasks << dashed(row.name);
        }
    }
    // --backup x --report y gives "--backup and --report cannot run together; give one of them.",
    // with the tasks in table order.
    if (tasks.size() > 1)
        return refuse(
            QCoreApplication::translate("StartupOptions", "%1 cannot run together; give one of them.")
                .arg(tasks.join(QCoreApplication::translate("StartupOptions", " and "))));
    for (const OptionRow &row : optionRows()) {
        // An option bound to tasks is refused unless the chosen task is among them; with no task,
        // options.task is None, so --seed given alone is refused too.
        if (!row.belongsTo.isEmpty() && !row.belongsTo.contains(options.task) && p.parser.isSet(p.option(row.name))) {
            QStringList owners;
            // The owners are listed in table order: a stray --from gives "--from only goes with
            // --fill-proposal or --report or --calendar."
            for (const OptionRow &o : optionRows()) {
                if (o.task != Task::None && row.belongsTo.contains(o.task))
                    owners << dashed(o.name);
            }
            return refuse(QCoreApplication::translate("StartupOptions", "%1 only goes with %2.").arg(dashed(row.name), owners.join(QCoreApplication::translate("StartupOptions", " or "))));
        }
    }
    // --list-reports belongs to no task, so it passes the checks above and is refused here only
    // when a task is also given; --database may come with it.
    if (p.parser.isSet(p.option("list-reports"))) {
        if (options.task != Task::None)
            return refuse(QCoreApplication::translate("StartupOptions", "--list-reports runs by itself."));
        options.print = Print::ReportList;
        return options;
    }

    // value() returns an empty string for an option that was not given, so these fields stay empty
    // without their options.
    options.databasePath = p.parser.value(p.option("database"));
    options.initAdmin = options.task == Task::InitAdmin;
    options.initAdminName = p.parser.value(p.option("init-admin"));
    options.resetPassword = options.task == Task::ResetPassword;
    options.resetPasswordName = p.parser.value(p.option("reset-password"));
    options.backupPath = p.parser.value(p.option("backup"));
    options.sampleCentre = options.task == Task::SampleCentre;
    // ok is shared by the number checks below; each call sets it before it is read.
    bool ok = true;
    if (p.parser.isSet(p.option("employees"))) {
        options.sampleEmployees = p.parser.value(p.option("employees")).toInt(&ok);
        // Text that is not a whole number fails toInt, and 0 or 100001 falls outside the range;
        // both are refused with the same message.
        if (!ok || options.sampleEmployees < 1 || options.sampleEmployees > 100000)
            return refuse(QCoreApplication::translate("StartupOptions", "--employees needs a number from 1 to 100000."));
    }
    if (p.parser.isSet(p.option("seed"))) {
        // toUInt fails on text and on negative numbers, so a seed that reads fits quint32.
        options.sampleSeed = p.parser.value(p.option("seed")).toUInt(&ok);
        if (!ok)
            return refuse(QCoreApplication::translate("StartupOptions", "--seed needs a whole number."));
    }
    if (p.parser.isSet(p.option("today"))) {
        // Only the ISO form reads; a day past the month's end gives an invalid date and is
        // refused.
        options.sampleToday = QDate::fromString(p.parser.value(p.option("today")), Qt::ISODate);
        if (!options.sampleToday.isValid())
            return refuse(QCoreApplication::translate("StartupOptions", "--today needs a date written YYYY-MM-DD."));
    }
    options.reportName = p.parser.value(p.option("report"));
    // values() keeps every --employee in the order given, so a report can take two of them as a
    // range.
    options.employees = p.parser.values(p.option("employee"));
    options.department = p.parser.value(p.option("department"));
    options.callCentre = p.parser.value(p.option("call-centre"));
    options.outPath = p.parser.value(p.option("out"));
    // from and to are read the same way; the conditional picks the field the date is written to.
    for (const char *name : {"from", "to"}) {
        if (!p.parser.isSet(p.option(name)))
            continue;
        const QDate date = QDate::fromString(p.parser.value(p.option(name)), Qt::ISODate);
        if (!date.isValid())
            return refuse(QCoreApplication::translate("StartupOptions", "%1 needs a date written YYYY-MM-DD.").arg(dashed(name)));
        (qstrcmp(name, "from") == 0 ? options.from : options.to) = date;
    }
    if (options.task == Task::Report || options.task == Task::Calendar) {
        if (options.outPath.isEmpty())
            return refuse(QCoreApplication::translate("StartupOptions", "%1 needs --out FILE.").arg(options.task == Task::Report ? u"--report"_s : u"--calendar"_s));
        // The suffix after the last dot, lower-cased: Week.PDF gives pdf, so the case of the
        // suffix does not matter.
        const QString suffix = QFileInfo(options.outPath).suffix().toLower();
        if (options.task == Task::Report && suffix != u"xlsx"_s && suffix != u"csv"_s && suffix != u"pdf"_s)
            return refuse(QCoreApplication::translate("StartupOptions", "--out must name a .xlsx, .csv or .pdf file."));
        if (options.task == Task::Calendar) {
            if (!options.outPath.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
                return refuse(QCoreApplication::translate("StartupOptions", "--out must name a .ics file."));
            // At least one --employee and both dates are needed; a calendar's dates are not
            // checked for order here.
            if (options.employees.isEmpty() || !options.from.isValid() || !options.to.isValid())
                return refuse(QCoreApplication::translate("StartupOptions", "--calendar needs --employee ID, --from DATE and --to DATE."));
        }
    }
    if (options.task == Task::FillProposal) {
        if (!options.from.isValid() || !options.to.isValid())
            return refuse(QCoreApplication::translate("StartupOptions", "--fill-proposal needs --from DATE and --to DATE."));
        // Both ends count: 34 days between them (a Monday and the Sunday four weeks later) makes
        // five weeks and is accepted, 35 is refused, and so is a --to before --from.
        if (options.to < options.from || options.from.daysTo(options.to) >= 35)
            return refuse(QCoreApplication::translate("StartupOptions", "--to must follow --from within five weeks (35 days)."));
    }
    return options;
}

// A new Parser renders the help text, so it lists the same options parse reads.
QString StartupOptions::printedText() const
{
    switch (print) {
    case Print::Nothing:
        return {};
    case Print::Version:
        // The application's name and version, taken from the application object, on one line.
        return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    case Print::Help:
        return Parser().parser.helpText();
    case Print::HelpAll:
        return Parser().parser.helpText() + qtOptionsHelp();
    case Print::ReportList:
        return {}; // the program's start-up code lists the reports
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString StartupOptions::defaultDatabasePath()
{
    // Always the user's own data folder: never beside the installed program, where no package
    // owns it and another user (or root) would write into the system's folders.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Only the path is built here; whether its folder is made is decided by createsFolder.
    return QDir(dataDir).filePath(QStringLiteral("rotaweave.db"));
}

namespace {
// The one settings key that both rememberedDatabase and rememberDatabase use.
const QString databaseKey = QStringLiteral("database/address");
}

QString StartupOptions::rememberedDatabase()
{
    // A default QSettings uses the organisation and application names set on the application, so
    // it reads the store the login screen writes; the result is empty when the key was never
    // written.
    return QSettings().value(databaseKey).toString();
}

void StartupOptions::rememberDatabase(const QString &address)
{
    QSettings settings;
    settings.setValue(databaseKey, address);
}

// The question on its first line, the database error's own message below it.
QString busyQuestion(const DbError &error)
{
    return QCoreApplication::translate("StartupOptions",
                                       "Another workstation is holding the database. Try again?\n")
        + error.message();
}

// Built and translated once, on the first call; Retry is index 0, the only answer openDatabase
// treats as retrying.
const QStringList &retryButtons()
{
    static const QStringList buttons = {QCoreApplication::translate("StartupOptions", "&Retry"),
                                        QCoreApplication::translate("StartupOptions", "&Cancel")};
    return buttons;
}

// The idle timeout is read from the settings on every call, 30 seconds when none is stored. Only a
// busy error asks the user; any other DbError, and any answer but Retry, goes to the caller
// unchanged.
std::unique_ptr<Database> openDatabase(const DatabaseAddress &address, bool createFolder, Prompter &prompter)
{
    // How long a shared server lets a workstation keep a change open without a word from it
    // (seconds; 0: for ever).
    Database::setIdleTransactionTimeout(
        QSettings().value(QStringLiteral("database/idleTransactionTimeoutSeconds"), 30).toInt());
    for (;;) {
        try {
            return Database::open(address, createFolder);
        } catch (const DbError &e) {
            // Retry loops back to Database::open, so the question is asked again on each busy
            // failure.
            if (!e.isBusy() || prompter.choose(busyQuestion(e), retryButtons(), PromptIcon::Exclamation) != 0)
                throw;
        }
    }
}

// An address that cannot be read is thrown as DbError before anything is opened; a missing folder
// is made only for the default place (createsFolder).
std::unique_ptr<Database> openDatabase(const StartupOptions &options, Prompter &prompter)
{
    QString error;
    const DatabaseAddress address = options.effectiveDatabase(&error);
    if (!error.isEmpty())
        throw DbError(error);
    return openDatabase(address, options.createsFolder(), prompter);
}
