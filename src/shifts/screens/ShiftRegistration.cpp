#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"
#include "shifts/screens/CancelScreens.h"
#include "shifts/screens/ShiftSearchScreens.h"
#include "shifts/screens/TrainingScreens.h"
#include "shifts/screens/frmNewShift.h"

void registerShiftScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmNewShift>(QStringLiteral("frmNewShift"));
    registry.addScreen<frmSftCancel>(QStringLiteral("frmSftCancel"));
    registry.addScreen<frmshiftsearch>(QStringLiteral("frmshiftsearch"));
    registry.addScreen<frmSftCanReport>(QStringLiteral("frmSftCanReport"));
    registry.addScreen<frmtrainedmain>(QStringLiteral("frmtrainedmain"));
    registry.addScreen<frmtrainedmodify>(QStringLiteral("frmtrainedmodify"));
    // The menu opens the search; an employee list's training shortcut hands its employee over.
    registry.addScreenCommand(QStringLiteral("frmTrainingReport"), openTrainingForEmployee);
    registry.addScreen<frmSpecificShiftReport>(QStringLiteral("frmSpecificShiftReport"));
}
