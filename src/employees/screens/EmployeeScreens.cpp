#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerEmployeeScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
