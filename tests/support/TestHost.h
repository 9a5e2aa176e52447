#pragma once

#include "shell/widgets/Screen.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <utility>

// A ScreenHost without the main window: windows are kept in a list with the place they were
// asked for, commands come from a registry of the test's own. It counts the calls made into it
// after it began to close, which in the main window would land in a half-destroyed object.
class TestHost final : public ScreenHost
{
public:
    TestHost(AppServices services, Session session, ScreenRegistry registry = {})
        : m_services(services)
        , m_session(std::move(session))
        , m_registry(std::move(registry))
    {
    }
    ~TestHost() override { closeHost(); }

    // As the main window closes: the host begins to close, then its windows go.
    void closeHost()
    {
        beginClosing();
        const QList<Placed> closing = std::exchange(windows, {});
        for (const Placed &placed : closing)
            delete placed.window.data();
    }
    // What was called after the host began to close, by name; a screen calls nothing then.
    QStringList callsWhileClosing() const { return m_callsWhileClosing; }

    struct Placed
    {
        QPointer<QWidget> window;
        QPoint topLeft;
    };
    QList<Placed> windows;

    const AppServices &services() const override
    {
        called("services");
        return m_services;
    }
    const Session &session() const override
    {
        called("session");
        return m_session;
    }
    QString makerName() const override
    {
        called("makerName");
        return QStringLiteral("Quorrin");
    }
    bool runCommand(const QString &name, const QVariant &argument = {}) override
    {
        called("runCommand");
        return m_registry.run(name, *this, argument);
    }
    bool hasCommand(const QString &name) const override
    {
        called("hasCommand");
        return m_registry.has(name);
    }
    void addWindow(QWidget *window, QPoint topLeft = {}) override
    {
        called("addWindow");
        window->setParent(&m_area);
        windows.append({window, topLeft});
    }
    QWidget *openWindow(const QMetaObject &type) const override
    {
        called("openWindow");
        for (const Placed &placed : windows) {
            if (placed.window && type.cast(placed.window.data()))
                return placed.window.data();
        }
        return nullptr;
    }
    void bringForward(QWidget *) override { called("bringForward"); }
    QList<Screen *> openScreens() const override
    {
        called("openScreens");
        QList<Screen *> screens;
        for (const Placed &placed : windows) {
            if (auto *screen = qobject_cast<Screen *>(placed.window.data()))
                screens << screen;
        }
        return screens;
    }
    QWidget *hostWidget() override
    {
        called("hostWidget");
        return &m_area;
    }
    bool isScheduleOpen() const override
    {
        called("isScheduleOpen");
        return m_schedule;
    }
    void setScheduleOpen(bool open) override
    {
        called("setScheduleOpen");
        m_schedule = open;
    }
    bool isRosterOpen() const override
    {
        called("isRosterOpen");
        return m_roster;
    }
    void setRosterOpen(bool open) override
    {
        called("setRosterOpen");
        m_roster = open;
    }

private:
    void called(const char *name) const
    {
        if (isClosing())
            m_callsWhileClosing << QString::fromLatin1(name);
    }

    AppServices m_services;
    Session m_session;
    ScreenRegistry m_registry;
    QWidget m_area;
    bool m_schedule = false;
    bool m_roster = false;
    mutable QStringList m_callsWhileClosing;
};
