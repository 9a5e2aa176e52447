/*
 * Registers the fill screen with the shell under the name frmfill.
 */
#include "fill/screens/frmfill.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerFillScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmfill>(QStringLiteral("frmfill"));
}
