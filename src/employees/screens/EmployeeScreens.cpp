/*
 * Registers the same five screen names as commands on the screen registry. Running the command
 * named "frmNewTL", for example, calls show<frmNewTL>() on the main window. The local addScreen
 * template builds each command as a lambda that captures nothing.
 */
#include "employees/screens/frmEmployeeSearch.h"
#include "employees/screens/frmModifyEmp.h"
#include "employees/screens/frmNewEmp.h"
#include "employees/screens/frmNewTL.h"
#include "employees/screens/frmreportgridofemp.h"
#include "employees/screens/frmreportgridoftl.h"
#include "employees/screens/frmteamldsearch.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/screens/ScreenRegistry.h"

namespace {
// Opening a screen by name: its one instance, shown and brought forward.
template<class T> void addScreen(ScreenRegistry &registry, const QString &name)
{
    // The command's QVariant argument is ignored, so any value passed when running one of these
    // names has no effect.
    registry.addCommand(name, [](MDIRotaweave &main, const QVariant &) { main.show<T>(); });
}
} // namespace

void registerEmployeeScreens(ScreenRegistry &registry)
{
    addScreen<frmNewEmp>(registry, QStringLiteral("frmNewEmp"));
    addScreen<frmModifyEmp>(registry, QStringLiteral("frmModifyEmp"));
    addScreen<frmEmployeeSearch>(registry, QStringLiteral("frmEmployeeSearch"));
    addScreen<frmNewTL>(registry, QStringLiteral("frmNewTL"));
    addScreen<frmteamldsearch>(registry, QStringLiteral("frmteamldsearch"));
}
