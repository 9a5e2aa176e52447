/*
 * Gives registerShiftScreens a body that leaves the registry untouched.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerShiftScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
