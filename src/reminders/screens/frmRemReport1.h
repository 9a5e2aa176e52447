#pragma once

#include "reminders/ReminderSearch.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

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
    void showResult(const ReminderSearch::Request &request, const Table &table,
                    quint64 seen = ShownRows::unknownVersion);

protected:
    void activated() override;

private:
    void refresh();
    void modify();
    void deleteSelected();

    ReminderSearch::Request m_request;
    bool m_hasRequest = false;
    ShownRows m_shown;
};
