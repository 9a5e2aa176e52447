#pragma once

#include "scheduling/SwitchReport.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The criteria of the switch report: a period of decision dates and criteria on the
// requester, the acceptor and the decision.
class frmswitchswapreport : public Screen
{
    Q_OBJECT
public:
    explicit frmswitchswapreport(ScreenHost &host);

    SwitchReport::Request request() const;
    void search();

    PeriodOptions period;
    QCheckBox *chkfirstname1;
    QLineEdit *txtfirstname1;
    QCheckBox *chklastname1;
    QLineEdit *txtlastname1;
    QCheckBox *chkshiftid1;
    QComboBox *cmbshiftid1;
    QCheckBox *chkdept1;
    QComboBox *cmbdept1;
    QCheckBox *chkfirstname2;
    QLineEdit *txtfirstname2;
    QCheckBox *chklastname2;
    QLineEdit *txtlastname2;
    QCheckBox *chkshiftid2;
    QComboBox *cmbshiftid2;
    QCheckBox *chkdept2;
    QComboBox *cmbdept2;
    QCheckBox *chkAppden;
    QComboBox *cmbAppden;
    QCheckBox *chkoutput;
    QComboBox *cmboutput;
    QCheckBox *chksw;
    QComboBox *cmbsw;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};
