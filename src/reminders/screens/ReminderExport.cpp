#include "reminders/screens/ReminderExport.h"

#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"

namespace ReminderExport {

void exportGrid(Screen &screen, const Grid &grid, const QString &title)
{
    // export: wired by the lead
    Q_UNUSED(screen);
    Q_UNUSED(grid);
    Q_UNUSED(title);
}

} // namespace ReminderExport
