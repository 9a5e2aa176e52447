/*
 * Shows the rows found by a user-log search in a Grid and keeps that search so it can run again.
 * showResult stores the search, the data version it was read at, and the failed-login ids listed
 * per row. On activation, the search runs again only when ShownRows reports the shown rows out of
 * date. Delete collects log ids from the grid and failed-login ids from the side list for the
 * selected rows, asks for confirmation, deletes them and refreshes.
 */
#include "users/screens/frmuserlogsgrid.h"

#include "common/SilentPrompter.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmuserlogsgrid::frmuserlogsgrid(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("User Logs Report "));
    setOpensMaximised(true);
    lblTitle = ScreenParts::TitleLabel(tr("User Logs Report "), this);
    MSHflexreport1 = new Grid(this);
    MSHflexreport1->setObjectName(QStringLiteral("MSHflexreport1"));
    cmdDelete = new QPushButton(tr("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(MSHflexreport1);
    layout->addLayout(ScreenParts::ButtonRow({cmdDelete, cmdexport, cmdexit}));

    connect(cmdDelete, &QPushButton::clicked, this, &frmuserlogsgrid::deleteSelected);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHflexreport1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmuserlogsgrid::showResult(const UserLogs::Search &search, const UserLogs::Result &result, quint64 seen)
{
    m_search = search;
    // Records the data version seen before the search, so activated() can tell whether rows
    // changed since.
    m_shown.readAt(seen, search);
    m_hasSearch = true;
    // Kept beside the grid, row by row, so deleteSelected can map a selection to failed-login ids.
    m_failedLoginIds = result.failedLoginIds;
    MSHflexreport1->setTable(result.table);
}

void frmuserlogsgrid::activated()
{
    // Rows read since the last change are still current.
    if (m_hasSearch && !m_shown.current(db(), m_search))
        refresh();
}

void frmuserlogsgrid::refresh()
{
    // Before the first showResult there is no search to run.
    if (!m_hasSearch)
        return;
    guarded([&] {
        // A SilentPrompter is used in place of prompter(), which the first search used.
        SilentPrompter silent;
        const quint64 seen = db().dataVersion();
        const UserLogs::Result result = UserLogs::search(db(), silent, m_search);
        m_failedLoginIds = result.failedLoginIds;
        ScreenParts::ShowIfChanged(*MSHflexreport1, result.table);
        // The version read before this search is stored after the table is shown.
        m_shown.readAt(seen, m_search);
    });
}

void frmuserlogsgrid::deleteSelected()
{
    // The rows from the current one to the end of the selection, whichever way it was made.
    const int row = MSHflexreport1->row();
    // row and rowSel can come in either order; both helpers take the pair as given.
    const int rowSel = MSHflexreport1->rowSel();
    const QList<int> ids = UserLogs::idsInRows(MSHflexreport1->toTable(), UserLogs::logIdColumn, row, rowSel);
    const QList<int> failed = UserLogs::failedLoginsInRows(m_failedLoginIds, row, rowSel);
    // A selection with nothing to delete returns before any question is asked.
    if (ids.isEmpty() && failed.isEmpty())
        return;
    if (!prompter().confirm(tr("Do you want to Delete Selected Records")))
        return;
    guarded([&] {
        UserLogs::deleteRows(db(), ids, failed);
        prompter().message(tr("Records Deleted"));
    });
    // Runs after the guarded block whether or not the delete succeeded, so the grid shows what is
    // now stored.
    refresh();
}
