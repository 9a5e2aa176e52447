#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerReportScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
