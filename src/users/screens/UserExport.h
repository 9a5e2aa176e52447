#pragma once

#include <QString>

class Grid;
class Screen;

namespace UserExport {

// The action of every Export button of the user screens: the grid as shown, under a title.
void exportGrid(Screen &screen, const Grid &grid, const QString &title);

} // namespace UserExport
