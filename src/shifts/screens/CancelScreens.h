/*
 * Declares the shift-cancellation entry, criteria and result screens. Their widgets are public
 * members, so other code can read them directly. For example, frmSftCanReport1::searchAgain calls
 * request() on an open frmSftCanReport. Every widget pointer is assigned in its screen's
 * constructor, and the widgets are created with the screen as their Qt parent.
 */
#pragma once

#include "shell/widgets/Screen.h"
#include "shifts/ShiftCancellation.h"
#include "kits/ShiftResultScreen.h"

#include <array>

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// Cancels the ticked shifts on every date of a range.
class frmSftCancel : public Screen
{
    Q_OBJECT
public:
    explicit frmSftCancel(ScreenHost &host);
    void save();
    void tickAll(bool ticked);

    DatePicker *DTPicker1;
    DatePicker *DTPicker2;
    QListWidget *lstShiftID;
    QPushButton *cmdSelect;
    QPushButton *cmdClear;
    QPushButton *cmdSave;
    QPushButton *cmdAddNew;
    QPushButton *cmdExit;
};

// Criteria of the list of cancellations: a period and optional filters.
class frmSftCanReport : public Screen
{
    Q_OBJECT
public:
    explicit frmSftCanReport(ScreenHost &host);

    ShiftCancellation::SearchRequest request() const;
    void search();

    // The index of each option is the ShiftCancellation::Period that request() sends. Index 4,
    // Complete, starts checked.
    std::array<QRadioButton *, 5> Option1 {};
    DatePicker *DTPicker1;
    DatePicker *DTPicker2;
    DatePicker *DTPicker3;
    // Combo1 holds the month, Combo6 the month's year and Combo2 the year period's year.
    QComboBox *Combo1;
    QComboBox *Combo6;
    QComboBox *Combo2;
    QCheckBox *chkShiftID;
    QComboBox *cmbShiftID;
    QCheckBox *chkDept;
    QComboBox *cmbDept;
    QCheckBox *chkTl;
    QComboBox *cmbtl;
    QCheckBox *chkTime;
    QTimeEdit *time1;
    QTimeEdit *time2;
    QPushButton *cmdSearch;
    QPushButton *cmdExit;
};

// The cancellations found, with their total time; deletes one at a time.
class frmSftCanReport1 : public ShiftResultScreen
{
    Q_OBJECT
public:
    explicit frmSftCanReport1(ScreenHost &host);

    void showResult(const ShiftCancellation::SearchResult &result);
    void deleteCurrent();

    QLabel *lblheading;
    Grid *sftcanGrid;
    QPushButton *cmdDelete;
    QPushButton *cmdExport;
    QPushButton *cmdExit;

protected:
    void searchAgain(Prompter &quiet) override;
};
