/*
 * Records a team leader's approved or denied decision on an exchange of shifts between a
 * requesting and an accepting employee, and edits a stored decision in modify mode. The
 * constructor wires each side's employee box and date picker so that choosing a name, pressing
 * Enter, changing the date or focusing the date refills that side's shift list through
 * refillShifts. save collects the form, lets Switch::validate refuse it, and only then builds a
 * Switch::Decision for Switch::save together with m_modifyId, which enterModifyMode sets and
 * resetToNew clears. The shared m_refreshLock is raised while resetToNew, save and enterModifyMode
 * change names and dates themselves, so those changes do not refill, and thereby clear, the shift
 * lists being read or filled.
 */
#include "scheduling/screens/frmswitch.h"

#include "common/Platform.h"
#include "scheduling/Switch.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"
#include "shell/widgets/Named.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <array>

namespace {

// The typed text is never added as a new item, so a name counts only when it matches an existing
// item exactly (see chosenEmployee).
QComboBox *nameBox(QWidget *parent, const char *name)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // the shared type-ahead completes instead
    box->setMinimumWidth(200);
    return box;
}

// Extended selection lets several shifts be picked: the count goes to validation through
// selectedCount, while only one shift goes into the decision through selectedShift.
QListWidget *shiftList(QWidget *parent, const char *name)
{
    auto *list = named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMaximumHeight(90);
    return list;
}

int selectedCount(const QListWidget *list)
{
    return int(list->selectedItems().size());
}

QString selectedShift(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    // Gives an empty string when nothing is selected; with several selected, it gives the first
    // item selectedItems returns.
    return items.isEmpty() ? QString() : items.first()->text();
}

// Releases the refresh lock however a save ends.
struct LockGuard
{
    explicit LockGuard(bool &lock)
        : m_lock(lock)
    {
        m_lock = true;
    }
    // Always writes false on exit rather than the value held before construction, unlike
    // resetToNew, which restores the earlier value.
    ~LockGuard() { m_lock = false; }
    bool &m_lock;
};

} // namespace

frmswitch::frmswitch(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Switch/Swap"));
    setEscPrompt(tr("Do you Want to EXIT???"));
    cmbemptype1 = nameBox(this, "cmbemptype1");
    DTPdate1 = named(new DatePicker(this), "DTPdate1");
    lstShiftID1 = shiftList(this, "lstShiftID1");
    cmbemptype2 = nameBox(this, "cmbemptype2");
    dtpdate2 = named(new DatePicker(this), "dtpdate2");
    lstShiftID2 = shiftList(this, "lstShiftID2");
    cmbempleader = nameBox(this, "cmbempleader");
    // The output box is not editable, so its text is always one of these two items or empty once
    // resetToNew sets index -1.
    cmboutput = named(new QComboBox(this), "cmboutput");
    cmboutput->addItems({QStringLiteral("Approved"), QStringLiteral("Denied")});
    DTdate = named(new DatePicker(this), "DTdate");
    dttime = named(new QTimeEdit(this), "dttime");
    dttime->setDisplayFormat(QStringLiteral("HH:mm"));
    // Holds the stored switch id in modify mode and is cleared for a new entry; it stays hidden
    // either way.
    Label1 = named(new QLabel(this), "Label1");
    Label1->hide();
    cmdsave = named(new QPushButton(tr("&Save"), this), "cmdsave");
    cmdadd = named(new QPushButton(tr("&Add New"), this), "cmdadd");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *form = new QGridLayout;
    // Puts the caption in column col and the input in col + 1, so columns 0 and 2 give the
    // requesting side on the left and the accepting side on the right.
    const auto add = [form, this](int row, int col, const QString &caption, QWidget *input) {
        form->addWidget(new QLabel(caption, this), row, col);
        form->addWidget(input, row, col + 1);
    };
    add(0, 0, tr("Employee  Name (Requesting)"), cmbemptype1);
    add(1, 0, tr("Date (Requesting)"), DTPdate1);
    add(2, 0, tr("ShiftID (Requesting)"), lstShiftID1);
    add(0, 2, tr("Employee  Name (Accepting)"), cmbemptype2);
    add(1, 2, tr("Date(Accepting)"), dtpdate2);
    add(2, 2, tr("ShiftID(Accepting)"), lstShiftID2);
    add(3, 0, tr("Approved / Denied By"), cmbempleader);
    add(3, 2, tr("Output"), cmboutput);
    add(4, 0, tr("Date"), DTdate);
    add(4, 2, tr("Time"), dttime);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label1);
    layout->addLayout(ScreenParts::ButtonRow({cmdsave, cmdadd, cmdexit}));

    // A side's shift list follows its employee and date.
    const std::array<QComboBox *, 2> nameBoxes {cmbemptype1, cmbemptype2};
    const std::array<DatePicker *, 2> dates {DTPdate1, dtpdate2};
    // Side 0 is the requesting side and side 1 the accepting side, the same mapping refillShifts
    // uses; every trigger goes through guarded.
    for (int side = 0; side < 2; ++side) {
        QComboBox *names = nameBoxes[std::size_t(side)];
        DatePicker *date = dates[std::size_t(side)];
        connect(names, &QComboBox::activated, this,
                [this, side] { guarded([this, side] { refillShifts(side); }); });
        FormHelpers::OnEnter(names, [this, side, names] {
            guarded([this, side] { refillShifts(side); });
            FormHelpers::EnterSendsTab(names->lineEdit());
        });
        connect(date, &QDateEdit::dateChanged, this,
                [this, side] { guarded([this, side] { refillShifts(side); }); });
        // The date picker's focus-in is caught in eventFilter, so entering the date refreshes the
        // list even when the date itself does not change.
        date->installEventFilter(this);
    }
    connect(cmdsave, &QPushButton::clicked, this, &frmswitch::save);
    connect(cmdadd, &QPushButton::clicked, this, &frmswitch::resetToNew);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // The lists load first; resetToNew then blanks the form and sets today's date under the lock,
    // so the loaded boxes are not followed by refills.
    guarded([this] { load(); });
    resetToNew();
}

