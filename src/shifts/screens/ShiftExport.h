#pragma once

#include "shell/Table.h"

#include <QString>

class Screen;

// What every Export button of the shift, cancellation and training lists does with its grid.
void exportShiftGrid(Screen &screen, const QString &screenName, const QString &title, const Table &table);
