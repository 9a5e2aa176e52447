#pragma once

#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"
#include "users/UserLogs.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// Looks up the login sessions by period, user name and user type, and on request the failed
// login attempts among them.
class frmuserlogs : public Screen
{
    Q_OBJECT
public:
    explicit frmuserlogs(ScreenHost &host);

    PeriodOptions period;
    QCheckBox *chkusername;
    QComboBox *cmbusername;
    QCheckBox *chkusertype;
    QComboBox *cmbusertype;
    QCheckBox *chkfailedlogins; // unticked: the sessions alone
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

    UserLogs::Search request() const;
    void search();
};
