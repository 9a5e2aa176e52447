#pragma once

#include "scheduling/Schedule.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The schedule's criteria: the period, call centre, employee type, names, departments of the
// booked shifts and team leaders. Search fills the schedule grid.
class frmsch1 : public Screen
{
    Q_OBJECT
public:
    explicit frmsch1(ScreenHost &host);

    Schedule::Request request() const;
    void search();

    DatePicker *dtpFrom;
    DatePicker *dtpTo;
    QCheckBox *Chkposition;
    QComboBox *cmbpo;
    QCheckBox *Chkemptype;
    QComboBox *cmbemptype;
    QCheckBox *chkfirstname;
    QLineEdit *txtfirstname;
    QCheckBox *chklastname;
    QLineEdit *txtlastname;
    QCheckBox *chkDept;
    QListWidget *lstdept;
    QPushButton *cmdDeptSelectAll;
    QPushButton *cmdDeptClearAll;
    QCheckBox *chkTl;
    QListWidget *lstteamld;
    QPushButton *cmdTlSelectAll;
    QPushButton *cmdTlClearAll;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    void load();
};
