#pragma once

#include "reminders/ReminderSearch.h"
#include "shell/widgets/Screen.h"

class Grid;
class QLabel;
class QPushButton;

// The reminders found; an Admin may modify or delete them from here.
class frmRemReport1 : public Screen
{
    Q_OBJECT
public:
    explicit frmRemReport1(ScreenHost &host);

    QLabel *lblTitle;
    Grid *ReminderGrid;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdExit;

    // Shows a result and keeps its search, which runs again on activation and after a delete.
    void showResult(const ReminderSearch::Request &request, const Table &table);

protected:
    void activated() override;

private:
    void refresh();
    void modify();
    void deleteSelected();

    ReminderSearch::Request m_request;
    bool m_hasRequest = false;
};
