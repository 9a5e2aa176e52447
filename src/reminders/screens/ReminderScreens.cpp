#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

void registerReminderScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
