#pragma once

#include "scheduling/PendingShifts.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class QListWidget;
class QPushButton;

// The upcoming pending shifts' criteria: a date (its Monday-to-Sunday week) and the
// departments and team leaders of the shifts.
class frmupcomingshift : public Screen
{
    Q_OBJECT
public:
    explicit frmupcomingshift(ScreenHost &host);

    PendingShifts::Filter filter() const;
    void search();

    DatePicker *dtp1;
    QListWidget *lstdept;
    QPushButton *cmdDeptSelectAll;
    QPushButton *cmdDeptClearAll;
    QListWidget *lstteamleader;
    QPushButton *cmdTlSelectAll;
    QPushButton *cmdTlClearAll;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};
