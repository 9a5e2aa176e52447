/*
 * Search screen that shows UserAccounts::userReport in a grid under a centred title, with Export
 * and Exit buttons. The report is loaded once, when the screen is built, and is not reloaded while
 * the screen stays open. Export hands the grid, as shown, to ExportAction.
 */
#include "users/screens/frmUserReport.h"

#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenParts.h"
#include "users/UserAccounts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmUserReport::frmUserReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("User Report"));
    lblTitle = ScreenParts::TitleLabel(tr("User Report"), this);
    MSHflexreport1 = new Grid(this);
    MSHflexreport1->setObjectName(QStringLiteral("MSHflexreport1"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(MSHflexreport1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    resize(620, 420);

    guarded([&] { MSHflexreport1->setTable(UserAccounts::userReport(db())); });
    // The lambda captures this; the grid is a child of the screen and lives as long as the screen
    // does.
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHflexreport1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}
