/*
 * Provides the two training entry screens. frmtrainedmain records one employee for every selected
 * shift on one date. frmtrainedmodify lists an employee's trained shifts, shows the date of the
 * chosen one, and changes or deletes it. Both keep employee ids as the item data of an editable
 * combo box filled by fillEmployees, so typed text counts only once it is matched to an entry. The
 * screens only gather fields into Training request structs; Training::save, modify and remove do
 * the checks and prompts and return the field to focus. Keys lets a lambda swallow key presses on
 * one widget.
 */
#include "shifts/screens/TrainingScreens.h"

#include "data/Database.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "kits/ShiftScreenKit.h"
#include "shifts/screens/frmNewShift.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// names and ids are parallel lists indexed together. Signals are blocked while the box is rebuilt,
// so clearing and adding items start none of the screens' change handlers. The box ends with no
// entry chosen and blank text.
void fillEmployees(Database &db, QComboBox *box, bool activeOnly)
{
    const Training::EmployeeList list = Training::employees(db, activeOnly);
    const QSignalBlocker block(box);
    box->clear();
    for (qsizetype i = 0; i < list.names.size(); ++i)
        box->addItem(list.names[i], list.ids[i]);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// The employee id when the box's text is exactly one of its entries.
QVariant chosenEmployee(QComboBox *box)
{
    FormHelpers::SelectMatchingListEntry(box);
    return FormHelpers::SelectedId(box);
}

// Keys of one control handled by the screen: returns true to swallow the key.
class Keys final : public QObject
{
public:
    // The filter is parented to target and so is deleted with it; callers write new Keys(...) and
    // keep no pointer.
    Keys(QWidget *target, std::function<bool(QKeyEvent *)> handler)
        : QObject(target)
        , m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only key presses reach the handler. Other events, and keys for which the handler returns
        // false, go on to the widget as usual.
        return event->type() == QEvent::KeyPress && m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    std::function<bool(QKeyEvent *)> m_handler;
};

bool isEnter(const QKeyEvent *key)
{
    // Accepts both the main Return key and the keypad Enter key.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// ---- frmtrainedmain ----

frmtrainedmain::frmtrainedmain(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Training"));
    setEscPrompt(tr("Do you Want to EXIT???"));
    cmbemptype = combo(this, "cmbemptype", true);
    lstShiftID = named(new QListWidget(this), "lstShiftID");
    // ExtendedSelection lets Ctrl and Shift pick several shifts, and save sends every selected
    // one.
    lstShiftID->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DTPdate = named(new DatePicker(this), "DTPdate");
    DTPdate->setValue(clock().today());
    cmdsave = button(this, "cmdsave", tr("&Save"));
    cmdadd = button(this, "cmdadd", tr("&Add New"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *form = new QFormLayout;
    form->addRow(tr("Employee  Name"), cmbemptype);
    form->addRow(tr("ShiftID"), lstShiftID);
    form->addRow(tr("Date"), DTPdate);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdsave, cmdadd, cmdexit}));
    FormHelpers::EnterMovesTo(DTPdate, cmdsave);

    guarded([this] {
        // Only active employees are offered for new trainings, while the modify screen lists all
        // of them.
        fillEmployees(db(), cmbemptype, true);
        FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), db(), u"emp_emplastname"_s,
                                            u"emp_empfirstname"_s, u"tblemployee"_s);
        FormHelpers::FillListColumn(db(), u"tblshift"_s, lstShiftID, u"sft_shiftid"_s);
    });
    connect(cmdsave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdadd, &QPushButton::clicked, this, [this] {
        // Closes the screen and opens it again, empty.
        ScreenHost &m = this->host();
        closeScreen();
        m.show<frmtrainedmain>();
    });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// SelectId gives a negative index when the id is not listed. The name is then put in as text only,
// and save depends on that text matching an entry.
void frmtrainedmain::showEmployee(int employeeId, const QString &name)
{
    if (FormHelpers::SelectId(cmbemptype, employeeId) < 0)
        cmbemptype->setEditText(name);
}

void frmtrainedmain::save()
{
    Training::SaveRequest r;
    r.employeeText = cmbemptype->currentText();
    r.employeeId = chosenEmployee(cmbemptype);
    // The focused item is sent apart from the selection and may not be one of the selected shifts.
    r.currentShift = lstShiftID->currentItem() ? lstShiftID->currentItem()->text() : QString();
    for (int i = 0; i < lstShiftID->count(); ++i) {
        if (lstShiftID->item(i)->isSelected())
            r.shifts << lstShiftID->item(i)->text();
    }
    r.date = DTPdate->value();
    const Training::SaveOutcome out = Training::save(db(), prompter(), r);
    // Focus moves only to the field the outcome names; any other outcome leaves focus where it is.
    if (out.focus == Training::Field::Employee)
        cmbemptype->setFocus();
    else if (out.focus == Training::Field::Shift)
        lstShiftID->setFocus();
}

// ---- frmtrainedmodify ----

