#include "shell/widgets/ExportAction.h"

#include "common/Platform.h"
#include "export/ExportCatalog.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/GridPrinter.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ScreenHost.h"

#include <QGuiApplication>

namespace ExportAction {

ExportResult run(Screen &screen, const ExportRequest &request)
{
    // A print asks the export for its request and prints it instead of writing the workbook.
    if (GridPrinter::offer(request)) {
        ExportResult captured;
        captured.opened = true;
        return captured;
    }
    // A large grid takes a moment to write; the cursor says so, but not over the message box.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ExportResult result =
        GridExport::exportToSpreadsheet(request, screen.host().makerName(), screen.services().opener);
    QGuiApplication::restoreOverrideCursor();
    if (result.written && result.sheets > 1)
        screen.prompter().information(GridExport::continuedMessage(result.sheets));
    if (!result.opened)
        screen.prompter().message(result.message(),
                                  result.written ? PromptIcon::Information : PromptIcon::Critical);
    return result;
}

ExportResult exportGrid(Screen &screen, const Grid &grid, const QString &subtitle)
{
    const QString screenName = QString::fromLatin1(screen.metaObject()->className());
    // Every row, also of a report still being read.
    grid.completeRows();
    return run(screen, ExportCatalog::grid(screenName, grid.toTable(), subtitle));
}

} // namespace ExportAction
