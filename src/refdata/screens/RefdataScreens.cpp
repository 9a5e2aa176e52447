#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

// Takes the screen registry and registers no screens in it.
void registerRefdataScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
