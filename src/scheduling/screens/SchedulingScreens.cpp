#include "scheduling/screens/frmCallInfo.h"
#include "scheduling/screens/frmcallmain.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerSchedulingScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmcallmain>(QStringLiteral("frmcallmain"));
    registry.addScreen<frmCallInfo>(QStringLiteral("frmCallInfo"));

    // V, F, LOA, B and S on the toolbar: a communication with that output.
    registry.addCommand(Commands::quickCommunication, [](MDIRotaweave &main, const QVariant &letter) {
        // With the schedule open, its selection supplies employee, shift and dates; that screen
        // registers frmcallmain::scheduleQuickCommand and fills the log through prefill().
        if (main.sch == 1 && main.runCommand(frmcallmain::scheduleQuickCommand, letter))
            return;
        main.show<frmcallmain>()->quickCommunication(letter.toString());
    });
}
