#include "users/screens/frmUserReport.h"

#include "shell/widgets/Grid.h"
#include "users/UserAccounts.h"
#include "reports/screens/ExportAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmUserReport::frmUserReport(MDIRotaweave &main)
    : Screen(main, Kind::Search)
{
    setWindowTitle(QStringLiteral("User Report"));
    lblTitle = new QLabel(QStringLiteral("User Report"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblTitle->setFont(big);
    MSHflexreport1 = new Grid(this);
    MSHflexreport1->setObjectName(QStringLiteral("MSHflexreport1"));
    cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdexit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(MSHflexreport1);
    layout->addLayout(buttons);
    resize(620, 420);

    guarded([&] { MSHflexreport1->setTable(UserAccounts::userReport(db())); });
    connect(cmdExport, &QPushButton::clicked, this,
        [this] { ExportAction::exportGrid(*this, *MSHflexreport1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}
