#pragma once

#include "common/AppServices.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/LoginService.h"
#include "users/screens/frmlogin.h"

#include <QObject>
#include <QPointer>

// Start to finish: the splash, the login (asking for the first Admin when the user table is
// empty), the main window with its recorded session, and the end of the application.
class Startup : public QObject
{
    Q_OBJECT
public:
    Startup(AppServices services, ScreenRegistry registry, int splashMs = 5000, QObject *parent = nullptr);

    void start(); // splash first
    void showLogin(); // straight to the login
    frmlogin *loginScreen() const { return m_login; }
    MDIRotaweave *mainWindow() const { return m_main; }

signals:
    // The login was left or the main window closed: the application ends.
    void finished();

private:
    void enter(const Session &session);

    AppServices m_services;
    ScreenRegistry m_registry;
    int m_splashMs;
    LoginService m_loginService;
    QPointer<frmlogin> m_login;
    QPointer<MDIRotaweave> m_main;
};
