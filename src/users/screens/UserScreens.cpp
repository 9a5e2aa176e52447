/*
 * Defines a registerUserScreens that adds no screen to the registry.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerUserScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
