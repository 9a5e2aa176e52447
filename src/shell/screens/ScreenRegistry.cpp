/*
 * Runs named commands against the main window, and builds the full registry by having each
 * subsystem's register function add its entries in turn.
 */
#include "shell/screens/ScreenRegistry.h"

bool ScreenRegistry::run(const QString &name, MDIRotaweave &main, const QVariant &argument) const
{
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd())
        return false;
    (*it)(main, argument);
    return true;
}

ScreenRegistry ScreenRegistry::withAllScreens()
{
    ScreenRegistry registry;
    // Order matters: addCommand uses QHash::insert, so a later subsystem registering an existing
    // name replaces the earlier command.
    registerRefdataScreens(registry);
    registerEmployeeScreens(registry);
    registerShiftScreens(registry);
    registerSchedulingScreens(registry);
    registerAttendanceScreens(registry);
    registerReportScreens(registry);
    registerReminderScreens(registry);
    registerUserScreens(registry);
    return registry;
}
