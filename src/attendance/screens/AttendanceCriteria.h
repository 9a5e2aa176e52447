#pragma once

#include "attendance/AttendanceReports.h"

class Screen;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
namespace ShiftScreenKit {
class CriteriaRows;
}

// The employee criteria of the three attendance criteria screens: the number range, the
// names, and the places and person of the employee, each behind its tick box.
class EmployeeCriteriaControls
{
public:
    struct Captions
    {
        QString province = QStringLiteral("Pro&vince");
    };
    EmployeeCriteriaControls(Screen *screen, Captions captions);

    // The rows before and after the report's own criteria.
    void addNameRows(ShiftScreenKit::CriteriaRows &rows);
    void addPlaceRows(ShiftScreenKit::CriteriaRows &rows);
    // Fills the lists and the type-ahead; Status ticked with "Active".
    void fill();
    AttendanceReports::EmployeeCriteria criteria() const;
    // The control a refused search points at; nullptr for the report's own ones.
    QWidget *control(AttendanceReports::Focus focus) const;

    QCheckBox *chkEmpID;
    QLineEdit *txtEmpID1;
    QLineEdit *txtEmpID2;
    QCheckBox *chkFirstName;
    QLineEdit *txtFirstName;
    QCheckBox *chkLastName;
    QLineEdit *txtLastName;
    QCheckBox *chkCity;
    QComboBox *cmbcity;
    QCheckBox *chkEmpType;
    QComboBox *cmbemptype;
    QCheckBox *chkPostalCode;
    QComboBox *cmbpc;
    QCheckBox *chkGender;
    QComboBox *cmbgender;
    QCheckBox *chkStatus;
    QComboBox *cmbstatus;
    QCheckBox *chkProvince;
    QComboBox *cmbprovince;
    QCheckBox *chkCallCenter;
    QComboBox *cmbposition;

private:
    Screen *m_screen;
};

// The text of a choice-only list, or nothing while no entry is chosen.
QString chosenText(const QComboBox *box);
