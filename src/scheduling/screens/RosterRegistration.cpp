#include "scheduling/screens/ScheduleCommands.h"
#include "scheduling/screens/frmSftPending1.h"
#include "scheduling/screens/frmSftPending2.h"
#include "scheduling/screens/frmupcomingshift.h"
#include "scheduling/screens/frmupcomingshift1.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QDate>

// The availability ranking, the rosters and the pending shifts, with the commands other
// screens and the toolbar fill them through.
void registerRosterScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmSftPending1>(QStringLiteral("frmSftPending1"));
    registry.addScreen<frmSftPending2>(QStringLiteral("frmSftPending2"));
    registry.addScreen<frmupcomingshift>(QStringLiteral("frmupcomingshift"));
    registry.addScreen<frmupcomingshift1>(QStringLiteral("frmupcomingshift1"));

    registry.addCommand(ScheduleCommands::pendingDate, [](ScreenHost &host, const QVariant &date) {
        host.show<frmSftPending1>()->searchDateAndClose(date.toDate());
    });
    registry.addCommand(Commands::pendingWeekFrom, [](ScreenHost &host, const QVariant &date) {
        host.show<frmSftPending1>()->searchWeek(date.toDate());
    });
}
