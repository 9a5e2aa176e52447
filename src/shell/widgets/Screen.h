#pragma once

#include "shell/widgets/ScreenHost.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class Database;
class ScreenHost;
class Prompter;
class Clock;

// The base of every child window: placed at the main area's top-left (or maximised), Esc asks
// to exit, Enter walks the fields, text and combo boxes take the screen's focus colour, and
// activated() runs each time the screen becomes the active one.
class Screen : public QWidget
{
    Q_OBJECT
public:
    // Entry screens and code lists take the pale pink focus colour, search and report
    // screens the pale green one.
    enum class Kind { Entry, Search };

    explicit Screen(ScreenHost &host, Kind kind = Kind::Entry);
    ~Screen() override;

    ScreenHost &host() const { return m_host; }
    const AppServices &services() const;
    Database &db() const;
    Prompter &prompter() const;
    const Clock &clock() const;
    const Session &session() const;

    bool opensMaximised() const { return m_maximised; }
    // Closes the screen (its window in the main area), as the "E&xit" buttons do.
    void closeScreen();
    // Called by the main window when the screen becomes active.
    void notifyActivated() { activated(); }

protected:
    // Result screens search again here, so they show current data after a change elsewhere.
    virtual void activated() { }

    // The question Esc asks; std::nullopt closes without asking is not wanted here — use
    // setEscClosesWithoutAsking() or setEscDoesNothing() for those screens.
    void setEscPrompt(const QString &question)
    {
        m_escPrompt = question;
        m_escEnabled = true;
        m_escAsks = true;
    }
    void setEscDoesNothing() { m_escEnabled = false; }
    // Esc closes the screen at once, without a question.
    void setEscClosesWithoutAsking()
    {
        m_escEnabled = true;
        m_escAsks = false;
    }
    void setEnterSendsTab(bool on) { m_enterSendsTab = on; }
    void setOpensMaximised(bool on) { m_maximised = on; }
    // Children created after the screen was first shown get the focus colour through this.
    void watchFocus(QWidget *widget);
    // The field that takes the focus when the screen opens; without one, the first input in
    // tab order does (unless the screen or a command already put the focus in an input).
    void setFirstField(QWidget *field) { m_firstField = field; }

    // Runs as the screen goes, while its host is still open: undoes what the screen set in the
    // host (the schedule is open) or closes the screens that go with it. Never while the host
    // is closing, which takes everything it holds down with it. The screen's own members are
    // gone by then: a farewell uses the host it is given, nothing of the screen.
    void whenClosed(std::function<void(ScreenHost &)> farewell);

    // Runs an action; a database or file failure becomes a critical message instead of an
    // escape from the event handler. Returns true when the action finished.
    bool guarded(const std::function<void()> &action);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void escape();
    void watchChildren();
    // Labels, buttons and the window itself grow to show their whole text.
    void fitToText();
    void focusFirstField();

    ScreenHost &m_host;
    HostLink m_hostLink;
    QList<std::function<void(ScreenHost &)>> m_farewells;
    Kind m_kind;
    QString m_escPrompt = tr("Do you want to Exit");
    bool m_escEnabled = true;
    bool m_escAsks = true;
    bool m_enterSendsTab = true;
    bool m_maximised = false;
    bool m_watching = false;
    QPointer<QWidget> m_firstField;
};
