/*
 * Registers the roster, availability and pending-shift screens with the registry, with the
 * commands that open and fill them. Each command shows its screen through the host and calls one
 * of its search or setter methods. The values come from the argument, read either as a date or as
 * a QVariantMap with fixed keys, where a missing key reads as 0, an empty string or an invalid
 * date.
 */
#include "common/Platform.h"
#include "scheduling/screens/RosterScreens.h"
#include "scheduling/ScheduleCommands.h"
#include "scheduling/screens/WeeklyRosterScreens.h"
#include "scheduling/screens/frmSftPending1.h"
#include "scheduling/screens/frmSftPending2.h"
#include "scheduling/screens/frmempavail.h"
#include "scheduling/screens/frmupcomingshift.h"
#include "scheduling/screens/frmupcomingshift1.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QDate>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

// The roster criteria and grid screens, the commands that search them, and the weekly roster
// screens.
void registerRoster(ScreenRegistry &registry)
{
    registry.addScreen<frmgridofroster>(u"frmgridofroster"_s);
    // The employee panel: the employee's roster of this month.
    registry.addScreenCommand(u"frmrostermain"_s, [](ScreenHost &host, const QVariant &argument) {
        auto *screen = host.show<frmrostermain>();
        const QVariantMap panel = argument.toMap();
        // A missing or non-positive empId only opens the screen and runs no search.
        if (panel.value(u"empId"_s).toInt() <= 0)
            return;
        // The host's clock supplies the current month and year, so the panel searches this month's
        // roster.
        const QDate today = host.services().clock.today();
        screen->searchEmployeeMonth(panel.value(u"empId"_s).toInt(), today.month(), today.year(),
                                    panel.value(u"keepCriteriaOpen"_s).toBool());
    });
    registry.addCommand(
        u"frmrostermain.searchEmployeeMonth"_s, [](ScreenHost &host, const QVariant &argument) {
            // Expects employeeId, month (1 to 12, as searchEmployeeMonth makes it an index) and
            // year; the screen is closed after its search.
            const QVariantMap values = argument.toMap();
            host.show<frmrostermain>()->searchEmployeeMonth(values.value(u"employeeId"_s).toInt(),
                                                            values.value(u"month"_s).toInt(),
                                                            values.value(u"year"_s).toInt());
        });
    // Searches one date and then closes the criteria screen.
    registry.addCommand(ScheduleCommands::rosterDate, [](ScreenHost &host, const QVariant &date) {
        host.show<frmrostermain>()->searchDate(date.toDate());
    });
    // The toolbar's "Late": the booking of the roster's current row, else today's bookings.
    registry.addCommand(Commands::lateFromRoster, [](ScreenHost &host, const QVariant &) {
        // Without an open roster, or with no booking on the current row, only today's date is
        // passed.
        QVariantMap late {{u"date"_s, host.services().clock.today()}};
        if (auto *roster = host.find<frmgridofroster>()) {
            // A booking under the grid's current row replaces the date and adds the employee and
            // the shift.
            if (const auto booking = roster->currentBooking()) {
                late = {{u"date"_s, booking->date},
                        {u"employeeId"_s, booking->employeeId},
                        {u"shift"_s, booking->shiftId}};
            }
        }
        // Both cases run the same late-employee command; only the map differs.
        host.runCommand(u"frmLateEmp.fromRoster"_s, late);
    });

    registry.addScreen<frmRosterTabbed>(u"frmRosterTabbed"_s);
    registry.addScreen<frmRosterTabbed1>(u"frmRosterTabbed1"_s);
    registry.addCommand(Commands::weeklyRosterFrom, [](ScreenHost &host, const QVariant &date) {
        // Sets the first date picker of the weekly roster screen to the given date.
        host.show<frmRosterTabbed>()->DTP1->setValue(date.toDate());
    });
}

void registerAvailability(ScreenRegistry &registry)
{
    registry.addScreen<frmempavail>(u"frmempavail"_s);
    // Keys: shift, date, and to for the end of the range.
    registry.addCommand(u"frmempavail.searchShift"_s, [](ScreenHost &host, const QVariant &argument) {
        const QVariantMap values = argument.toMap();
        host.show<frmempavail>()->searchShift(values.value(u"shift"_s).toString(),
                                              values.value(u"date"_s).toDate(),
                                              values.value(u"to"_s).toDate());
    });
    // Keys: from and to.
    registry.addCommand(ScheduleCommands::availabilityPeriod, [](ScreenHost &host, const QVariant &argument) {
        const QVariantMap values = argument.toMap();
        host.show<frmempavail>()->setPeriod(values.value(u"from"_s).toDate(), values.value(u"to"_s).toDate());
    });
}

void registerPending(ScreenRegistry &registry)
{
    registry.addScreen<frmSftPending1>(u"frmSftPending1"_s);
    registry.addScreen<frmSftPending2>(u"frmSftPending2"_s);
    registry.addScreen<frmupcomingshift>(u"frmupcomingshift"_s);
    registry.addScreen<frmupcomingshift1>(u"frmupcomingshift1"_s);
    // Searches the given date and then closes the screen.
    registry.addCommand(ScheduleCommands::pendingDate, [](ScreenHost &host, const QVariant &date) {
        host.show<frmSftPending1>()->searchDateAndClose(date.toDate());
    });
    registry.addCommand(Commands::pendingWeekFrom, [](ScreenHost &host, const QVariant &date) {
        // Searches the week starting at the given date.
        host.show<frmSftPending1>()->searchWeek(date.toDate());
    });
}

} // namespace

// The availability ranking, the rosters and the pending shifts, with the commands other
// screens and the toolbar fill them through.
void registerRosterScreens(ScreenRegistry &registry)
{
    // Roster first, then availability, then pending.
    registerRoster(registry);
    registerAvailability(registry);
    registerPending(registry);
}
