/*
 * Registers no report screens and leaves the registry untouched.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerReportScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
