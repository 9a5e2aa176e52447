/*
 * Keeps the named commands in a hash and remembers which names open screens and which were
 * registered twice. It runs a command for a host by name.
 */
#include "shell/widgets/ScreenRegistry.h"

#include <QDebug>
#include <algorithm>

void ScreenRegistry::addCommand(const QString &name, Command command)
{
    if (m_commands.contains(name)) {
        qWarning("Two packages register the command %s; the first one is kept", qPrintable(name));
        // The name is listed once for each rejected registration, so a name registered three times
        // appears here twice.
        m_duplicates << name;
        return;
    }
    m_commands.insert(name, std::move(command));
}

void ScreenRegistry::addScreenCommand(const QString &name, Command command)
{
    // This check comes before addCommand, so a screen registered twice is listed once in
    // screenNames while addCommand still records the duplicate.
    if (!m_commands.contains(name))
        m_screens << name;
    addCommand(name, std::move(command));
}

QStringList ScreenRegistry::screenNames() const
{
    QStringList all = m_screens;
    std::sort(all.begin(), all.end());
    return all;
}

QStringList ScreenRegistry::names() const
{
    // The hash keeps no order, so the names are sorted to give menus and tests a stable list.
    QStringList all = m_commands.keys();
    std::sort(all.begin(), all.end());
    return all;
}

bool ScreenRegistry::run(const QString &name, ScreenHost &host, const QVariant &argument) const
{
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd())
        return false;
    (*it)(host, argument);
    return true;
}

// Generated from the packages' *Registration.cpp files.
void registerAllPackages(ScreenRegistry &registry);

ScreenRegistry ScreenRegistry::withAllScreens()
{
    ScreenRegistry registry;
    registerAllPackages(registry);
    return registry;
}
