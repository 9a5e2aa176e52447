#pragma once

#include "reminders/Reminders.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ScreenHost;
class frmRemshow;

// The reminder pop-ups of one main window. Every check opens the due reminders that are not
// already showing, at most five at a time, cascaded from the top-left corner.
class ReminderPopups : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxPerCheck = 5;

    // The main window's pop-ups, created with it on first use.
    static ReminderPopups &of(ScreenHost &host);

    // Makes the working copy of today's reminders (at the main window's load).
    void rebuild();
    // Opens the due reminders; the first check of a new day makes the copy again.
    void check();
    QList<frmRemshow *> showing() const;

private:
    explicit ReminderPopups(ScreenHost &host);

    ScreenHost &m_host;
    QList<QPointer<frmRemshow>> m_popups;
    Reminders::DayWatch m_watch;
};
