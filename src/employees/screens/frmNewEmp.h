#pragma once

#include "employees/screens/EmployeeForm.h"

// New Employee: adds an employee, or in modify mode (opened from the employee report)
// changes the one whose id it holds.
class frmNewEmp : public EmployeeForm
{
    Q_OBJECT
public:
    explicit frmNewEmp(ScreenHost &host);

    // Modify mode for the stored employee: the id in the hidden label, the fields from the
    // database, the save button reading "&Modify". False when no employee has the id.
    bool modify(int employeeId);
    bool isModifyMode() const { return m_employeeId != 0; }

    QLabel *Label1; // hidden: the employee id in modify mode

private:
    void save();
    void startEmpty();
};
