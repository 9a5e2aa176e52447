#pragma once

#include "common/AppServices.h"
#include "common/Session.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <memory>

class QWidget;
class Screen;

// What a screen, a form helper or a pop-up may ask of the window it lives in: the shared
// services and the logged-in identity, the named commands of every package, the open
// windows, and whether the schedule or the roster is open. The main window implements it;
// tests implement it with a bare work area.
//
// A host closes before its screens go: from the moment it begins to close no screen may call
// it (in a host being torn down a call lands in a half-destroyed object). A screen that must
// tell its host something as it goes does so through Screen::whenClosed, and anything else
// that may run while the host is torn down reaches it through a HostLink.
class ScreenHost
{
public:
    ScreenHost() = default;
    ScreenHost(const ScreenHost &) = delete;
    ScreenHost &operator=(const ScreenHost &) = delete;
    // A host that did not say it was closing says so here, before its windows go with it.
    virtual ~ScreenHost() { beginClosing(); }

    // True from the moment the host began to close.
    bool isClosing() const { return *m_closing; }

    virtual const AppServices &services() const = 0;
    virtual const Session &session() const = 0;
    // The company name written into exported workbooks and shown in the About box.
    virtual QString makerName() const = 0;

    // Runs a command by name with its argument; false when nothing is registered under it.
    virtual bool runCommand(const QString &name, const QVariant &argument = {}) = 0;
    virtual bool hasCommand(const QString &name) const = 0;

    // Adds a window to the work area and shows it. A Screen opens maximised or at the
    // top-left as it asks; any other window (a reminder pop-up) opens at topLeft. Closing the
    // window destroys it.
    virtual void addWindow(QWidget *window, QPoint topLeft = {}) = 0;
    // The first open window that is a type (or derives from it), or nullptr.
    virtual QWidget *openWindow(const QMetaObject &type) const = 0;
    virtual void bringForward(QWidget *window) = 0;
    virtual QList<Screen *> openScreens() const = 0;
    // The widget the host's dialogs and pop-ups belong to (also what twips are scaled for).
    virtual QWidget *hostWidget() = 0;

    // Set by the schedule and roster screens while they are open; the toolbar reads them.
    virtual bool isScheduleOpen() const = 0;
    virtual void setScheduleOpen(bool open) = 0;
    virtual bool isRosterOpen() const = 0;
    virtual void setRosterOpen(bool open) = 0;

    // The one open instance of a screen, created and shown when needed, brought forward.
    template<class T> T *show();
    // As show(), with the screen filled by fill before an open one is brought forward: its
    // activation then finds the rows it was just given (a new screen is filled once shown).
    template<class T, class Fill> T *showWith(Fill &&fill);
    // The open instance, or nullptr.
    template<class T> T *find() const { return static_cast<T *>(openWindow(T::staticMetaObject)); }

protected:
    // Every host calls this first when it closes for good (at the top of its destructor), before
    // any of its windows is destroyed.
    void beginClosing() { *m_closing = true; }

private:
    friend class HostLink;
    // Shared with every HostLink, so that it can still be read once the host is gone.
    std::shared_ptr<bool> m_closing = std::make_shared<bool>(false);
};

// A hold on a host that may outlive it: the host while it is open, nullptr once it began to
// close (and after it is gone).
class HostLink
{
public:
    HostLink() = default;
    explicit HostLink(ScreenHost &host)
        : m_host(&host)
        , m_closing(host.m_closing)
    {
    }
    ScreenHost *get() const { return m_closing && !*m_closing ? m_host : nullptr; }

private:
    ScreenHost *m_host = nullptr;
    std::shared_ptr<const bool> m_closing;
};

template<class T> T *ScreenHost::show()
{
    if (T *open = find<T>()) {
        bringForward(open);
        return open;
    }
    T *screen = new T(*this);
    addWindow(screen);
    return screen;
}

template<class T, class Fill> T *ScreenHost::showWith(Fill &&fill)
{
    if (T *open = find<T>()) {
        fill(open);
        bringForward(open);
        return open;
    }
    T *screen = new T(*this);
    addWindow(screen);
    fill(screen);
    return screen;
}
