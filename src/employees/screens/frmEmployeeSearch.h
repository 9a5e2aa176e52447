#pragma once

#include "employees/EmployeeSearch.h"
#include "shell/widgets/Screen.h"

#include <array>

class DatePicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The employee search engine: tick any criteria, choose the order, and the employee report
// lists the matching employees.
class frmEmployeeSearch : public Screen
{
    Q_OBJECT
public:
    explicit frmEmployeeSearch(ScreenHost &host);

    // What the controls ask for.
    EmployeeSearchRequest request() const;
    // Runs the search; the report opens with the employees found (nothing happens when none).
    void search();

    QCheckBox *chkempid, *chkempno, *chkfirstname, *chklastname, *chksickcode, *chkdeptcode, *chkhiredate,
        *chkbirthdate, *chktermdate, *chkfullavaildt, *Chkemptype, *Chkgender, *chkpp, *Chkpc, *chkpositions,
        *chkaddress, *chkcity, *chkteamleader, *chktelehome, *chktelecell, *chkperAtted, *chkprovince,
        *chkstatus, *chkftdate, *chkMemo, *chkfullavail, *chkmorn, *chknoon, *chknight, *chkrest, *chkworking;
    std::array<QCheckBox *, 7> chkDay {};
    QLineEdit *txtempID1, *txtempID2, *txtempno, *txtfirstname, *txtlastname, *txtsickcode, *txtdeptcode,
        *txtpc, *txttelhome, *txttelcell, *txtmemo, *txtrest;
    DatePicker *dtphd1, *dtphd2, *dtpbd1, *dtpbd2, *dtptd1, *dtptd2, *dtpavaildt1, *dtpavaildt2, *dtpftdate1,
        *dtpftdate2;
    QComboBox *cmbemptype, *cmbgender, *cmbpp, *cmbpositions, *cmbaddress, *cmbcity, *cmbteamleader, *cmbpa,
        *cmbprovince, *cmbstatus, *cmbfullavail, *cmbmorn, *cmbnoon, *cmbnight, *cmbwork;
    std::array<QRadioButton *, 16> Option1 {}; // index 13 is not used
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};
