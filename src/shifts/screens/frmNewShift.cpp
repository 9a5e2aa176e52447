/*
 * Serves as the shift entry screen, both for new shifts and, after openForModify, for changing
 * one. The mode lives only in Save's caption: startOver sets "&Save", openForModify sets the
 * translated modifyCaption, and isModifyMode compares against it. Typing in the start, end or
 * time-card box clears an out-of-range time and recomputes the read-only total and score from
 * start and end. save gathers the inputs into a ShiftForm for ShiftDefinitions::save. It then
 * focuses the field named in the outcome, closes in modify mode, or clears for the next new shift.
 */
#include "shifts/screens/frmNewShift.h"

#include "common/DateText.h"
#include "data/Database.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shifts/ShiftTimes.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using ShiftDefinitions::Field;

namespace {
// Caption of chkDay[i]. save and openForModify copy the days by this same index i.
const char *const dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Only marked for translation here; tr(modifyCaption) translates at each use, so setting and
// comparing the caption use the same text.
const char *const modifyCaption = QT_TRANSLATE_NOOP("frmNewShift", "&Modify");
} // namespace

frmNewShift::frmNewShift(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("New Shift"));
    setEscPrompt(tr("Do you want to EXIT???"));

    txtShiftID = named(new QLineEdit(this), "txtShiftID");
    txtDesc = named(new QLineEdit(this), "txtDesc");
    cmbDept = combo(this, "cmbDept", false);
    cmbKey = combo(this, "cmbKey", true);
    cmbPager = combo(this, "cmbPager", true);
    cmbempleader = combo(this, "cmbempleader", true);
    MEStart = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "MEStart");
    MEEnd = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "MEEnd");
    METotal = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "METotal");
    METimeCard = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "METimeCard");
    txtscore = named(new QLineEdit(this), "txtscore");
    // Both are worked out from the start and end times, so they are shown, not typed.
    METotal->setReadOnly(true);
    txtscore->setReadOnly(true);
    // NoFocus keeps tabbing from stopping on the two computed boxes.
    METotal->setFocusPolicy(Qt::NoFocus);
    txtscore->setFocusPolicy(Qt::NoFocus);

    auto *form = new QFormLayout;
    form->addRow(tr("Shift ID*"), txtShiftID);
    form->addRow(tr("Description*"), txtDesc);
    form->addRow(tr("Department*"), cmbDept);
    form->addRow(tr("Key*"), cmbKey);
    form->addRow(tr("Pager*"), cmbPager);
    form->addRow(tr("Team Leader*"), cmbempleader);
    form->addRow(tr("Start Time*"), MEStart);
    form->addRow(tr("End Time*"), MEEnd);
    form->addRow(tr("Total Time*"), METotal);
    form->addRow(tr("Time Card Hour*"), METimeCard);
    form->addRow(tr("Score"), txtscore);

    auto *days = new QHBoxLayout;
    // Seven boxes named chkDay_0 to chkDay_6, in dayNames order.
    for (int i = 0; i < 7; ++i) {
        chkDay[std::size_t(i)] = new QCheckBox(QString::fromLatin1(dayNames[i]), this);
        chkDay[std::size_t(i)]->setObjectName(u"chkDay_%1"_s.arg(i));
        days->addWidget(chkDay[std::size_t(i)]);
    }

    cmdsave = button(this, "cmdsave", tr("&Save"));
    cmdaddnew = button(this, "cmdaddnew", tr("&Add New"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdaddnew);
    buttons->addWidget(cmdexit);

    Label7 = named(
        new QLabel(tr("Press CTRL+N to add new record and F5 to Refresh at Department, Key & Pager."), this),
        "Label7");

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(days);
    layout->addWidget(Label7);
    layout->addLayout(buttons);

    Database &database = db();
    // Only the department, key and pager boxes get these keys, matching Label7's hint; the
    // team-leader box has none.
    FormHelpers::AttachCodeListKeys(cmbDept, host, u"frmdeptmain"_s, u"tbldepartment"_s,
                                    u"dpt_departmentname"_s, u"dpt_departmentid"_s);
    FormHelpers::AttachCodeListKeys(cmbKey, host, u"frmkeymain"_s, u"tblKey"_s, u"ky_key"_s, u"ky_keyid"_s);
    FormHelpers::AttachCodeListKeys(cmbPager, host, u"frmmodifydelpager"_s, u"tblPager"_s, u"pg_PagerID"_s,
                                    u"pg_ID"_s);
    FormHelpers::AutoCompleteColumn(cmbKey->lineEdit(), database, u"ky_key"_s, u"tblKey"_s);
    FormHelpers::AutoCompleteColumn(cmbPager->lineEdit(), database, u"pg_PagerID"_s, u"tblPager"_s);

    // METotal is not connected: timeChanged writes it, and textChanged also fires on setText.
    for (MaskedEdit *box : {MEStart, MEEnd, METimeCard})
        connect(box, &QLineEdit::textChanged, this, [this, box] { timeChanged(box); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdaddnew, &QPushButton::clicked, this, [this] { guarded([this] { startOver(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    // startOver fills the lists and sets the new-shift defaults.
    guarded([this] { startOver(); });
}

// Called from startOver, so Add New and openForModify both read the lists fresh.
void frmNewShift::fillLists()
{
    Database &database = db();
    FormHelpers::FillTwoLists(database, u"tbldepartment"_s, cmbDept, u"dpt_departmentname"_s,
                              u"dpt_departmentid"_s);
    FormHelpers::FillTwoLists(database, u"tblKey"_s, cmbKey, u"ky_key"_s, u"ky_keyid"_s);
    FormHelpers::FillTwoLists(database, u"tblPager"_s, cmbPager, u"pg_PagerID"_s, u"pg_ID"_s);
    FormHelpers::FillTwoLists(database, u"tblteamleader"_s, cmbempleader, u"tl_lastname"_s, u"tl_id"_s);
}

void frmNewShift::startOver()
{
    cmdsave->setText(tr("&Save"));
    txtShiftID->setEnabled(true);
    txtShiftID->clear();
    txtDesc->clear();
    for (QComboBox *box : {cmbDept, cmbKey, cmbPager, cmbempleader}) {
        box->setCurrentIndex(-1);
        // The department box is not editable and has no edit text to clear.
        if (box->isEditable())
            box->setEditText(QString());
    }
    for (MaskedEdit *box : {MEStart, MEEnd, METotal, METimeCard})
        box->clear();
    txtscore->clear();
    // A new shift starts with all seven days ticked.
    for (QCheckBox *day : chkDay)
        day->setChecked(true);
    fillLists();
    txtShiftID->setFocus();
}

bool frmNewShift::isModifyMode() const
{
    return cmdsave->text() == tr(modifyCaption);
}

bool frmNewShift::openForModify(const QString &shiftId)
{
    const std::optional<ShiftDefinitions::ShiftRecord> shift = ShiftDefinitions::load(db(), shiftId);
    if (!shift)
        return false;
    // startOver runs first so the lists are current before SelectId looks up the record's ids.
    startOver();
    cmdsave->setText(tr(modifyCaption));
    txtShiftID->setText(shift->shiftId);
    txtShiftID->setEnabled(false);
    txtDesc->setText(shift->description);
    FormHelpers::SelectId(cmbDept, shift->departmentId);
    FormHelpers::SelectId(cmbKey, shift->keyId);
    FormHelpers::SelectId(cmbPager, shift->pagerId);
    FormHelpers::SelectId(cmbempleader, shift->teamLeaderId);
    // Each setText here runs timeChanged. Total and score are set after start and end, so the
    // stored values overwrite those just computed.
    MEStart->setText(DateText::hhmm(shift->start));
    MEEnd->setText(DateText::hhmm(shift->end));
    METotal->setText(DateText::hhmm(shift->total));
    METimeCard->setText(DateText::hhmm(shift->timeCard));
    txtscore->setText(shift->score);
    for (std::size_t i = 0; i < chkDay.size(); ++i)
        chkDay[i]->setChecked(shift->days[i]);
    txtDesc->setFocus();
    return true;
}

// Clearing an out-of-range box emits textChanged, so this runs once more for the emptied box. The
// time card only gets the range check. Total and score wait until both start and end parse.
void frmNewShift::timeChanged(MaskedEdit *box)
{
    if (ShiftTimes::outOfRange(box->maskedText())) {
        box->clear();
        return;
    }
    if (box == METimeCard)
        return;
    const auto start = ShiftTimes::typedTime(MEStart->maskedText());
    const auto end = ShiftTimes::typedTime(MEEnd->maskedText());
    if (!start || !end)
        return;
    const ShiftTimes::Length length = ShiftTimes::length(*start, *end);
    METotal->setText(length.total);
    txtscore->setText(length.score);
}

void frmNewShift::save()
{
    ShiftDefinitions::ShiftForm form;
    form.shiftId = txtShiftID->text();
    form.description = txtDesc->text();
    form.departmentId = FormHelpers::SelectedId(cmbDept);
    // Texts are taken as typed, before matching below can change the chosen entries.
    form.keyText = cmbKey->currentText();
    form.pagerText = cmbPager->currentText();
    form.teamLeaderText = cmbempleader->currentText();
    // Typed text is matched to an entry so that SelectedId can return its id; the department box
    // is not editable, so its id is read directly.
    for (QComboBox *box : {cmbKey, cmbPager, cmbempleader})
        FormHelpers::SelectMatchingListEntry(box);
    form.keyId = FormHelpers::SelectedId(cmbKey);
    form.pagerId = FormHelpers::SelectedId(cmbPager);
    form.teamLeaderId = FormHelpers::SelectedId(cmbempleader);
    form.start = MEStart->maskedText();
    form.end = MEEnd->maskedText();
    form.timeCard = METimeCard->maskedText();
    for (std::size_t i = 0; i < chkDay.size(); ++i)
        form.days[i] = chkDay[i]->isChecked();

    // Mode is read from the caption before saving.
    const bool modify = isModifyMode();
    const ShiftDefinitions::SaveOutcome outcome = ShiftDefinitions::save(
        db(), prompter(), form, modify ? ShiftDefinitions::Mode::Modify : ShiftDefinitions::Mode::New);
    if (!outcome.saved) {
        focusField(outcome.focus);
        return;
    }
    // A modified shift closes the screen; a new one clears it for the next entry.
    if (modify)
        closeScreen();
    else
        startOver();
}

// Field::None, or a disabled target such as the shift-id box in modify mode, leaves focus where it
// is.
void frmNewShift::focusField(Field field)
{
    QWidget *target = nullptr;
    switch (field) {
    case Field::ShiftId:
        target = txtShiftID;
        break;
    case Field::Department:
        target = cmbDept;
        break;
    case Field::Description:
        target = txtDesc;
        break;
    case Field::Key:
        target = cmbKey;
        break;
    case Field::TeamLeader:
        target = cmbempleader;
        break;
    case Field::Pager:
        target = cmbPager;
        break;
    case Field::StartTime:
        target = MEStart;
        break;
    case Field::EndTime:
        target = MEEnd;
        break;
    case Field::TimeCard:
        target = METimeCard;
        break;
    case Field::None:
        break;
    }
    if (target && target->isEnabled())
        target->setFocus();
}
