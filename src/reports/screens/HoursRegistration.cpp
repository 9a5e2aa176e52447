#include "reports/screens/BookingScreens.h"
#include "reports/screens/DayWorkScreens.h"
#include "reports/screens/OvertimeScreens.h"
#include "reports/screens/SeniorityScreens.h"
#include "reports/screens/TimeCardScreens.h"
#include "reports/screens/frmcurrentemp.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

using namespace Qt::Literals::StringLiterals;

// The reports of hours and presence: the time card, overtime, bookings, seniority, holiday and
// weekend work, and who is working now.
void registerHoursScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmTimeCard>(u"frmTimeCard"_s);
    registry.addScreen<frmcurrentemp>(u"frmcurrentemp"_s);
    registry.addScreen<frmOverTime>(u"frmOverTime"_s);
    registry.addScreen<frmBookingReport>(u"frmBookingReport"_s);
    // The employee panel's "Booking" hands over an employee; the menu only opens the screen.
    registry.addScreenCommand(u"frmbookingdetail"_s, [](ScreenHost &host, const QVariant &argument) {
        auto *screen = host.show<frmbookingdetail>();
        if (argument.typeId() == QMetaType::QVariantMap)
            screen->searchEmployee(argument.toMap());
    });
    registry.addScreen<frmseniorityreportofFT>(u"frmseniorityreportofFT"_s);
    registry.addScreen<frmreportofpt>(u"frmreportofpt"_s);
    registry.addScreen<frmempholidays>(u"frmempholidays"_s);
    registry.addScreen<frmempweekends>(u"frmempweekends"_s);
}
