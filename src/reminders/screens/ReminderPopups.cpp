#include "reminders/screens/ReminderPopups.h"

#include "reminders/Reminders.h"
#include "reminders/screens/frmRemshow.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Colours.h"

#include <QMdiSubWindow>
#include <QSet>

namespace {
const char *const popupsName = "reminderPopups";
constexpr int cascadeTwips = 500;
} // namespace

ReminderPopups::ReminderPopups(MDIRotaweave &main)
    : QObject(&main)
    , m_main(main)
{
    setObjectName(QString::fromLatin1(popupsName));
}

ReminderPopups &ReminderPopups::of(MDIRotaweave &main)
{
    if (auto *popups =
            main.findChild<ReminderPopups *>(QString::fromLatin1(popupsName), Qt::FindDirectChildrenOnly))
        return *popups;
    return *new ReminderPopups(main);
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

void ReminderPopups::check()
{
    const AppServices &services = m_main.services();
    const QList<Reminders::Due> due = Reminders::dueNow(services.db, services.clock, m_main.username());
    QSet<int> open;
    for (frmRemshow *popup : showing())
        open.insert(popup->reminderId());
    m_popups.removeAll(nullptr);

    const int step = Colours::twipsToPixels(cascadeTwips, &m_main);
    int opened = 0;
    for (const Reminders::Due &d : due) {
        // A reminder still on screen is not opened a second time.
        if (open.contains(d.reminderId))
            continue;
        if (opened == maxPerCheck)
            break;
        auto *popup = new frmRemshow(m_main, d);
        popup->setObjectName(QStringLiteral("frmRemshow"));
        QMdiSubWindow *sub = m_main.mdiArea()->addSubWindow(popup);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(popup->windowTitle());
        sub->adjustSize();
        sub->move(step * opened, step * opened);
        sub->show();
        m_popups << popup;
        ++opened;
    }
}
