#include "app/Startup.h"
#include "common/ExitCode.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "export/GridExport.h"
#include "fill/FillCommand.h"
#include "reports/HeadlessReports.h"
#include "sample/SampleCommand.h"
#include "shell/StartupOptions.h"
#include "shell/widgets/DesktopServices.h"
#include "shell/widgets/GridPages.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/AdminCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {
void describe(QCoreApplication &app)
{
    app.setApplicationName(QStringLiteral("Rotaweave"));
    app.setOrganizationName(QStringLiteral("Quorrin"));
    app.setApplicationVersion(QStringLiteral(ROTAWEAVE_VERSION));
}

// A run without a window: a usage mistake, what --help or --version print, or a task. None of
// them needs a display.
int runWithoutWindow(const StartupOptions &options, QTextStream &in, QTextStream &out, QTextStream &err)
{
    if (!options.error.isEmpty()) {
        err << options.error << '\n';
        return exitStatus(ExitCode::Usage);
    }
    if (options.print == StartupOptions::Print::ReportList) {
        out << HeadlessReports::listText();
        return exitStatus(ExitCode::Success);
    }
    if (options.print != StartupOptions::Print::Nothing) {
        out << options.printedText();
        return exitStatus(ExitCode::Success);
    }
    QString error;
    const DatabaseAddress database = options.effectiveDatabase(&error);
    if (!error.isEmpty()) {
        err << error << '\n';
        return exitStatus(ExitCode::Usage);
    }
    switch (options.task) {
    case StartupOptions::Task::InitAdmin:
        return runInitAdmin(database, options.createsFolder(), options.initAdminName, in, out, err);
    case StartupOptions::Task::ResetPassword:
        return runResetPassword(database, options.createsFolder(), options.resetPasswordName, in, out, err);
    case StartupOptions::Task::SampleCentre:
        return runSampleCentre(database, options.createsFolder(),
                               {options.sampleEmployees, options.sampleSeed, options.sampleToday}, out, err);
    case StartupOptions::Task::Backup:
        try {
            Database::backup(database, options.backupPath);
            out << QCoreApplication::translate("main", "The database %1 was copied to %2")
                       .arg(database.toString(), options.backupPath)
                << '\n';
            return exitStatus(ExitCode::Success);
        } catch (const DbError &e) {
            err << e.message() << '\n';
            return exitStatus(ExitCode::Failed);
        }
    case StartupOptions::Task::Report: {
        HeadlessReports::Criteria criteria {options.from, options.to, options.employees, options.department,
                                            options.callCentre};
        // The PDF is the print: the same pages the print preview shows.
        const auto writePdf = [](const ExportRequest &request, const QString &path, QString *error) {
            return GridPages(request).writePdf(path, error);
        };
        return HeadlessReports::runReport(database, options.reportName, criteria, options.outPath,
                                          QCoreApplication::organizationName(), writePdf, out, err);
    }
    case StartupOptions::Task::Calendar:
        return HeadlessReports::runCalendar(database, options.employees, options.from, options.to, options.outPath,
                                            out, err);
    case StartupOptions::Task::FillProposal:
        return runFillProposal(database, options.from, options.to, options.outPath, out, err);
    case StartupOptions::Task::None:
        break;
    }
    return exitStatus(ExitCode::Success);
}
} // namespace

int main(int argc, char **argv)
{
    // The command line is read before anything needs a display: a mistake, the help and the
    // scripted tasks work on a machine without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartupOptions options = StartupOptions::parse(arguments);
    if (options.paints()) {
        // Painting pages needs Qt's painting and fonts, never a display: the offscreen platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        describe(app);
        QTextStream in(stdin), out(stdout), err(stderr);
        return runWithoutWindow(options, in, out, err);
    }
    if (!options.needsWindow()) {
        QCoreApplication app(argc, argv);
        describe(app);
        QTextStream in(stdin), out(stdout), err(stderr);
        return runWithoutWindow(options, in, out, err);
    }

    QApplication app(argc, argv);
    describe(app);
    // The desktop matches the windows with the menu entry and the software centre's description.
    QGuiApplication::setDesktopFileName(QStringLiteral(ROTAWEAVE_APP_ID));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/rotaweave.png")));
    app.setQuitOnLastWindowClosed(false);

    // Workbooks exported a week ago and more have served; their folder is the user's own.
    GridExport::clearOldExports(QDateTime::currentDateTime());

    QtPrompter prompter;
    std::unique_ptr<Database> db;
    try {
        db = openDatabase(options, prompter);
    } catch (const DbError &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Rotaweave"), e.message());
        return 1;
    }

    SystemClock clock;
    DesktopOpener opener;
    DialogFileChooser fileChooser;
    Startup startup(AppServices {*db, prompter, clock, opener, fileChooser},
                    ScreenRegistry::withAllScreens());
    startup.allowDatabaseChoice([&](const DatabaseAddress &address) -> Database * {
        try {
            // The new one is open before the old one closes: a failure keeps the old.
            std::unique_ptr<Database> chosen = openDatabase(address, false, prompter);
            db.swap(chosen);
            return db.get();
        } catch (const DbError &e) {
            prompter.critical(e.message());
            return nullptr;
        }
    });
    QObject::connect(&startup, &Startup::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    startup.start();
    return app.exec();
}
