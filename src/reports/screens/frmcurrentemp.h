#pragma once

#include "shell/widgets/Screen.h"

class EmployeeShortcutPanel;
class Grid;
class QPushButton;

// The employees on a shift when the screen opens; not refreshed while it stays open.
class frmcurrentemp : public Screen
{
    Q_OBJECT
public:
    explicit frmcurrentemp(ScreenHost &host);

    Grid *M;
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;
};
