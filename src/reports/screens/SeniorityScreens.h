#pragma once

#include "reports/Seniority.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The criteria of the full-timers' seniority.
class frmseniorityreportofFT : public Screen
{
    Q_OBJECT
public:
    explicit frmseniorityreportofFT(ScreenHost &host);
    Seniority::FullTimeRequest request() const;
    void search();

    QCheckBox *chkempid;
    QLineEdit *txtempID1;
    QLineEdit *txtempID2;
    QCheckBox *chkfirstname;
    QLineEdit *txtfirstname;
    QCheckBox *chklastname;
    QLineEdit *txtlastname;
    QCheckBox *chkhiredate;
    DatePicker *dtphd1;
    DatePicker *dtphd2;
    QCheckBox *chkbirthdate;
    DatePicker *dtpbd1;
    DatePicker *dtpbd2;
    QCheckBox *chktermdate;
    DatePicker *dtptd1;
    DatePicker *dtptd2;
    QCheckBox *ChkGender;
    QComboBox *cmbgender;
    QCheckBox *chkpp;
    QComboBox *cmbpp;
    QCheckBox *chkpc;
    QLineEdit *txtpc;
    QCheckBox *chkpositions;
    QComboBox *cmbpositions; // each entry's data is its id (the twin cmbpositionsID)
    QCheckBox *chkaddress;
    QComboBox *cmbaddress;
    QCheckBox *chkcity;
    QComboBox *cmbcity;
    QCheckBox *chkteamleader;
    QComboBox *cmbteamleader; // last names; data: cmbteamleaderID
    QCheckBox *chktelehome;
    QLineEdit *txttelhome;
    QCheckBox *chktelecell;
    QLineEdit *txttelcell;
    QCheckBox *chkperAtted;
    QComboBox *cmbpa;
    QCheckBox *chkprovince;
    QComboBox *cmbprovince; // data: cmbprovinceID
    QCheckBox *chkstatus;
    QComboBox *cmbstatus;
    QCheckBox *chkftdate;
    DatePicker *dtpftdate1;
    DatePicker *dtpftdate2;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The full-timers, earliest full-timer date first.
class frmSeniorityreportgridofFT : public Screen
{
    Q_OBJECT
public:
    explicit frmSeniorityreportgridofFT(ScreenHost &host);
    void showResult(const Table &table);

    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
};

// Part-timers and all others, most hours first.
class frmreportofpt : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofpt(ScreenHost &host);
    void search();

    QCheckBox *chkpositions;
    QComboBox *cmbpositions; // data: cmbpositionsID
    QPushButton *cmdsearch;
    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
};
