#pragma once

#include "shell/widgets/Screen.h"
#include "shifts/ShiftReports.h"
#include "kits/ShiftResultScreen.h"

#include <array>

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Finds shift definitions by their codes, code lists and week days.
class frmshiftsearch : public Screen
{
    Q_OBJECT
public:
    explicit frmshiftsearch(ScreenHost &host);

    // Runs the search with the current criteria; told refusals go through prompter.
    ShiftReports::ShiftSearchRequest request() const;
    ShiftReports::ShiftSearchResult runSearch(Prompter &prompter);
    void search();

    QCheckBox *chkshiftID;
    QComboBox *cmbShiftId;
    QCheckBox *chkdescription;
    QComboBox *cmbdescription;
    QCheckBox *chktl;
    QComboBox *cmbtl;
    QCheckBox *chkDepartment;
    QComboBox *cmbDepartment;
    QCheckBox *chkkey;
    QComboBox *cmbkey;
    QCheckBox *chkpager;
    QComboBox *cmbpager;
    std::array<QCheckBox *, 7> chkDay {};
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The shifts found, where a shift is opened for change or deleted (Admin only).
class frmreportgridofshift : public ShiftResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofshift(ScreenHost &host);

    void modify();
    void deleteShift();

    Grid *MSHFlexGrid1;
    QPushButton *cmdmodify;
    QPushButton *cmdDelete;
    QPushButton *cmdExport;
    QPushButton *cmdExit;

protected:
    void searchAgain(Prompter &quiet) override;
};

// Criteria of the sign-in sheet of booked shifts.
class frmSpecificShiftReport : public Screen
{
    Q_OBJECT
public:
    explicit frmSpecificShiftReport(ScreenHost &host);
    void search();

    QCheckBox *chksftid;
    QComboBox *cmbshiftid;
    QCheckBox *chkfirstname;
    QLineEdit *txtfirstname;
    QCheckBox *chklastname;
    QLineEdit *txtlastname;
    QCheckBox *chkdate;
    DatePicker *dtp1;
    DatePicker *dtp2;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The sign-in sheet: one row per booking, empty Sign-In and Sign-Out columns, the total.
class frmspecificshiftreportgrid : public ShiftResultScreen
{
    Q_OBJECT
public:
    explicit frmspecificshiftreportgrid(ScreenHost &host);

    Grid *Flex1;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
};
