/*
 * Registers the two reminder screens and the reminder commands on the main window. Here the
 * rebuild command writes the working copy directly, so ReminderPopups' DayWatch, whose date is
 * still unset, makes its own copy at its first check.
 */
#include "reminders/Reminders.h"
#include "reminders/screens/ReminderPopups.h"
#include "reminders/screens/frmRemNew.h"
#include "reminders/screens/frmRemReport.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerReminderScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmRemNew>(QStringLiteral("frmRemNew"));
    registry.addScreen<frmRemReport>(QStringLiteral("frmRemReport"));
    registry.addCommand(Commands::rebuildReminders, [](MDIRotaweave &main, const QVariant &) {
        Reminders::rebuildToday(main.adocon1(), main.services().clock, main.username());
    });
    registry.addCommand(Commands::checkReminders,
                        [](MDIRotaweave &main, const QVariant &) { ReminderPopups::of(main).check(); });
}
