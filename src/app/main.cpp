#include "common/Platform.h"
#include "data/Database.h"
#include "shell/StartupOptions.h"
#include "shell/screens/Startup.h"
#include "shell/widgets/DesktopServices.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/InitAdmin.h"

#include <QApplication>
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

bool wantsInitAdmin(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--init-admin" || arg.startsWith("--init-admin="))
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    // Creating the first Admin from a script needs no display.
    if (wantsInitAdmin(argc, argv)) {
        QCoreApplication app(argc, argv);
        describe(app);
        QTextStream in(stdin), out(stdout), err(stderr);
        const StartupOptions options = StartupOptions::parse(app.arguments());
        if (!options.error.isEmpty()) {
            err << options.error << '\n';
            return 64;
        }
        return runInitAdmin(options.effectiveDatabasePath(), options.initAdminName, in, out, err);
    }

    QApplication app(argc, argv);
    describe(app);
    app.setQuitOnLastWindowClosed(false);
    const StartupOptions options = StartupOptions::parse(app.arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << options.error << '\n';
        return 64;
    }

    std::unique_ptr<Database> db;
    try {
        db = Database::openSqlite(options.effectiveDatabasePath());
    } catch (const DbError &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Rotaweave"), e.message());
        return 1;
    }

    QtPrompter prompter;
    SystemClock clock;
    DesktopOpener opener;
    DialogFileChooser fileChooser;
    Startup startup(AppServices {*db, prompter, clock, opener, fileChooser},
                    ScreenRegistry::withAllScreens());
    QObject::connect(&startup, &Startup::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    startup.start();
    return app.exec();
}
