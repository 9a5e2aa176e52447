/*
 * Adds employees with the shared EmployeeForm fields, or edits an existing one once modify has
 * loaded it. The mode follows m_employeeId: zero means a new record, anything else a change. save
 * uses the mode to decide whether to clear the form for the next entry or close the screen. Label1
 * stays hidden and only holds the loaded id as text.
 */
#include "employees/screens/frmNewEmp.h"

#include "common/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmNewEmp::frmNewEmp(ScreenHost &host)
    : EmployeeForm(host, Variant::NewEmployee)
{
    setWindowTitle(tr("New Employee"));
    setEscPrompt(tr("Do You want to exit"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    connect(cmdsave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { startEmpty(); });
    startEmpty();
}

void frmNewEmp::startEmpty()
{
    applyDefaults();
    Label1->clear();
    cmdsave->setText(tr("&Save"));
    txtfn->setFocus();
}

bool frmNewEmp::modify(int employeeId)
{
    bool found = false;
    guarded([&] {
        const auto employee = Employees::load(db(), employeeId);
        if (!employee)
            return;
        // Refreshes the code lists first, so they are current when the record's values are shown
        // in them.
        fillCodeLists();
        showRecord(*employee);
        Label1->setText(QString::number(employeeId));
        cmdsave->setText(tr("&Modify"));
        found = true;
    });
    return found;
}

void frmNewEmp::save()
{
    const Employee employee = record();
    if (const auto refusal = Employees::validate(employee, Employees::Form::NewEmployee)) {
        refuse(*refusal);
        return;
    }
    // Read before saving, because it decides between closing the screen and clearing the form.
    const bool modifying = isModifyMode();
    if (!guarded([&] { Employees::save(db(), employee); }))
        return;
    prompter().message(tr("Record Saved "));
    // A new employee leaves the screen empty for the next one; a change closes it.
    if (modifying)
        closeScreen();
    else
        startEmpty();
}
