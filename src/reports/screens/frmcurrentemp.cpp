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
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdExit = button(this, "cmdExit", u"E&xit"_s);
    shortcuts = new EmployeeShortcutPanel(host, M, EmployeeShortcutPanel::forHost(u"frmcurrentemp"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Currently Working Employees"_s, this));
    layout->addWidget(M);
    layout->addLayout(buttonRow({cmdexport, cmdExit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *M); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    guarded([this] { M->setTable(CurrentlyWorking::list(db(), clock().now())); });
}

void frmcurrentemp::activated()
{
    shortcuts->refreshEnabled();
}
