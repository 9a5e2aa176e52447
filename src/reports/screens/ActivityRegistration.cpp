#include "common/Platform.h"
#include "reports/screens/ActivityScreens.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

// The activity chart, the monthly calendar, the weekly chart and the tracking chart.
void registerActivityScreens(ScreenRegistry &registry)
{
    // The employee panels: this month's chart of every employee (the row's employee is not used).
    registry.addScreenCommand(u"frmEmployeeActivityChart"_s, [](ScreenHost &host, const QVariant &argument) {
        frmEmployeeActivityChart *criteria = host.show<frmEmployeeActivityChart>();
        if (argument.typeId() != QMetaType::QVariantMap)
            return;
        if (criteria->searchMonth(host.services().clock.today())
            && !argument.toMap().value(u"keepCriteriaOpen"_s).toBool())
            criteria->closeScreen();
    });
    registry.addScreen<frmEmployeeActivityChartGrid>(u"frmEmployeeActivityChartGrid"_s);
    // The employee panels: this month's calendar of the row's employee.
    registry.addScreenCommand(
        u"frmEmployeeActivityCalendor"_s, [](ScreenHost &host, const QVariant &argument) {
            frmEmployeeActivityCalendor *criteria = host.show<frmEmployeeActivityCalendor>();
            if (argument.typeId() != QMetaType::QVariantMap)
                return;
            const QVariantMap values = argument.toMap();
            if (criteria->searchEmployeeMonth(values.value(u"empId"_s).toInt(),
                                              values.value(u"empName"_s).toString(),
                                              host.services().clock.today()))
                criteria->closeScreen();
        });
    registry.addScreen<frmEmployeeActivityCalendorgrid>(u"frmEmployeeActivityCalendorgrid"_s);
    registry.addScreen<frmWeeklyActivity>(u"frmWeeklyActivity"_s);
    registry.addScreen<frmWeeklyActivityGrid>(u"frmWeeklyActivityGrid"_s);
    registry.addScreen<frmAbsenceChart>(u"frmAbsenceChart"_s);
}
