/*
 * Registers no attendance screens; the registry argument is left unused.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerAttendanceScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
