#include "scheduling/screens/frmCallInfo.h"
#include "scheduling/screens/frmcallmain.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerSchedulingScreens(ScreenRegistry &registry)
{
    // The menu opens the log; an employee list's comm-log shortcut (a QVariantMap with "empId",
    // "empName" and, from the training list, "shift") fills it for the row's employee.
    registry.addScreenCommand(QStringLiteral("frmcallmain"), [](ScreenHost &host, const QVariant &argument) {
        frmcallmain *log = host.show<frmcallmain>();
        if (argument.typeId() != QMetaType::QVariantMap)
            return;
        const QVariantMap values = argument.toMap();
        log->fillForEmployee(values.value(QStringLiteral("empId")).toInt(),
                             values.value(QStringLiteral("empName")).toString(),
                             values.value(QStringLiteral("shift")).toString());
    });
    registry.addScreen<frmCallInfo>(QStringLiteral("frmCallInfo"));
    // The communication search's Modify, {callId, to}: the log in modify mode on that call.
    registry.addCommand(
        QStringLiteral("frmcallmain.modifyCall"), [](ScreenHost &host, const QVariant &argument) {
            const QVariantMap values = argument.toMap();
            host.show<frmcallmain>()->enterModifyMode(values.value(QStringLiteral("callId")).toLongLong(),
                                                      values.value(QStringLiteral("to")).toDate());
        });

    // V, F, LOA, B and S on the toolbar: a communication with that output.
    registry.addCommand(Commands::quickCommunication, [](ScreenHost &host, const QVariant &letter) {
        // With the schedule open, its selection supplies employee, shift and dates; that screen
        // registers frmcallmain::scheduleQuickCommand and fills the log through prefill().
        if (host.isScheduleOpen() && host.runCommand(frmcallmain::scheduleQuickCommand, letter))
            return;
        host.show<frmcallmain>()->quickCommunication(letter.toString());
    });
}
