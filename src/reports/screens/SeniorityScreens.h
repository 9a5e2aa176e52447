/*
 * Declares the full-timers' seniority criteria screen, the grid screen it opens with the found
 * table, and the part-timers' screen, which searches and shows its results in one place.
 */
#pragma once

#include "kits/CriteriaForm.h"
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
    // Builds a fresh request from the form's current inputs on each call.
    Seniority::FullTimeRequest request() const;
    void search();

    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    // Holds every criteria input, each one looked up by its widget name.
    CriteriaForm m_form;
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
