/*
 * Declares the team-leader report, which implements the search rerun and the modify and delete
 * actions of PersonReportScreen for team leaders.
 */
#pragma once

#include "employees/TeamLeader.h"
#include "employees/screens/PersonReportScreen.h"

#include <optional>

// The team-leader report; searches again each time it becomes active.
class frmreportgridoftl : public PersonReportScreen
{
    Q_OBJECT
public:
    explicit frmreportgridoftl(ScreenHost &host);

    void showResult(const TeamLeaderSearchRequest &request, Table table, quint64 seen = ShownRows::unknownVersion);

protected:
    std::optional<Table> rerunSearch(Prompter &silent) override;
    void openForModify(int id) override;
    bool confirmAndDelete(int id) override;

private:
    // Empty until showResult runs; while it is empty, rerunSearch returns nothing.
    std::optional<TeamLeaderSearchRequest> m_request;
};
