#include "employees/screens/EmployeeExport.h"

#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"

namespace EmployeeExport {

// export: wired by the lead
void employeeReport(Screen &screen, const Grid &grid)
{
    Q_UNUSED(screen);
    Q_UNUSED(grid);
}

// export: wired by the lead
void teamLeaderReport(Screen &screen, const Grid &grid)
{
    Q_UNUSED(screen);
    Q_UNUSED(grid);
}

} // namespace EmployeeExport
