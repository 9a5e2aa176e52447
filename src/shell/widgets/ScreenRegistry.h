#pragma once

#include "shell/widgets/ScreenHost.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// What the menus, the toolbar and other screens can do, by name. Each work package registers
// its screens (by their class names) and its commands in its own
// src/<subsystem>/screens/<Package>Registration.cpp, which defines
// void register<Package>Screens(ScreenRegistry &); the build finds the file and calls it.
// Every menu item or toolbar button whose name has nothing behind it is disabled, so a new
// screen only has to register itself.
class ScreenRegistry
{
public:
    using Command = std::function<void(ScreenHost &, const QVariant &argument)>;

    // The screen opens through ScreenHost::show<T>(): one instance, brought forward.
    template<class T> void addScreen(const QString &name);
    // A screen that other screens also fill: run without an argument (as the menus do) the
    // command only opens the screen; with one, it opens the screen and fills it.
    void addScreenCommand(const QString &name, Command command);
    // A name registered twice is a mistake of two packages: the first command is kept, a
    // warning printed and the name listed in duplicates() (the all-screens test checks it).
    void addCommand(const QString &name, Command command);
    QStringList duplicates() const { return m_duplicates; }

    bool has(const QString &name) const { return m_commands.contains(name); }
    // Every registered name, sorted.
    QStringList names() const;
    // The names that open a screen (addScreen and addScreenCommand), sorted.
    QStringList screenNames() const;
    // Runs the command; false when nothing is registered under the name.
    bool run(const QString &name, ScreenHost &host, const QVariant &argument = {}) const;

    // Every subsystem's screens and commands.
    static ScreenRegistry withAllScreens();

private:
    QHash<QString, Command> m_commands;
    QStringList m_duplicates;
    QStringList m_screens;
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

template<class T> void ScreenRegistry::addScreen(const QString &name)
{
    addScreenCommand(name, [](ScreenHost &host, const QVariant &) { host.show<T>(); });
}
