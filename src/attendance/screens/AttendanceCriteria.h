#pragma once

#include "attendance/AttendanceReports.h"
#include "kits/CriteriaForm.h"

#include <QCoreApplication>
#include <memory>

class Screen;
class QCheckBox;
class QComboBox;
class QGridLayout;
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
        QString province = QCoreApplication::translate("AttendanceCriteria", "Pro&vince");
    };
    EmployeeCriteriaControls(Screen *screen, Captions captions);

    // The rows before and after the report's own criteria.
    void addNameRows(ShiftScreenKit::CriteriaRows &rows);
    void addPlaceRows(ShiftScreenKit::CriteriaRows &rows);
    // The report's own rows, made after the employee's so the keyboard follows the rows.
    CriteriaForm &addOwnRows(const QList<CriteriaForm::Row> &rows);
    // The criteria grid: the name rows, the report's own rows, the place rows.
    QGridLayout *layout();
    // Fills the lists and the type-ahead, the report's own rows' too; Status ticked with "Active".
    void fill();
    AttendanceReports::EmployeeCriteria criteria() const;
    // The control a refused search points at; nullptr for the report's own ones.
    QWidget *control(AttendanceReports::Focus focus) const;

private:
    Screen *m_screen;
    CriteriaForm m_form;
    std::unique_ptr<CriteriaForm> m_own;
};

// The text of a choice-only list, or nothing while no entry is chosen.
QString chosenText(const QComboBox *box);
