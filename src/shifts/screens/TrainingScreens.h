#pragma once

#include "kits/CriteriaForm.h"
#include "kits/ShiftResultScreen.h"
#include "shell/widgets/Screen.h"
#include "shifts/Training.h"

class DatePicker;
class EmployeeShortcutPanel;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Records the training of one employee for several shifts at once.
class frmtrainedmain : public Screen
{
    Q_OBJECT
public:
    explicit frmtrainedmain(ScreenHost &host);
    void save();
    // Another list's employee: chosen in the employee box when it is listed.
    void showEmployee(int employeeId, const QString &name);

    QComboBox *cmbemptype; // the employees; their ids are the entries' data
    QListWidget *lstShiftID;
    DatePicker *DTPdate;
    QPushButton *cmdsave;
    QPushButton *cmdadd;
    QPushButton *cmdexit;
};

// Changes the date of a training or deletes it.
class frmtrainedmodify : public Screen
{
    Q_OBJECT
public:
    explicit frmtrainedmodify(ScreenHost &host);

    // Opens the training with this number: its employee, shift and date chosen.
    bool openTraining(int trainingId);
    void search();
    void modify();
    void deleteTraining();

    QComboBox *cmbemptype;
    QPushButton *cmdSearch;
    QComboBox *cmbshiftid;
    DatePicker *DTPdate;
    QPushButton *cmdmodify;
    QPushButton *cmddelete;
    QPushButton *cmdexit;

private:
    Training::ChangeRequest change() const;
    void shiftChosen();
};

// Criteria of the training list.
class frmTrainingReport : public Screen
{
    Q_OBJECT
public:
    explicit frmTrainingReport(ScreenHost &host);

    Training::SearchRequest request() const;
    void search();
    // Another list's employee: the employee-number range set to him alone, then searched.
    void searchEmployee(int employeeId);

    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    CriteriaForm m_form;
};

// The trainings found; delete, or open one on the modify screen.
class frmreportgridoftrained : public ShiftResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridoftrained(ScreenHost &host);

    void modify();
    void deleteCurrent();

    Grid *MSHFlexGrid1;
    QPushButton *CmdDelete;
    QPushButton *cmdModify;
    QPushButton *cmdExport;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void searchAgain(Prompter &quiet) override;
};

// What the training shortcut of an employee list does with its employee: the training list
// offers him on the training screen, every other list searches his trainings.
void openTrainingForEmployee(ScreenHost &host, const QVariant &argument);
