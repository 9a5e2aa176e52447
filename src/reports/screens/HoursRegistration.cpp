#include "reports/screens/TimeCardScreens.h"
#include "reports/screens/frmcurrentemp.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

using namespace Qt::Literals::StringLiterals;

// The reports of hours and presence: the time card and who is working now.
void registerHoursScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmTimeCard>(u"frmTimeCard"_s);
    registry.addScreen<frmcurrentemp>(u"frmcurrentemp"_s);
}
