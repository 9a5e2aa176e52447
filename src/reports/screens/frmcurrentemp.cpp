/*
 * Shows the employees on a shift when the screen opens. The constructor lays out a title, a grid,
 * Export and Exit buttons and an employee shortcut panel tied to the grid, then fills the grid
 * once from CurrentlyWorking::list at the clock's current time. Each later activation only
 * re-checks which shortcuts are enabled.
 */
#include "reports/screens/frmcurrentemp.h"

#include "common/Platform.h"
#include "reports/CurrentlyWorking.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

frmcurrentemp::frmcurrentemp(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Currently Working Employees"));
    M = named(new Grid(this), "M");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));
    shortcuts = new EmployeeShortcutPanel(host, M, EmployeeShortcutPanel::forHost(u"frmcurrentemp"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Currently Working Employees"), this));
    layout->addWidget(M);
    layout->addLayout(buttonRow({cmdexport, cmdExit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *M); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    // This is the only load of the grid. activated() does not reload it, so the list stays as it
    // was when the screen opened.
    guarded([this] { M->setTable(CurrentlyWorking::list(db(), clock().now())); });
}

void frmcurrentemp::activated()
{
    shortcuts->refreshEnabled();
}
