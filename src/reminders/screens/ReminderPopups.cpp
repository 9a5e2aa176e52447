/*
 * Keeps one pop-up manager per main window, as a named child of the host widget, so of() finds it
 * again and Qt deletes it with the window. It owns a DayWatch for the session user and weak
 * pointers to the pop-ups it opened. check asks the watch for due reminders and opens windows only
 * for those not already showing.
 */
#include "reminders/screens/ReminderPopups.h"

#include "reminders/Reminders.h"
#include "reminders/screens/frmRemshow.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/ScreenHost.h"

#include <QSet>

namespace {
const char *const popupsName = "reminderPopups";
constexpr int cascadeTwips = 500;
} // namespace

ReminderPopups::ReminderPopups(ScreenHost &host)
    : QObject(host.hostWidget())
    , m_host(host)
    , m_watch(host.session().username)
{
    setObjectName(QString::fromLatin1(popupsName));
}

ReminderPopups &ReminderPopups::of(ScreenHost &host)
{
    if (auto *popups = host.hostWidget()->findChild<ReminderPopups *>(QString::fromLatin1(popupsName),
                                                                      Qt::FindDirectChildrenOnly))
        return *popups;
    return *new ReminderPopups(host);
}

QList<frmRemshow *> ReminderPopups::showing() const
{
    QList<frmRemshow *> open;
    for (const QPointer<frmRemshow> &popup : m_popups) {
        if (popup)
            open << popup.data();
    }
    return open;
}

void ReminderPopups::rebuild()
{
    m_watch.rebuild(m_host.services().db, m_host.services().clock);
}

void ReminderPopups::check()
{
    const AppServices &services = m_host.services();
    const QList<Reminders::Due> due = m_watch.due(services.db, services.clock);
    QSet<int> open;
    for (frmRemshow *popup : showing())
        open.insert(popup->reminderId());
    // A QPointer turns null when its pop-up window is deleted, so closed pop-ups are pruned here.
    m_popups.removeAll(nullptr);

    // Pop-up k of this check is placed at (k*step, k*step), with step being 500 twips in pixels;
    // the first one sits at 0,0.
    const int step = Colours::twipsToPixels(cascadeTwips, m_host.hostWidget());
    int opened = 0;
    for (const Reminders::Due &d : due) {
        // A reminder still on screen is not opened a second time.
        if (open.contains(d.reminderId))
            continue;
        // Only newly opened pop-ups count toward the limit; skipped ones do not.
        if (opened == maxPerCheck)
            break;
        auto *popup = new frmRemshow(m_host, d);
        popup->setObjectName(QStringLiteral("frmRemshow"));
        m_host.addWindow(popup, QPoint(step * opened, step * opened));
        m_popups << popup;
        ++opened;
    }
}
