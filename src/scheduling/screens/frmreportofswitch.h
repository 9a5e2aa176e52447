#pragma once

#include "scheduling/SwitchReport.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <optional>

class Grid;
class QPushButton;

// The stored switches a report search found, with Modify, Delete and Export.
class frmreportofswitch : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofswitch(ScreenHost &host);

    // Shows a search's result; the request is kept to search again.
    void showResult(const SwitchReport::Request &request, Table table, quint64 seen = ShownRows::unknownVersion);

    void modify();
    void deleteCurrent();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdexport;
    QPushButton *cmdExit;

protected:
    void activated() override;

private:
    void searchAgain();
    QString currentId() const;

    std::optional<SwitchReport::Request> m_request;
    ShownRows m_shown;
};
