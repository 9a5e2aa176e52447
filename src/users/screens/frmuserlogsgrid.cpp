#include "users/screens/frmuserlogsgrid.h"

#include "common/SilentPrompter.h"
#include "reports/screens/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmuserlogsgrid::frmuserlogsgrid(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(QStringLiteral("User Logs Report "));
    setOpensMaximised(true);
    lblTitle = ScreenParts::TitleLabel(QStringLiteral("User Logs Report "), this);
    MSHflexreport1 = new Grid(this);
    MSHflexreport1->setObjectName(QStringLiteral("MSHflexreport1"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdexit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(MSHflexreport1);
    layout->addLayout(ScreenParts::ButtonRow({cmdDelete, cmdExport, cmdexit}));

    connect(cmdDelete, &QPushButton::clicked, this, &frmuserlogsgrid::deleteSelected);
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHflexreport1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmuserlogsgrid::showResult(const UserLogs::Search &search, const Table &table)
{
    m_search = search;
    m_hasSearch = true;
    MSHflexreport1->setTable(table);
}

void frmuserlogsgrid::activated()
{
    refresh();
}

void frmuserlogsgrid::refresh()
{
    if (!m_hasSearch)
        return;
    guarded([&] {
        SilentPrompter silent;
        ScreenParts::ShowIfChanged(*MSHflexreport1, UserLogs::search(db(), silent, m_search).table);
    });
}

void frmuserlogsgrid::deleteSelected()
{
    // The rows from the current one to the end of the selection, whichever way it was made.
    const QList<int> ids = UserLogs::idsInRows(MSHflexreport1->toTable(), UserLogs::logIdColumn,
                                               MSHflexreport1->row(), MSHflexreport1->rowSel());
    if (ids.isEmpty())
        return;
    if (!prompter().confirm(QStringLiteral("Do you want to Delete Selected Records")))
        return;
    guarded([&] {
        UserLogs::deleteSessions(db(), ids);
        prompter().message(QStringLiteral("Records Deleted"));
    });
    refresh();
}
