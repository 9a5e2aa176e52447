/*
 * Lets the user pick a stored employee from an editable, auto-completing name list, then edit the
 * EmployeeForm fields and save them, or delete the employee. Picking an entry goes through pick,
 * which loads the record and fills the form with showRecord. save validates and writes the form's
 * record, and remove asks before deleting; after either succeeds, startAgain resets the form and
 * rebuilds the name list. Both save and remove do nothing but prompt while m_employeeId is zero,
 * before any employee has been shown.
 */
#include "employees/screens/frmModifyEmp.h"

#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

} // namespace

frmModifyEmp::frmModifyEmp(ScreenHost &host)
    : EmployeeForm(host, Variant::ModifyEmployee)
{
    setWindowTitle(tr("Modify Employee"));
    cmbemp = new QComboBox(this);
    cmbemp->setObjectName(QStringLiteral("cmbemp"));
    cmbemp->setEditable(true);
    // NoInsert keeps typed text from becoming a new list entry, so every item keeps an employee id
    // as its data.
    cmbemp->setInsertPolicy(QComboBox::NoInsert);
    cmbemp->setMinimumContentsLength(30);
    auto *row = new QFormLayout;
    row->addRow(tr("Employee"), cmbemp);
    topLayout()->addLayout(row);
    // Completes typed text in the list's line edit from the last- and first-name columns of
    // tblemployee.
    FormHelpers::AutoCompleteTwoColumns(cmbemp->lineEdit(), db(), QStringLiteral("emp_emplastname"),
                                        QStringLiteral("emp_empfirstname"), QStringLiteral("tblemployee"));
    connect(cmbemp, &QComboBox::activated, this, [this](int index) {
        // An index of -1 means no entry was chosen, so no record is loaded.
        if (index >= 0)
            pick(cmbemp->itemData(index).toInt());
    });
    connect(cmdsave, &QPushButton::clicked, this, [this] { save(); });
    // The cmdAddNew button runs remove here, not a new-record action.
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { remove(); });
    // Enter in the termination date jumps to the consecutive days; Tab keeps the field order.
    FormHelpers::EnterMovesTo(DtpTermination, txtCons);
    startAgain();
}

void frmModifyEmp::startAgain()
{
    applyDefaults();
    // Availability dates start empty; the termination date shows today until one is picked.
    guarded([&] {
        // Keeps the list's signals quiet while it is cleared and refilled, so index-change
        // listeners don't see the intermediate states.
        const QSignalBlocker block(cmbemp);
        cmbemp->clear();
        for (const Employees::NameEntry &entry : Employees::namesByLastName(db()))
            cmbemp->addItem(entry.name, entry.id);
        // Leaves no entry selected and the text empty, so the next pick starts from a blank list.
        cmbemp->setCurrentIndex(-1);
        cmbemp->setEditText(QString());
    });
}

void frmModifyEmp::pick(int employeeId)
{
    guarded([&] {
        // When no employee has the id, nothing changes on the form.
        if (const auto employee = Employees::load(db(), employeeId)) {
            showRecord(*employee);
            const int index = cmbemp->findData(employeeId);
            // Selects the matching entry when pick was called from outside the list; the blocker
            // keeps that change from re-triggering anything.
            if (index >= 0 && cmbemp->currentIndex() != index) {
                const QSignalBlocker block(cmbemp);
                cmbemp->setCurrentIndex(index);
            }
        }
    });
}

void frmModifyEmp::save()
{
    if (m_employeeId == 0) {
        prompter().message(tr("Please select an employee first."));
        cmbemp->setFocus();
        return;
    }
    const Employee employee = record();
    if (const auto refusal = Employees::validate(employee, Employees::Form::ModifyEmployee)) {
        refuse(*refusal);
        return;
    }
    // When guarded reports failure, there is no message and the form keeps the edits.
    if (!guarded([&] { Employees::save(db(), employee); }))
        return;
    prompter().message(tr("Record Modified"));
    startAgain();
}

void frmModifyEmp::remove()
{
    if (m_employeeId == 0) {
        prompter().message(tr("Please select an employee first."));
        cmbemp->setFocus();
        return;
    }
    const int id = m_employeeId;
    bool deleted = false;
    // The form resets only when confirmAndDelete reports a deletion; a refused confirmation leaves
    // it as it was.
    guarded([&] { deleted = Employees::confirmAndDelete(db(), prompter(), id); });
    if (deleted)
        startAgain();
}
