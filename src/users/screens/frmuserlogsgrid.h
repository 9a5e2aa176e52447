#pragma once

#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"
#include "users/UserLogs.h"

class Grid;
class QLabel;
class QPushButton;

// The sessions (and failed logins) found by the user-log search; selected rows can be deleted.
class frmuserlogsgrid : public Screen
{
    Q_OBJECT
public:
    explicit frmuserlogsgrid(ScreenHost &host);

    QLabel *lblTitle;
    Grid *MSHflexreport1;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

    // Shows a result and keeps its search, which runs again after a delete and on activation.
    void showResult(const UserLogs::Search &search, const UserLogs::Result &result,
                    quint64 seen = ShownRows::unknownVersion);

protected:
    void activated() override;

private:
    void refresh();
    void deleteSelected();

    UserLogs::Search m_search;
    ShownRows m_shown;
    bool m_hasSearch = false;
    QList<int> m_failedLoginIds; // per grid row, beside the grid
};
