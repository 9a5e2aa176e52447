#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"
#include "staffing/screens/frmcoverage.h"
#include "staffing/screens/frmdemand.h"

using namespace Qt::Literals::StringLiterals;

// The demand of each call centre and its coverage by the booked shifts.
void registerStaffingScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmdemand>(u"frmdemand"_s);
    registry.addScreen<frmcoverage>(u"frmcoverage"_s);
}
