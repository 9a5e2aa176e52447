/*
 * Registers the five user screens with the registry, each under a name that matches its class, so
 * the shell can open a screen by that name.
 */
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"
#include "users/screens/frmNewUser.h"
#include "users/screens/frmUserModify.h"
#include "users/screens/frmUserReport.h"
#include "users/screens/frmuserdelete.h"
#include "users/screens/frmuserlogs.h"

void registerUserScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmNewUser>(QStringLiteral("frmNewUser"));
    registry.addScreen<frmUserModify>(QStringLiteral("frmUserModify"));
    registry.addScreen<frmuserdelete>(QStringLiteral("frmuserdelete"));
    registry.addScreen<frmUserReport>(QStringLiteral("frmUserReport"));
    registry.addScreen<frmuserlogs>(QStringLiteral("frmuserlogs"));
}
