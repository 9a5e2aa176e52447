#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class MDIRotaweave;

// What the menus and the toolbar can do, by name. A subsystem registers its screens (by
// their class names) and its commands when they exist; every menu item or toolbar button
// whose name has nothing behind it is disabled, so a new screen only has to register itself.
class ScreenRegistry
{
public:
    using Command = std::function<void(MDIRotaweave &, const QVariant &argument)>;

    // The screen opens through MDIRotaweave::show<T>(): one instance, brought forward
    // (defined with the main window; include shell/screens/MDIRotaweave.h to use it).
    template<class T> void addScreen(const QString &name);
    void addCommand(const QString &name, Command command) { m_commands.insert(name, std::move(command)); }

    bool has(const QString &name) const { return m_commands.contains(name); }
    // Runs the command; false when nothing is registered under the name.
    bool run(const QString &name, MDIRotaweave &main, const QVariant &argument = {}) const;

    // Every subsystem's screens and commands.
    static ScreenRegistry withAllScreens();

private:
    QHash<QString, Command> m_commands;
};

// Names of the toolbar actions that fill other screens, and of the main window's hooks.
namespace Commands {
inline const QString quickCommunication = QStringLiteral("quickCommunication"); // argument: output letter
inline const QString weeklyRosterFrom = QStringLiteral("weeklyRosterFrom"); // argument: QDate
inline const QString pendingWeekFrom = QStringLiteral("pendingWeekFrom"); // argument: QDate
inline const QString switchFromSchedule = QStringLiteral("switchFromSchedule");
inline const QString lateFromRoster = QStringLiteral("lateFromRoster");
inline const QString payday = QStringLiteral("payday");
inline const QString rebuildReminders = QStringLiteral("reminders.rebuild"); // at main window load
inline const QString checkReminders = QStringLiteral("reminders.check"); // every 30 seconds
} // namespace Commands

// Each subsystem fills the registry from its own screens/ folder.
void registerRefdataScreens(ScreenRegistry &registry);
void registerEmployeeScreens(ScreenRegistry &registry);
void registerShiftScreens(ScreenRegistry &registry);
void registerSchedulingScreens(ScreenRegistry &registry);
void registerAttendanceScreens(ScreenRegistry &registry);
void registerReportScreens(ScreenRegistry &registry);
void registerReminderScreens(ScreenRegistry &registry);
void registerUserScreens(ScreenRegistry &registry);
