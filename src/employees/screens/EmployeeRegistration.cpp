/*
 * Registers five employee and team-leader screens with the screen registry through its addScreen
 * template. Each screen is registered under a string that spells its own class name, so other code
 * can open it by that name.
 */
#include "employees/screens/frmEmployeeSearch.h"
#include "employees/screens/frmModifyEmp.h"
#include "employees/screens/frmNewEmp.h"
#include "employees/screens/frmNewTL.h"
#include "employees/screens/frmreportgridofemp.h"
#include "employees/screens/frmreportgridoftl.h"
#include "employees/screens/frmteamldsearch.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerEmployeeScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmNewEmp>(QStringLiteral("frmNewEmp"));
    registry.addScreen<frmModifyEmp>(QStringLiteral("frmModifyEmp"));
    registry.addScreen<frmEmployeeSearch>(QStringLiteral("frmEmployeeSearch"));
    registry.addScreen<frmNewTL>(QStringLiteral("frmNewTL"));
    registry.addScreen<frmteamldsearch>(QStringLiteral("frmteamldsearch"));
}
