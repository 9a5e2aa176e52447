#pragma once

#include "employees/EmployeeSearch.h"
#include "shell/widgets/Screen.h"

#include <optional>

class EmployeeShortcutPanel;
class Grid;
class QPushButton;

// The employee report: every column of the employees the search found, rows painted by
// employee type. It searches again each time it becomes active, so it shows current data.
class frmreportgridofemp : public Screen
{
    Q_OBJECT
public:
    explicit frmreportgridofemp(MDIRotaweave &main);

    // Shows a search's result and remembers the search for the next activation.
    void showResult(const EmployeeSearchRequest &request, Table table);
    // Runs the remembered search again.
    void searchAgain();

    Grid *MSHFlexGrid1;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdExport;
    QPushButton *cmdletter;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The EmpID of the current row, or 0 when the row has none.
    int currentEmployeeId() const;
    void modify();
    void remove();
    void letter();
    void applyAccess();

    std::optional<EmployeeSearchRequest> m_request;
};
