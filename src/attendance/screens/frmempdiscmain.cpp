/*
 * Provides the employee record form: employee, date, reason, record type, action date and
 * comments. save() sends the boxes to EmployeeRecords::save as a Form whose recordId comes from
 * modifiedId(). It moves the focus back to the employee box only when that is the field named.
 * openRecord loads a stored record and refills both code lists when either lacks the stored value.
 * It then selects the record's reason and type by their numbers. Each list gets keys that lead to
 * its own code screen.
 */
#include "attendance/screens/frmempdiscmain.h"

#include "attendance/EmployeeRecords.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "kits/ShiftScreenKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

frmempdiscmain::frmempdiscmain(ScreenHost &host)
    : AttendanceEntryScreen(host, tr("Employee' Record"))
{
    DTPdate = named(new DatePicker(this), "DTPdate");
    // The record date starts at today, taken from the screen's clock.
    DTPdate->setValue(clock().today());
    cmbreason = combo(this, "cmbreason", false);
    cmbdisciplinetype = combo(this, "cmbdisciplinetype", false);
    DTPactiondate = named(new DatePicker(this), "DTPactiondate");
    // The action date also starts at today.
    DTPactiondate->setValue(clock().today());
    Label7 =
        named(FormHelpers::HintLabel(
                  tr("Press CTRL+N to add new record and F5 to Refresh at Reason && Discipline Type"), this),
              "Label7");

    auto *form = new QFormLayout;
    form->addRow(tr("Employee  Name"), cmbemptype);
    form->addRow(tr("Date"), DTPdate);
    form->addRow(tr("Reason"), cmbreason);
    form->addRow(tr(" Type "), cmbdisciplinetype);
    form->addRow(tr("Action Date"), DTPactiondate);
    form->addRow(tr("Comments"), txtcomments);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label7);
    layout->addWidget(Label1);
    layout->addLayout(buttonRow({cmdsave, cmdadd, cmdexit}));

    // Enter leaves each date box for the next input in the form's order.
    FormHelpers::EnterMovesTo(DTPdate, cmbreason);
    FormHelpers::EnterMovesTo(DTPactiondate, txtcomments);
    FormHelpers::AttachCodeListKeys(cmbreason, host, u"frmdisccodemain"_s, u"tblDiscCode"_s, u"dc_Reason"_s,
                                    u"dc_ID"_s);
    FormHelpers::AttachCodeListKeys(cmbdisciplinetype, host, u"frmdisctypemain"_s, u"tblDiscType"_s,
                                    u"dt_DiscType"_s, u"dt_ID"_s);
    // Both lists start with nothing chosen.
    guarded([this] {
        fillLists();
        cmbreason->setCurrentIndex(-1);
        cmbdisciplinetype->setCurrentIndex(-1);
    });
    wireButtons([this] { save(); }, [](ScreenHost &h) { h.show<frmempdiscmain>(); });
}

// Both lists are refilled from their tables. Each entry's data is the row's number, which
// SelectedId and SelectId work with.
void frmempdiscmain::fillLists()
{
    FormHelpers::FillTwoLists(db(), u"tblDiscCode"_s, cmbreason, u"dc_Reason"_s, u"dc_ID"_s);
    FormHelpers::FillTwoLists(db(), u"tblDiscType"_s, cmbdisciplinetype, u"dt_DiscType"_s, u"dt_ID"_s);
}

void frmempdiscmain::save()
{
    EmployeeRecords::Form f;
    // This carries the number openRecord set, if any.
    f.recordId = modifiedId();
    f.employeeText = cmbemptype->currentText();
    f.employeeId = chosenEmployee();
    f.date = DTPdate->value();
    f.reasonId = FormHelpers::SelectedId(cmbreason);
    f.typeId = FormHelpers::SelectedId(cmbdisciplinetype);
    f.actionDate = DTPactiondate->value();
    f.comments = txtcomments->text();
    // Other fields named by save leave the focus where it is.
    if (EmployeeRecords::save(db(), prompter(), f).focus == EmployeeRecords::Field::Employee)
        cmbemptype->setFocus();
}

bool frmempdiscmain::openRecord(int recordId)
{
    const std::optional<EmployeeRecords::Record> record = EmployeeRecords::load(db(), recordId);
    if (!record)
        return false;
    // The id is set first, so a later save() passes this record's number.
    setModifiedId(record->id);
    selectEmployee(record->employeeId);
    // One missing value is enough to reload both lists, since fillLists always refills them
    // together.
    if (cmbreason->findData(record->reasonId) < 0 || cmbdisciplinetype->findData(record->typeId) < 0)
        fillLists(); // a code or type added since the lists were filled
    // These select by the stored numbers; after the refill, the new code or type is among the
    // entries.
    FormHelpers::SelectId(cmbreason, record->reasonId);
    FormHelpers::SelectId(cmbdisciplinetype, record->typeId);
    DTPdate->setValue(record->date);
    DTPactiondate->setValue(record->actionDate);
    txtcomments->setText(record->comments);
    return true;
}
