/*
 * Team-leader version of the person report: it keeps the last TeamLeaderSearchRequest, rebuilds
 * and reruns it on reactivation, opens frmNewTL to modify a row and deletes through TeamLeaders.
 */
#include "employees/screens/frmreportgridoftl.h"

#include "employees/screens/frmNewTL.h"
#include "shell/widgets/ScreenHost.h"

frmreportgridoftl::frmreportgridoftl(ScreenHost &host)
    : PersonReportScreen(host, tr("Team Leader Report"), EnterModifies::OnPress)
{
    // No shortcut panel is passed, unlike in the employee report.
    addButtonRow(nullptr);
}

void frmreportgridoftl::showResult(const TeamLeaderSearchRequest &request, Table table, quint64 seen)
{
    m_request = request;
    showTable(std::move(table), seen);
}

std::optional<Table> frmreportgridoftl::rerunSearch(Prompter &silent)
{
    if (!m_request)
        return std::nullopt;
    // A stop from build gives no table, so the caller keeps what is already shown.
    const auto built = TeamLeaderSearch::build(*m_request, db(), silent);
    const auto *statement = std::get_if<TeamLeaderSearch::Statement>(&built);
    if (!statement)
        return std::nullopt;
    return TeamLeaderSearch::report(db(), *statement);
}

void frmreportgridoftl::openForModify(int id)
{
    host().show<frmNewTL>()->modify(id);
}

bool frmreportgridoftl::confirmAndDelete(int id)
{
    return TeamLeaders::confirmAndDelete(db(), prompter(), id);
}
