#pragma once

#include "employees/screens/EmployeeForm.h"

class QComboBox;

// Modify Employee (Admin only): picks an employee from the list, changes or deletes him.
class frmModifyEmp : public EmployeeForm
{
    Q_OBJECT
public:
    explicit frmModifyEmp(ScreenHost &host);

    QComboBox *cmbemp; // last name + " " + first name; the ids as item data

    // Shows the stored employee, as picking him in the list does.
    void pick(int employeeId);

private:
    void startAgain();
    void save();
    void remove();
};
