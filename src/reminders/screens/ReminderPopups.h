#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class MDIRotaweave;
class frmRemshow;

// The reminder pop-ups of one main window. Every check opens the due reminders that are not
// already showing, at most five at a time, cascaded from the top-left corner.
class ReminderPopups : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxPerCheck = 5;

    // The main window's pop-ups, created with it on first use.
    static ReminderPopups &of(MDIRotaweave &main);

    void check();
    QList<frmRemshow *> showing() const;

private:
    explicit ReminderPopups(MDIRotaweave &main);

    MDIRotaweave &m_main;
    QList<QPointer<frmRemshow>> m_popups;
};
