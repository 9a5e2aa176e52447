#pragma once

#include "shell/widgets/Screen.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QPointer>
#include <QWidget>

// A ScreenHost without the main window: windows are kept in a list with the place they were
// asked for, commands come from a registry of the test's own.
class TestHost final : public ScreenHost
{
public:
    TestHost(AppServices services, Session session, ScreenRegistry registry = {})
        : m_services(services)
        , m_session(std::move(session))
        , m_registry(std::move(registry))
    {
    }
    ~TestHost() override
    {
        for (const Placed &placed : std::as_const(windows))
            delete placed.window.data();
    }

    struct Placed
    {
        QPointer<QWidget> window;
        QPoint topLeft;
    };
    QList<Placed> windows;

    const AppServices &services() const override { return m_services; }
    const Session &session() const override { return m_session; }
    QString makerName() const override { return QStringLiteral("Quorrin"); }
    bool runCommand(const QString &name, const QVariant &argument = {}) override
    {
        return m_registry.run(name, *this, argument);
    }
    bool hasCommand(const QString &name) const override { return m_registry.has(name); }
    void addWindow(QWidget *window, QPoint topLeft = {}) override
    {
        window->setParent(&m_area);
        windows.append({window, topLeft});
    }
    QWidget *openWindow(const QMetaObject &type) const override
    {
        for (const Placed &placed : windows) {
            if (placed.window && type.cast(placed.window.data()))
                return placed.window.data();
        }
        return nullptr;
    }
    void bringForward(QWidget *) override { }
    QList<Screen *> openScreens() const override
    {
        QList<Screen *> screens;
        for (const Placed &placed : windows) {
            if (auto *screen = qobject_cast<Screen *>(placed.window.data()))
                screens << screen;
        }
        return screens;
    }
    QWidget *hostWidget() override { return &m_area; }
    bool isScheduleOpen() const override { return m_schedule; }
    void setScheduleOpen(bool open) override { m_schedule = open; }
    bool isRosterOpen() const override { return m_roster; }
    void setRosterOpen(bool open) override { m_roster = open; }

private:
    AppServices m_services;
    Session m_session;
    ScreenRegistry m_registry;
    QWidget m_area;
    bool m_schedule = false;
    bool m_roster = false;
};
