#pragma once

#include "employees/EmployeeSearch.h"
#include "employees/screens/PersonReportScreen.h"

#include <optional>

class EmployeeShortcutPanel;

// The employee report: every column of the employees the search found, rows painted by
// employee type. It searches again each time it becomes active, so it shows current data.
class frmreportgridofemp : public PersonReportScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofemp(ScreenHost &host);

    // Shows a search's result and remembers the search for the next activation.
    void showResult(const EmployeeSearchRequest &request, Table table, quint64 seen = ShownRows::unknownVersion);

    QPushButton *cmdletter;
    QPushButton *cmdcalendar; // the chosen employees' shifts of the coming year, for a calendar program
    EmployeeShortcutPanel *shortcuts;

protected:
    std::optional<Table> rerunSearch(Prompter &silent) override;
    void openForModify(int id) override;
    bool confirmAndDelete(int id) override;
    void activated() override;

private:
    void letter();
    void calendar();

    std::optional<EmployeeSearchRequest> m_request;
};
