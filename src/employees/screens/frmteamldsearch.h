/*
 * Declares the team-leader search screen, whose widgets are public members: a tick box for each
 * criterion beside its input, with two text boxes for the ID and two date pickers for the birth
 * date.
 */
#pragma once

#include "employees/TeamLeader.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The team-leader search: the ticked criteria list team leaders on the team-leader report.
class frmteamldsearch : public Screen
{
    Q_OBJECT
public:
    explicit frmteamldsearch(ScreenHost &host);

    TeamLeaderSearchRequest request() const;
    void search();

    QCheckBox *chktlID, *chkfirstname, *chklastname, *chkbirthdate, *Chkpc, *chkaddress, *chkcity,
        *chktelehome, *chktelecell, *Chkgender, *chkActive, *chkprovince;
    QLineEdit *txttlID1, *txttlID2, *txtfirstname, *txtlastname, *txtpc, *txtadd, *txttelhome, *txttelcell;
    DatePicker *dtpbd1, *dtpbd2;
    QComboBox *cmbcity, *cmbgender, *cmbActive, *cmbprovince;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};
