#pragma once

#include "shell/AppServices.h"
#include "shell/Session.h"
#include "shell/screens/ScreenRegistry.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <array>

class QAction;
class QMenu;
class QTimer;
class QToolButton;
class Screen;

// The main window: owns the shared connection, the logged-in identity and the open screens,
// offers every screen through the menus and the toolbar, and runs the reminder timers.
class MDIRotaweave : public QMainWindow
{
    Q_OBJECT
public:
    MDIRotaweave(AppServices services, Session session, ScreenRegistry registry, QWidget *parent = nullptr);
    ~MDIRotaweave() override;

    // Identity and shared state, read by every screen.
    Database &adocon1() const { return m_services.db; }
    const AppServices &services() const { return m_services; }
    const Session &session() const { return m_session; }
    const QString &username() const { return m_session.username; }
    const QString &usertype() const { return m_session.usertype; }
    int userID() const { return m_session.userID; }
    int sessionid() const { return m_session.sessionid; }
    void setSessionId(int sessionid) { m_session.sessionid = sessionid; }
    QString makerName() const { return m_makerName; }

    // 1 while the schedule (sch) or roster (ros) screen is open; set by those screens.
    int sch = 0;
    int ros = 0;

    // The one open instance of a screen, created and shown when needed, brought forward.
    template<class T> T *show();
    using QMainWindow::show;
    // The open instance, or nullptr.
    template<class T> T *find() const;
    QList<Screen *> openScreens() const;

    // Runs a menu or toolbar command by name; false when nothing is registered under it.
    bool runCommand(const QString &name, const QVariant &argument = {});
    const ScreenRegistry &registry() const { return m_registry; }

    QMdiArea *mdiArea() const { return m_mdi; }
    // The menu item opening the named screen or command ("mnu_" + name is its objectName).
    QAction *menuAction(const QString &command) const;
    QToolButton *toolButton(int index) const { return m_tools.at(std::size_t(index)); }

    // The "E&xit" menu: asks, then closes.
    void exitWithConfirmation();
    // Runs the reminder check once (what the timers do every 30 seconds).
    void runReminderCheck();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void buildMenus();
    void buildToolbar();
    void startTimers();
    void applyAccess();
    QAction *addItem(QMenu *menu, const QString &caption, const QString &command,
                     const QKeySequence &shortcut = {}, bool adminOnly = false);
    QMdiSubWindow *addScreen(Screen *screen);
    void bringForward(QWidget *screen);
    void showAbout();
    void showTechnicalSupport();

    AppServices m_services;
    Session m_session;
    ScreenRegistry m_registry;
    QString m_makerName;
    QMdiArea *m_mdi;
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_adminActions;
    std::array<QToolButton *, 20> m_tools {};
    QTimer *Timer1;
    QTimer *Timer2;
    QTimer *Timer5;
    bool m_sessionClosed = false;
    QPointer<Screen> m_activeScreen;
};

template<class T> T *MDIRotaweave::find() const
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (T *screen = qobject_cast<T *>(sub->widget()))
            return screen;
    }
    return nullptr;
}

template<class T> T *MDIRotaweave::show()
{
    if (T *open = find<T>()) {
        bringForward(open);
        return open;
    }
    T *screen = new T(*this);
    addScreen(screen);
    return screen;
}

template<class T> void ScreenRegistry::addScreen(const QString &name)
{
    addCommand(name, [](MDIRotaweave &main, const QVariant &) { main.show<T>(); });
}
