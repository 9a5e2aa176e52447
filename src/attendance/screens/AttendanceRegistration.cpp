#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerAttendanceScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
