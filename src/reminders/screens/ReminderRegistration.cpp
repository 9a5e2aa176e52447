/*
 * Registers the two reminder screens by name and two commands that both go through the window's
 * single ReminderPopups, created on first use, so the rebuild and the check share one DayWatch.
 */
#include "reminders/screens/ReminderPopups.h"
#include "reminders/screens/frmRemNew.h"
#include "reminders/screens/frmRemReport.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerReminderScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmRemNew>(QStringLiteral("frmRemNew"));
    registry.addScreen<frmRemReport>(QStringLiteral("frmRemReport"));
    registry.addCommand(Commands::rebuildReminders,
                        [](ScreenHost &host, const QVariant &) { ReminderPopups::of(host).rebuild(); });
    registry.addCommand(Commands::checkReminders,
                        [](ScreenHost &host, const QVariant &) { ReminderPopups::of(host).check(); });
}
