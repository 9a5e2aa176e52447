/*
 * Registers the communication report and graph screens and the two performance screens by name. It
 * also adds commands that take a QVariant argument, open a screen and hand it criteria. Some of
 * these commands then run the search and close the criteria screen when a report is shown.
 */
#include "common/Platform.h"
#include "reports/screens/CommunicationScreens.h"
#include "reports/screens/PerformanceScreens.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isPanelMap(const QVariant &argument)
{
    // Only a QVariantMap counts; any other argument leaves the screen command with just the screen
    // opened.
    return argument.typeId() == QMetaType::QVariantMap;
}

} // namespace

// The communication reports and graph, and the performance report.
void registerReportScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmreportofcall>(u"frmreportofcall"_s);
    registry.addScreen<frmreportgridofcall>(u"frmreportgridofcall"_s);
    // The log's Ctrl+O: {employeeId, from, to}.
    registry.addCommand(u"frmreportofcall.searchEmployee"_s, [](ScreenHost &host, const QVariant &argument) {
        // A key that is missing gives id 0 or an invalid date.
        const QVariantMap values = argument.toMap();
        host.show<frmreportofcall>()->searchEmployee(values.value(u"employeeId"_s).toInt(),
                                                     values.value(u"from"_s).toDate(),
                                                     values.value(u"to"_s).toDate());
    });
    // The employee panels, the schedule and availability: a panel map.
    registry.addScreenCommand(u"frmCommReport"_s, [](ScreenHost &host, const QVariant &argument) {
        // The screen is shown before the argument is checked, so a missing or non-map argument
        // still opens it.
        frmCommReport *report = host.show<frmCommReport>();
        if (!isPanelMap(argument))
            return;
        const QVariantMap values = argument.toMap();
        report->searchEmployee(values.value(u"empId"_s).toInt(), values.value(u"empName"_s).toString());
    });
    registry.addScreen<frmGraphCommm>(u"frmGraphCommm"_s);
    registry.addScreen<frmGraphCommm1>(u"frmGraphCommm1"_s);
    registry.addScreen<frmGraphCommm2>(u"frmGraphCommm2"_s);

    // The employee panels: this month's report of the row's employee.
    registry.addScreenCommand(
        u"frmEmployeeactivityReport0"_s, [](ScreenHost &host, const QVariant &argument) {
            frmEmployeeactivityReport0 *criteria = host.show<frmEmployeeactivityReport0>();
            if (!isPanelMap(argument))
                return;
            const QVariantMap values = argument.toMap();
            // This month comes from the host's clock, the same clock the screens use for their
            // defaults.
            const QDate today = host.services().clock.today();
            criteria->chooseEmployee(values.value(u"empName"_s).toString(), values.value(u"empId"_s).toInt());
            criteria->selectMonth(today.month(), today.year());
            // The criteria screen closes only when a report was shown and keepCriteriaOpen is not
            // true. A refused or failed search leaves it open with the employee and month filled
            // in.
            if (criteria->runSearch() && !values.value(u"keepCriteriaOpen"_s).toBool())
                criteria->closeScreen();
        });
    // The log's Ctrl+P: {name, employeeId}, with the period as it stands.
    registry.addCommand(u"frmEmployeeactivityReport0.searchEmployee"_s,
                        [](ScreenHost &host, const QVariant &argument) {
                            frmEmployeeactivityReport0 *criteria = host.show<frmEmployeeactivityReport0>();
                            // toMap gives an empty map for an argument that is not a map, which
                            // leads to an empty name and employee id 0.
                            const QVariantMap values = argument.toMap();
                            criteria->chooseEmployee(values.value(u"name"_s).toString(),
                                                     values.value(u"employeeId"_s).toInt());
                            // The period is left as the criteria screen holds it; only the
                            // employee changes.
                            if (criteria->runSearch())
                                criteria->closeScreen();
                        });
    registry.addScreen<frmEmployeeactivityReport>(u"frmEmployeeactivityReport"_s);
}
