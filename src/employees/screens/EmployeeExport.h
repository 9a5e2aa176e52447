#pragma once

class Grid;
class Screen;

// The "&Export" buttons of the employee and team-leader reports: the grid as it is shown,
// with the report's title.
namespace EmployeeExport {

void employeeReport(Screen &screen, const Grid &grid); // "Employee's Report"
void teamLeaderReport(Screen &screen, const Grid &grid); // "Team Leader Report"

} // namespace EmployeeExport
