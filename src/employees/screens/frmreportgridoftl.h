#pragma once

#include "employees/TeamLeader.h"
#include "shell/widgets/Screen.h"

#include <optional>

class Grid;
class QPushButton;

// The team-leader report; searches again each time it becomes active.
class frmreportgridoftl : public Screen
{
    Q_OBJECT
public:
    explicit frmreportgridoftl(MDIRotaweave &main);

    void showResult(const TeamLeaderSearchRequest &request, Table table);
    void searchAgain();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdExport;
    QPushButton *cmdExit;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int currentLeaderId() const;
    void modify();
    void remove();
    void applyAccess();

    std::optional<TeamLeaderSearchRequest> m_request;
};
