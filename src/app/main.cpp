#include "common/Platform.h"
#include "data/Database.h"
#include "sample/SampleCommand.h"
#include "shell/StartupOptions.h"
#include "shell/screens/Startup.h"
#include "shell/widgets/DesktopServices.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/AdminCommands.h"

#include <QApplication>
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

// The scripted tasks run before any window system is touched: they need no display.
bool wantsNoWindow(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        for (const char *task : {"--init-admin", "--reset-password", "--backup", "--sample-centre", "--help",
                                 "-h", "--version", "-v"}) {
            if (arg == task || arg.startsWith(QByteArray(task) + '='))
                return true;
        }
    }
    return false;
}

int runScriptedTask(const StartupOptions &options, QTextStream &in, QTextStream &out, QTextStream &err)
{
    QString error;
    const DatabaseAddress database = options.effectiveDatabase(&error);
    if (!error.isEmpty()) {
        err << error << '\n';
        return 64;
    }
    if (options.initAdmin)
        return runInitAdmin(database, options.createsFolder(), options.initAdminName, in, out, err);
    if (options.resetPassword)
        return runResetPassword(database, options.createsFolder(), options.resetPasswordName, in, out, err);
    if (options.sampleCentre)
        return runSampleCentre(database, options.createsFolder(),
                               {options.sampleEmployees, options.sampleSeed, options.sampleToday}, out, err);
    try {
        auto db = Database::open(database, options.createsFolder());
        db->backupTo(options.backupPath);
        out << "The database " << db->location() << " was copied to " << options.backupPath << '\n';
        return 0;
    } catch (const DbError &e) {
        err << e.message() << '\n';
        return 1;
    }
}
} // namespace

int main(int argc, char **argv)
{
    if (wantsNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        describe(app);
        QTextStream in(stdin), out(stdout), err(stderr);
        const StartupOptions options = StartupOptions::parse(app.arguments());
        if (!options.error.isEmpty()) {
            err << options.error << '\n';
            return 64;
        }
        if (!options.textToPrint.isEmpty()) {
            out << options.textToPrint;
            return 0;
        }
        return runScriptedTask(options, in, out, err);
    }

    QApplication app(argc, argv);
    describe(app);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/rotaweave.png")));
    app.setQuitOnLastWindowClosed(false);
    const StartupOptions options = StartupOptions::parse(app.arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << options.error << '\n';
        return 64;
    }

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