void frmswitch::load()
{
    Database &d = db();
    const QList<Switch::Employee> employees = Switch::activeEmployees(d);
    for (QComboBox *names : {cmbemptype1, cmbemptype2}) {
        // Signals stay blocked while the box is cleared and refilled; each item carries the
        // employee id as its data, which chosenEmployee reads back.
        const QSignalBlocker block(names);
        names->clear();
        for (const Switch::Employee &e : employees)
            names->addItem(e.name, e.id);
        FormHelpers::AutoCompleteTwoColumns(names->lineEdit(), d, QStringLiteral("emp_emplastname"),
                                            QStringLiteral("emp_empfirstname"),
                                            QStringLiteral("tblemployee"));
    }
    FormHelpers::FillTwoLists(d, QStringLiteral("tblTeamLeader"), cmbempleader,
                              QStringLiteral("tl_firstname"), QStringLiteral("tl_id"));
    FormHelpers::AutoCompleteColumn(cmbempleader->lineEdit(), d, QStringLiteral("tl_firstname"),
                                    QStringLiteral("tblteamleader"));
}

// Keeps the earlier lock value and restores it at the end, so a reset made while a save or modify
// holds the lock leaves that lock raised.
void frmswitch::resetToNew()
{
    const bool locked = m_refreshLock;
    m_refreshLock = true;
    // Without a modify id the next save goes to Switch::save with no stored switch.
    m_modifyId.reset();
    Label1->clear();
    cmdsave->setText(tr("&Save"));
    for (QComboBox *box : {cmbemptype1, cmbemptype2, cmbempleader}) {
        // Index -1 plus empty edit text leaves no employee chosen, so chosenEmployee returns
        // nullopt until a name is typed or picked.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    cmboutput->setCurrentIndex(-1);
    lstShiftID1->clear();
    lstShiftID2->clear();
    const QDate today = clock().today();
    DTPdate1->setValue(today);
    dtpdate2->setValue(today);
    DTdate->setValue(today);
    dttime->setTime(clock().timeOfDay());
    m_refreshLock = locked;
}

// Sets only the edit text, without selecting an index or refilling, so the name is matched to an
// id later, when chosenEmployee reads it.
void frmswitch::setRequestingEmployee(const QString &name)
{
    cmbemptype1->setEditText(name);
}

// Matches the typed text exactly and case-sensitively, returning nullopt when the text is empty or
// nothing matches. With duplicate names the current index wins if its text equals the typed text:
// for "Lee" with id 4 at index 2 and "Lee" with id 9 at index 5, current index 5 gives 9, while
// current index -1 falls back to findText's index 2 and gives 4.
std::optional<int> frmswitch::chosenEmployee(QComboBox *names) const
{
    const int index = names->findText(names->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (names->currentText().isEmpty() || index < 0)
        return std::nullopt;
    const int chosen =
        names->currentIndex() >= 0 && names->itemText(names->currentIndex()) == names->currentText()
        ? names->currentIndex()
        : index;
    return names->itemData(chosen).toInt();
}

void frmswitch::refillShifts(int side)
{
    QComboBox *names = side == 0 ? cmbemptype1 : cmbemptype2;
    DatePicker *date = side == 0 ? DTPdate1 : dtpdate2;
    QListWidget *list = side == 0 ? lstShiftID1 : lstShiftID2;
    // While locked or with no name, the list is left exactly as it is, not cleared.
    if (m_refreshLock || names->currentText().isEmpty())
        return;
    // The list is cleared even when no employee then matches, so an unknown name leaves an empty
    // list.
    FormHelpers::SelectMatchingListEntry(names);
    list->clear();
    if (const std::optional<int> id = chosenEmployee(names))
        list->addItems(Switch::heldShifts(db(), *id, date->value()));
}

void frmswitch::save()
{
    // The lock covers the whole save, including the validation prompts and the result messages, so
    // nothing the save does refills a list.
    const LockGuard lock(m_refreshLock);
    // Aligning each box's current index with its typed text comes first, so the ids and the leader
    // read below belong to the names shown.
    FormHelpers::SelectMatchingListEntry(cmbemptype1);
    FormHelpers::SelectMatchingListEntry(cmbemptype2);
    FormHelpers::SelectMatchingListEntry(cmbempleader);
    const QVariant leader = FormHelpers::SelectedId(cmbempleader);
    Switch::Form form;
    form.requestingEmployee = chosenEmployee(cmbemptype1);
    form.acceptingEmployee = chosenEmployee(cmbemptype2);
    form.requestingName = cmbemptype1->currentText();
    form.acceptingName = cmbemptype2->currentText();
    form.requestingShiftsSelected = selectedCount(lstShiftID1);
    form.acceptingShiftsSelected = selectedCount(lstShiftID2);
    form.teamLeader = cmbempleader->currentText();
    // True only when a leader id is selected and the current item's text equals the typed text; a
    // leader typed without an exact match counts as not listed.
    form.teamLeaderListed =
        !leader.isNull() && cmbempleader->itemText(cmbempleader->currentIndex()) == form.teamLeader;
    form.output = cmboutput->currentText();
    // A refusal ends the save with nothing stored; only the team leader and output fields take
    // focus, and any other refused field leaves focus where it is.
    if (const auto refusal = Switch::validate(prompter(), form)) {
        if (refusal->focus == Switch::Field::TeamLeader)
            cmbempleader->setFocus();
        else if (refusal->focus == Switch::Field::Output)
            cmboutput->setFocus();
        return;
    }
    Switch::Decision d;
    // Reached only when validate returned no refusal; the optional employees are dereferenced here
    // without a further check.
    d.requestingEmployee = *form.requestingEmployee;
    d.requestingDate = DTPdate1->value();
    d.requestingShift = selectedShift(lstShiftID1);
    d.acceptingEmployee = *form.acceptingEmployee;
    d.acceptingDate = dtpdate2->value();
    d.acceptingShift = selectedShift(lstShiftID2);
    d.date = DTdate->value();
    // Seconds are dropped, so 14:05:37 is stored as 14:05:00.
    d.time = QTime(dttime->time().hour(), dttime->time().minute());
    d.teamLeaderId = leader;
    d.result = form.output;
    // Each of the four outcomes only reports a message; the form is not reset afterwards and
    // m_modifyId keeps its value for the next save.
    guarded([&] {
        const Switch::SaveResult result = Switch::save(db(), d, m_modifyId);
        switch (result.outcome) {
        case Switch::Outcome::NotFound:
            prompter().message(tr("no record"));
            break;
        case Switch::Outcome::BookingsMoved:
            prompter().information(Switch::bookingsMovedMessage());
            break;
        case Switch::Outcome::RemovedBookingsKept:
            prompter().information(Switch::removedBookingsKeptMessage());
            break;
        case Switch::Outcome::Saved:
            prompter().message(tr("Record saved"));
            break;
        }
    });
}

// When the load finds nothing, or guarded stops it, the method returns false with the form
// untouched and modify mode not entered.
bool frmswitch::enterModifyMode(qint64 switchId)
{
    std::optional<Switch::Stored> stored;
    guarded([&] { stored = Switch::load(db(), switchId); });
    if (!stored)
        return false;
    // The lock keeps the name and date changes below from refilling the lists and replacing the
    // single stored shift.
    const LockGuard lock(m_refreshLock);
    m_modifyId = switchId;
    Label1->setText(QString::number(switchId));
    cmdsave->setText(tr("&Modify"));
    const Switch::Decision &d = stored->decision;
    // Each list ends with only the stored shift, already selected, so saving without a refill
    // counts one selected shift on each side.
    const auto fillSide = [](QComboBox *names, const QString &name, DatePicker *date, const QDate &day,
                             QListWidget *list, const QString &shift) {
        names->setEditText(name);
        FormHelpers::SelectMatchingListEntry(names);
        date->setValue(day);
        list->clear();
        list->addItem(shift);
        list->item(0)->setSelected(true);
    };
    fillSide(cmbemptype1, stored->requestingName, DTPdate1, d.requestingDate, lstShiftID1, d.requestingShift);
    fillSide(cmbemptype2, stored->acceptingName, dtpdate2, d.acceptingDate, lstShiftID2, d.acceptingShift);
    DTdate->setValue(d.date);
    dttime->setTime(QTime(d.time.hour(), d.time.minute()));
    cmbempleader->setEditText(stored->teamLeaderName);
    FormHelpers::SelectMatchingListEntry(cmbempleader);
    // findText gives -1 for a result that is neither Approved nor Denied, which leaves the output
    // blank.
    cmboutput->setCurrentIndex(cmboutput->findText(d.result));
    cmbempleader->setFocus();
    return true;
}

// Focus entering either date picker refills that side; the event is still passed on to Screen, not
// consumed.
bool frmswitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == DTPdate1)
            guarded([this] { refillShifts(0); });
        else if (watched == dtpdate2)
            guarded([this] { refillShifts(1); });
    }
    return Screen::eventFilter(watched, event);
}
