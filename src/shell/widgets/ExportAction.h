#pragma once

#include "export/GridExport.h"

class Grid;
class Screen;

// The Export button of a screen in one call: the maker's name comes from the main window, the
// opener and the prompter from the screen's services, and the title and layout from the
// catalog entry of the screen's class.
namespace ExportAction {

// Exports a request the screen built with ExportCatalog (time card, calendar, tabs, lists …).
ExportResult run(Screen &screen, const ExportRequest &request);

// Exports what the grid shows in the screen's own layout (the common layout or the pending
// list), with the subtitle on the screens that carry one.
ExportResult exportGrid(Screen &screen, const Grid &grid, const QString &subtitle = {});

} // namespace ExportAction
