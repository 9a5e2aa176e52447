#pragma once

#include "shell/widgets/Screen.h"
#include "users/UserLogs.h"

#include <array>

class DatePicker;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// Looks up the login sessions by period, user name and user type.
class frmuserlogs : public Screen
{
    Q_OBJECT
public:
    explicit frmuserlogs(MDIRotaweave &main);

    std::array<QRadioButton *, 5> Option1 {};
    DatePicker *DTPicker1;
    DatePicker *DTPicker2;
    DatePicker *DTPicker3;
    QComboBox *Combo1; // month
    QComboBox *Combo6; // year of the month
    QComboBox *Combo2; // year
    QCheckBox *chkusername;
    QComboBox *cmbusername;
    QCheckBox *chkusertype;
    QComboBox *cmbusertype;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

    UserLogs::Search request() const;
    void search();
};
