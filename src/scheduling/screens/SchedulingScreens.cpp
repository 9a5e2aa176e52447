#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerSchedulingScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