frmtrainedmodify::frmtrainedmodify(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Modify Training"));
    setEscPrompt(tr("Do you want to EXIT???"));
    cmbemptype = combo(this, "cmbemptype", true);
    cmdSearch = button(this, "cmdSearch", tr("Sea&rch"));
    cmbshiftid = combo(this, "cmbshiftid", false);
    DTPdate = named(new DatePicker(this), "DTPdate");
    DTPdate->setValue(clock().today());
    cmdmodify = button(this, "cmdmodify", tr("&Modify"));
    cmddelete = button(this, "cmddelete", tr("&Delete"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *employeeRow = new QHBoxLayout;
    employeeRow->addWidget(cmbemptype, 1);
    employeeRow->addWidget(cmdSearch);
    auto *form = new QFormLayout;
    form->addRow(tr("Employee  Name"), employeeRow);
    form->addRow(tr("ShiftID"), cmbshiftid);
    form->addRow(tr("Date"), DTPdate);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdmodify, cmddelete, cmdexit}));
    FormHelpers::EnterMovesTo(DTPdate, cmdmodify);
    // Enter on Search searches and moves on to the shift box.
    cmdSearch->setProperty(FormHelpers::noEnterTabProperty, true);
    // Searching and moving to the shift box happen here, and returning true keeps the key from
    // going further.
    new Keys(cmdSearch, [this](QKeyEvent *key) {
        if (!isEnter(key))
            return false;
        guarded([this] { search(); });
        cmbshiftid->setFocus();
        return true;
    });
    new Keys(cmbshiftid, [this](QKeyEvent *key) {
        // Ctrl+N with no other modifier opens the new-shift screen. F5 fills the box with every
        // shift id of tblshift, not just the trained shifts that search shows.
        if (key->key() == Qt::Key_N && key->modifiers() == Qt::ControlModifier) {
            this->host().show<frmNewShift>();
            return true;
        }
        if (key->key() == Qt::Key_F5) {
            guarded(
                [this] { FormHelpers::FillListColumn(db(), u"tblshift"_s, cmbshiftid, u"sft_shiftid"_s); });
            return true;
        }
        return false;
    });

    guarded([this] {
        // All employees, inactive ones included, so that their older trainings can still be found.
        fillEmployees(db(), cmbemptype, false);
        FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), db(), u"emp_emplastname"_s,
                                            u"emp_empfirstname"_s, u"tblemployee"_s);
    });
    // activated fires only on a user's choice, so fillEmployees and SelectId calls start no
    // search.
    connect(cmbemptype, &QComboBox::activated, this, [this] { guarded([this] { search(); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    // currentIndexChanged also fires on changes made in code, which search and openTraining rely
    // on to load a date.
    connect(cmbshiftid, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { shiftChosen(); }); });
    connect(cmdmodify, &QPushButton::clicked, this, [this] { guarded([this] { modify(); }); });
    connect(cmddelete, &QPushButton::clicked, this, [this] { guarded([this] { deleteTraining(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Typed text is matched to an entry first, and blank text leaves the shift box untouched. A name
// matching no entry gives a null id, and the shift box is emptied.
void frmtrainedmodify::search()
{
    FormHelpers::SelectMatchingListEntry(cmbemptype);
    if (cmbemptype->currentText().trimmed().isEmpty())
        return;
    const QVariant id = FormHelpers::SelectedId(cmbemptype);
    const QStringList shifts = id.isNull() ? QStringList() : Training::trainedShifts(db(), id.toInt());
    {
        // While blocked, clearing and refilling run no shiftChosen. Setting index 0 after the
        // block then runs it once; for example, shifts {A, B} select A and show A's date.
        const QSignalBlocker block(cmbshiftid);
        cmbshiftid->clear();
        cmbshiftid->addItems(shifts);
        cmbshiftid->setCurrentIndex(-1);
    }
    if (!shifts.isEmpty())
        cmbshiftid->setCurrentIndex(0);
}

void frmtrainedmodify::shiftChosen()
{
    const QVariant id = FormHelpers::SelectedId(cmbemptype);
    // Skips when no employee is chosen or no shift is, as after a failed findText.
    if (id.isNull() || cmbshiftid->currentIndex() < 0)
        return;
    const QDate date = Training::trainedDate(db(), id.toInt(), cmbshiftid->currentText());
    if (date.isValid())
        DTPdate->setValue(date);
}

// Returns false and leaves the screen unchanged when Training::load finds no such training. Order
// matters: select the employee, let search fill the shifts (which selects the first and loads its
// date), then choose the row's shift.
bool frmtrainedmodify::openTraining(int trainingId)
{
    const std::optional<Training::TrainingRecord> record = Training::load(db(), trainingId);
    if (!record)
        return false;
    if (FormHelpers::SelectId(cmbemptype, record->employeeId) < 0) {
        // Listed since the screen opened: read the list again.
        fillEmployees(db(), cmbemptype, false);
        FormHelpers::SelectId(cmbemptype, record->employeeId);
    }
    search();
    // The row's own shift, so that Modify changes that training and no other.
    cmbshiftid->setCurrentIndex(cmbshiftid->findText(record->shift, Qt::MatchFixedString));
    // Set last so the record's date overrides what shiftChosen loaded. If findText found nothing,
    // the index is -1 and change() sends an empty shift.
    DTPdate->setValue(record->date);
    return true;
}

Training::ChangeRequest frmtrainedmodify::change() const
{
    Training::ChangeRequest r;
    r.employeeText = cmbemptype->currentText();
    r.employeeId = chosenEmployee(cmbemptype);
    // An empty shift is sent when nothing is chosen, rather than leftover text.
    r.shift = cmbshiftid->currentIndex() >= 0 ? cmbshiftid->currentText() : QString();
    r.date = DTPdate->value();
    return r;
}

void frmtrainedmodify::modify()
{
    const Training::SaveOutcome out = Training::modify(db(), prompter(), change());
    if (out.focus == Training::Field::Employee)
        cmbemptype->setFocus();
}

void frmtrainedmodify::deleteTraining()
{
    const Training::SaveOutcome out = Training::remove(db(), prompter(), change());
    // A positive added count from Training::remove reloads the employee's shifts; otherwise focus
    // may go to the employee box.
    if (out.added > 0)
        search();
    else if (out.focus == Training::Field::Employee)
        cmbemptype->setFocus();
}
