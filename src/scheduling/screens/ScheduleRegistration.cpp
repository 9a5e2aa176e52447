/*
 * Registers the schedule's screens by name, along with the commands that connect the schedule grid
 * to the communication log and the switch screen. Each command takes a ScreenHost and a QVariant,
 * usually a QVariantMap whose keys match the ones frmSchMain sends. The command either forwards
 * the values to an open frmSchMain or shows the target screen and hands the values to it. The
 * Switch command goes through setRequestingEmployee, so a name from the schedule reaches frmswitch
 * by the same route as any other caller's.
 */
#include "scheduling/ScheduleCommands.h"
#include "scheduling/screens/frmSchMain.h"
#include "scheduling/screens/frmcallmain.h"
#include "scheduling/screens/frmreportofswitch.h"
#include "scheduling/screens/frmsch1.h"
#include "scheduling/screens/frmswitch.h"
#include "scheduling/screens/frmswitchswapreport.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QVariantMap>

void registerScheduleScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmsch1>(QStringLiteral("frmsch1"));
    registry.addScreen<frmSchMain>(QStringLiteral("frmSchMain"));
    registry.addScreen<frmswitch>(QStringLiteral("frmswitch"));
    registry.addScreen<frmswitchswapreport>(QStringLiteral("frmswitchswapreport"));
    registry.addScreen<frmreportofswitch>(QStringLiteral("frmreportofswitch"));

    // The toolbar's V / F / LOA / B / S while the schedule is open: the grid's selection.
    registry.addCommand(frmcallmain::scheduleQuickCommand, [](ScreenHost &host, const QVariant &letter) {
        // With no schedule screen found, the log gets the letter alone, with no employee, shift or
        // dates.
        if (frmSchMain *schedule = host.find<frmSchMain>())
            schedule->quickCommunication(letter.toString());
        else
            host.show<frmcallmain>()->quickCommunication(letter.toString());
    });
    registry.addCommand(ScheduleCommands::logQuickCommunication,
                        [](ScreenHost &host, const QVariant &argument) {
                            // A missing key reads as an empty string or an invalid date, so the
                            // log is filled only with the fields the caller sent.
                            const QVariantMap v = argument.toMap();
                            CallPrefill values;
                            values.employee = v.value(QStringLiteral("empName")).toString();
                            values.shift = v.value(QStringLiteral("shift")).toString();
                            values.from = v.value(QStringLiteral("from")).toDate();
                            values.to = v.value(QStringLiteral("to")).toDate();
                            // Every quick communication from the schedule is logged with this
                            // fixed type, whatever the map holds.
                            values.communication = QStringLiteral("Incomming Call");
                            values.output = v.value(QStringLiteral("output")).toString();
                            host.show<frmcallmain>()->prefill(values);
                        });
    registry.addCommand(ScheduleCommands::fillBooking, [](ScreenHost &host, const QVariant &argument) {
        const QVariantMap v = argument.toMap();
        host.show<frmcallmain>()->fillBooking(
            v.value(QStringLiteral("employeeId")).toInt(), v.value(QStringLiteral("shift")).toString(),
            v.value(QStringLiteral("from")).toDate(), v.value(QStringLiteral("to")).toDate(),
            v.value(QStringLiteral("commType")).toString(), v.value(QStringLiteral("output")).toString());
    });
    registry.addCommand(ScheduleCommands::fillShift, [](ScreenHost &host, const QVariant &argument) {
        const QVariantMap v = argument.toMap();
        host.show<frmcallmain>()->fillShift(v.value(QStringLiteral("shift")).toString(),
                                            v.value(QStringLiteral("from")).toDate(),
                                            v.value(QStringLiteral("to")).toDate());
    });

    // The toolbar's "Switch": the schedule's current employee as the requesting one.
    registry.addCommand(Commands::switchFromSchedule, [](ScreenHost &host, const QVariant &) {
        // The flag and the lookup must both hold; if either fails, frmswitch opens without a
        // requesting employee.
        frmSchMain *schedule = host.isScheduleOpen() ? host.find<frmSchMain>() : nullptr;
        if (schedule)
            host.runCommand(ScheduleCommands::setRequestingEmployee, schedule->currentEmployeeName());
        else
            host.show<frmswitch>();
    });
    registry.addCommand(ScheduleCommands::setRequestingEmployee, [](ScreenHost &host, const QVariant &name) {
        // The name is taken as text, so an empty variant gives an empty name.
        host.show<frmswitch>()->setRequestingEmployee(name.toString());
    });
}
