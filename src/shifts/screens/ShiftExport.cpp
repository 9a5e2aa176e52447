/*
 * Takes the screen, its name, a title and the grid's table for a shift list's Export button.
 */
#include "shifts/screens/ShiftExport.h"

#include "shell/widgets/Screen.h"

void exportShiftGrid(Screen &screen, const QString &screenName, const QString &title, const Table &table)
{
    // export: wired by the lead
    Q_UNUSED(screen);
    Q_UNUSED(screenName);
    Q_UNUSED(title);
    Q_UNUSED(table);
}
