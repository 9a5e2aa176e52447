#pragma once

#include "shell/widgets/ScreenRegistry.h"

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
class MDIRotaweave : public QMainWindow, public ScreenHost
{
    Q_OBJECT
public:
    MDIRotaweave(AppServices services, Session session, ScreenRegistry registry, QWidget *parent = nullptr);
    ~MDIRotaweave() override;

    // ScreenHost
    const AppServices &services() const override { return m_services; }
    const Session &session() const override { return m_session; }
    QString makerName() const override { return m_makerName; }
    bool runCommand(const QString &name, const QVariant &argument = {}) override;
    bool hasCommand(const QString &name) const override { return m_registry.has(name); }
    void addWindow(QWidget *window, QPoint topLeft = {}) override;
    QWidget *openWindow(const QMetaObject &type) const override;
    void bringForward(QWidget *window) override;
    QList<Screen *> openScreens() const override;
    QWidget *hostWidget() override { return this; }
    bool isScheduleOpen() const override { return m_scheduleOpen; }
    void setScheduleOpen(bool open) override { m_scheduleOpen = open; }
    bool isRosterOpen() const override { return m_rosterOpen; }
    void setRosterOpen(bool open) override { m_rosterOpen = open; }

    // show<T>() and find<T>() of the host next to QWidget's show().
    using QMainWindow::show;
    using ScreenHost::find;
    using ScreenHost::show;

    void setSessionId(int sessionid) { m_session.sessionid = sessionid; }
    const ScreenRegistry &registry() const { return m_registry; }

    QMdiArea *mdiArea() const { return m_mdi; }
    // The menu item opening the named screen or command ("mnu_" + name is its objectName).
    QAction *menuAction(const QString &command) const;
    QToolButton *toolButton(int index) const { return m_tools.at(std::size_t(index)); }

    // The "E&xit" menu: asks, then closes.
    void exitWithConfirmation();
    // Runs the reminder check once (what the timers do every 30 seconds).
    void runReminderCheck();
    // Copies today's reminders of the user afresh, as the start-up does when the window opens;
    // a database error reaches the caller (the start-up asks again while the database is busy).
    // Without it the first reminder check makes the copy.
    void loadReminders();
    // The short user manual (F1, Help), shown in a window of its own.
    void showManual();
    // Whether the toolbar shows pictures only (the window is too narrow for the captions).
    bool toolbarShowsPicturesOnly() const { return m_picturesOnly; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void buildMenus();
    void buildToolbar();
    void startTimers();
    void applyAccess();
    QAction *addItem(QMenu *menu, const QString &caption, const QString &command,
                     const QKeySequence &shortcut = {}, bool adminOnly = false);
    void showAbout();
    void showTechnicalSupport();
    // Captions under the pictures while they fit across the window, else pictures only.
    void fitToolbar();
    // The window's place, size and toolbar as the user left them last time.
    void restoreLayout();
    void saveLayout() const;

    AppServices m_services;
    Session m_session;
    ScreenRegistry m_registry;
    QString m_makerName;
    QMdiArea *m_mdi;
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_adminActions;
    std::array<QToolButton *, 21> m_tools {};
    QTimer *Timer1;
    QTimer *Timer2;
    QTimer *Timer5;
    bool m_sessionClosed = false;
    bool m_scheduleOpen = false;
    bool m_rosterOpen = false;
    QPointer<Screen> m_activeScreen;
    QPointer<QWidget> m_manual;
    bool m_picturesOnly = false;
};
