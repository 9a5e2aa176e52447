#include "app/Startup.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/DatabaseAddress.h"
#include "shell/StartupOptions.h"
#include "shell/screens/MDIRotaweave.h"
#include "users/screens/frmlogin.h"

#include <QLineEdit>
#include <QTimer>

Startup::Startup(AppServices services, ScreenRegistry registry, int splashMs, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_registry(std::move(registry))
    , m_splashMs(splashMs)
{
    m_loginService.emplace(services.db, services.clock);
}

void Startup::start()
{
    auto *splash = new frmsplash(m_splashMs);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    connect(splash, &frmsplash::finished, this, &Startup::showLogin);
    splash->show();
}

void Startup::showLogin()
{
    m_login = new frmlogin(*m_loginService, m_services->prompter);
    m_login->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_login, &frmlogin::loggedIn, this, &Startup::enter);
    connect(m_login, &frmlogin::exitRequested, this, &Startup::finished);
    connect(m_login, &frmlogin::databaseChosen, this, &Startup::useDatabase);
    m_login->showDatabase(m_services->db.location(), m_switchDatabase ? &m_services->fileChooser : nullptr);
    m_login->show();
    m_login->txtusername->setFocus();

    bool empty = false;
    try {
        empty = !UserSetup::hasUsers(m_services->db);
    } catch (const DbError &e) {
        m_services->prompter.critical(e.message());
    }
    if (!empty)
        return;
    // A new database has nobody to log in: the first Admin is created before anything else.
    QTimer::singleShot(0, this, [this] {
        if (!m_login)
            return;
        // Its own window, centred on the screen, so the login screen stays visible beside it.
        frmfirstadmin dialog(m_services->db, m_services->prompter);
        if (dialog.exec() == QDialog::Accepted) {
            m_login->txtusername->setText(dialog.createdName());
            m_login->txtpassword->setFocus();
        } else {
            m_login->close();
            emit finished();
        }
    });
}

void Startup::useDatabase(const QString &address)
{
    Database *opened = m_switchDatabase ? m_switchDatabase(DatabaseAddress::parse(address)) : nullptr;
    if (!opened)
        return; // the login stays on the database it had
    const AppServices old = *m_services;
    m_services.emplace(AppServices {*opened, old.prompter, old.clock, old.opener, old.fileChooser});
    m_loginService.emplace(*opened, old.clock);
    StartupOptions::rememberDatabase(opened->location());
    if (m_login) {
        // The old screen goes at once: it holds the login service just replaced.
        m_login->hide();
        m_login->deleteLater();
    }
    showLogin();
}

void Startup::enter(const Session &session)
{
    m_main = new MDIRotaweave(*m_services, session, m_registry);
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_main, &QObject::destroyed, this, &Startup::finished);
    m_main->showMaximized();
    if (m_login)
        m_login->close();
    // The session's first writes: today's reminder list, then its row in the user log. Whichever
    // meets another workstation's lock asks the one busy question, and Retry goes on from that
    // step. Work is never done without its row in the user log: when the row cannot be written
    // (a read-only or full database, or Cancel) the program stops. A reminder list that fails
    // for another reason is told, and the first reminder check makes it.
    bool remindersLoaded = false;
    for (;;) {
        try {
            if (!remindersLoaded) {
                try {
                    m_main->loadReminders();
                } catch (const DbError &e) {
                    if (e.isBusy())
                        throw;
                    m_services->prompter.critical(e.message());
                } catch (const std::exception &e) {
                    m_services->prompter.critical(QString::fromUtf8(e.what()));
                }
                remindersLoaded = true;
            }
            Session recorded = session;
            m_loginService->openSession(recorded);
            m_main->setSessionId(recorded.sessionid);
            break;
        } catch (const DbError &e) {
            if (e.isBusy()
                && m_services->prompter.choose(busyQuestion(e), retryButtons(), PromptIcon::Exclamation) == 0)
                continue;
            m_services->prompter.critical(tr("The login could not be recorded in the user log, so "
                                             "Rotaweave stops.\n")
                                          + e.message());
            m_main->close();
            return;
        }
    }
    // What opening the database changed in existing rows (a schema upgrade), told once.
    for (const QString &note : m_services->db.upgradeNotes())
        m_services->prompter.information(note);
}
