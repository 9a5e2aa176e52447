#pragma once

#include "shell/widgets/Screen.h"

class Grid;
class QLabel;
class QPushButton;

// Every user with id, name and type; passwords are never shown.
class frmUserReport : public Screen
{
    Q_OBJECT
public:
    explicit frmUserReport(ScreenHost &host);

    QLabel *lblTitle;
    Grid *MSHflexreport1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
};
