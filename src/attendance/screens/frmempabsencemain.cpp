/*
 * Provides the tracking entry form: employee, date, tracking description, hour and comments.
 * save() gathers the boxes into a TrackingEntries::Form whose entry number comes from
 * modifiedId(), then focuses the field that TrackingEntries::save names. openEntry loads a stored
 * entry into the boxes and sets the modified id. It refills the description list when the entry's
 * code is missing from it. The description list gets code-list keys that lead to the frmabsentcode
 * screen, as the hint label announces.
 */
#include "attendance/screens/frmempabsencemain.h"

#include "attendance/TrackingEntries.h"
#include "common/DateText.h"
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

namespace {
// The table and columns are shared by the first fill, the code-list keys and the refill in
// openEntry.
const QString codeTable = u"tblAbsentCode"_s;
const QString descriptionColumn = u"abco_AbDescription"_s;
const QString codeColumn = u"abco_AbCode"_s;
} // namespace

frmempabsencemain::frmempabsencemain(ScreenHost &host)
    : AttendanceEntryScreen(host, tr("Employee Tracking"))
{
    DTPdate = named(new DatePicker(this), "DTPdate");
    // A new entry starts on today's date, taken from the screen's clock.
    DTPdate->setValue(clock().today());
    cmbabsentdescription = combo(this, "cmbabsentdescription", false);
    txthour = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "txthour");
    Label7 = named(FormHelpers::HintLabel(
                       tr("Press CTRL+N to add new record and F5 to Refresh at Tracking Description."), this),
                   "Label7");

    auto *form = new QFormLayout;
    form->addRow(tr("Employee  Name"), cmbemptype);
    form->addRow(tr("Tracking Date"), DTPdate);
    form->addRow(tr("Tracking Description"), cmbabsentdescription);
    form->addRow(tr("Hour"), txthour);
    form->addRow(tr("Comments"), txtcomments);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label7);
    layout->addWidget(Label1);
    layout->addLayout(buttonRow({cmdsave, cmdadd, cmdexit}));

    FormHelpers::EnterMovesTo(DTPdate, cmbabsentdescription);
    FormHelpers::AttachCodeListKeys(cmbabsentdescription, host, u"frmabsentcode"_s, codeTable,
                                    descriptionColumn, codeColumn);
    guarded([this] {
        FormHelpers::FillTwoLists(db(), codeTable, cmbabsentdescription, descriptionColumn, codeColumn);
        // No description is chosen at first.
        cmbabsentdescription->setCurrentIndex(-1);
    });
    // The second callback is what Add runs: it asks the host to show a frmempabsencemain.
    wireButtons([this] { save(); }, [](ScreenHost &h) { h.show<frmempabsencemain>(); });
}

void frmempabsencemain::save()
{
    TrackingEntries::Form f;
    // This carries the number openEntry set, if any.
    f.entryId = modifiedId();
    f.employeeText = cmbemptype->currentText();
    f.employeeId = chosenEmployee();
    f.date = DTPdate->value();
    f.description = cmbabsentdescription->currentText();
    f.code = FormHelpers::SelectedId(cmbabsentdescription);
    // The hour goes as the box's masked text, so save receives it unparsed.
    f.hours = txthour->maskedText();
    f.comments = txtcomments->text();
    // Any message to the user is save's own, sent through the prompter. Only the field to focus is
    // used here.
    switch (TrackingEntries::save(db(), prompter(), f).focus) {
    case TrackingEntries::Field::Employee:
        cmbemptype->setFocus();
        break;
    case TrackingEntries::Field::Date:
        DTPdate->setFocus();
        break;
    case TrackingEntries::Field::Description:
        cmbabsentdescription->setFocus();
        break;
    case TrackingEntries::Field::Hours:
        txthour->setFocus();
        break;
    case TrackingEntries::Field::None:
        break;
    }
}

bool frmempabsencemain::openEntry(int entryId)
{
    const std::optional<TrackingEntries::Entry> entry = TrackingEntries::load(db(), entryId);
    if (!entry)
        return false;
    // The id is set first, so a later save() passes this entry's number in the Form.
    setModifiedId(entry->id);
    DTPdate->setValue(entry->date);
    selectEmployee(entry->employeeId);
    // findData matches the stored code against each description's data and gives -1 when the code
    // is absent.
    int code = cmbabsentdescription->findData(entry->code);
    if (code < 0) {
        // A code added since the list was filled.
        FormHelpers::FillTwoLists(db(), codeTable, cmbabsentdescription, descriptionColumn, codeColumn);
        code = cmbabsentdescription->findData(entry->code);
    }
    // If the code is still missing after the refill, index -1 leaves no description chosen.
    cmbabsentdescription->setCurrentIndex(code);
    // hhmm gives empty text for an invalid stored time.
    txthour->setText(DateText::hhmm(entry->hours));
    txtcomments->setText(entry->comments);
    return true;
}
