#pragma once

#include "common/AppServices.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/LoginService.h"
#include "users/screens/frmlogin.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

struct DatabaseAddress;

// Start to finish: the splash, the login (asking for the first Admin when the user table is
// empty), the main window with its recorded session, and the end of the application.
class Startup : public QObject
{
    Q_OBJECT
public:
    Startup(AppServices services, ScreenRegistry registry, int splashMs = 5000, QObject *parent = nullptr);

    // Opens the database chosen on the login screen and makes it the one the program works on
    // (the caller owns it); returns null, having told the user why, when it cannot be opened.
    using DatabaseSwitch = std::function<Database *(const DatabaseAddress &address)>;
    // Lets the login screen choose another database; the choice is remembered for next time.
    void allowDatabaseChoice(DatabaseSwitch open) { m_switchDatabase = std::move(open); }

    void start(); // splash first
    void showLogin(); // straight to the login
    frmlogin *loginScreen() const { return m_login; }
    MDIRotaweave *mainWindow() const { return m_main; }

signals:
    // The login was left or the main window closed: the application ends.
    void finished();

private:
    void enter(const Session &session);
    void useDatabase(const QString &address);

    // Rebuilt when the login screen switches to another database.
    std::optional<AppServices> m_services;
    ScreenRegistry m_registry;
    int m_splashMs;
    std::optional<LoginService> m_loginService;
    DatabaseSwitch m_switchDatabase;
    QPointer<frmlogin> m_login;
    QPointer<MDIRotaweave> m_main;
};
