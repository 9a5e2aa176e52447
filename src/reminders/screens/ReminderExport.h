#pragma once

#include <QString>

class Grid;
class Screen;

namespace ReminderExport {

// The action of the reminder list's Export button: the grid as shown, under a title.
void exportGrid(Screen &screen, const Grid &grid, const QString &title);

} // namespace ReminderExport
