#pragma once

#include "employees/TeamLeader.h"
#include "employees/screens/PersonalFields.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// New Team Leader: adds a team leader, or in modify mode (from the team-leader report)
// changes the one whose id it holds.
class frmNewTL : public Screen
{
    Q_OBJECT
public:
    explicit frmNewTL(ScreenHost &host);

    // Modify mode for the stored team leader; false when none has the id.
    bool modify(int leaderId);
    bool isModifyMode() const { return m_leaderId != 0; }

    QLineEdit *txtfn;
    QLineEdit *txtln;
    QLineEdit *txtaddress;
    QComboBox *cmbcity;
    QComboBox *cmbProvince;
    MaskedEdit *MaskEdBox3;
    MaskedEdit *MaskEdBox1;
    MaskedEdit *MaskEdBox2;
    DatePicker *DTPDOB;
    QComboBox *cmbGender;
    QCheckBox *chkActive;
    QPushButton *cmdsave;
    QPushButton *cmdAddNew;
    QPushButton *cmdexit;
    QLabel *Label1; // hidden: the id in modify mode

private:
    void startEmpty();
    void fillLists();
    TeamLeader record() const;
    void save();

    int m_leaderId = 0;
    PersonalFields m_personal {};
};
