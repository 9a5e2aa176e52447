/*
 * Two late-entry screens. frmLateEmp lists one date's bookings through search() and saves a late
 * entry for the chosen booking with the time late, reason and remark. m_bookings holds those
 * bookings in grid order, with grid row 1 as the first. frmmodifylateemp loads one stored late
 * entry through openLate. Its employee, date and shift are fixed, while time, reason and remark
 * can be changed, and modify() writes the entry back and closes on success. Both screens get their
 * reason list through reasonBox and clear a time box whose text is out of range. After a refusal,
 * each moves the focus to the field the LateEntries call names.
 */
#include "attendance/screens/LateScreens.h"

#include "common/DateText.h"
#include "data/FormData.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shifts/ShiftTimes.h"
#include "kits/ShiftScreenKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

const QString reasonTable = u"tblltreason"_s;
const QString reasonColumn = u"ltr_reason"_s;
const QString reasonIdColumn = u"ltr_id"_s;

// A time box whose hours pass 23 or whose minutes pass 59 clears back to "__:__".
void clearWhenOutOfRange(MaskedEdit *box)
{
    // Runs on every edit; the box is the context object, so the connection ends with it.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (ShiftTimes::outOfRange(box->maskedText()))
            box->clear();
    });
}

QComboBox *reasonBox(QWidget *screen, ScreenHost &host)
{
    // Both screens build the reason list here, so they share one table and its columns.
    QComboBox *box = combo(screen, "cmbreason", false);
    FormHelpers::AttachCodeListKeys(box, host, u"frmreasonmain"_s, reasonTable, reasonColumn, reasonIdColumn);
    return box;
}

} // namespace

// ---- frmLateEmp ----

frmLateEmp::frmLateEmp(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Employee Late"));
    setEscPrompt(tr("Do you want to EXIT?????"));
    DTPicker1 = named(new DatePicker(this), "DTPicker1");
    DTPicker1->setValue(clock().today());
    cmdSearch = button(this, "cmdSearch", tr("S&earch"));
    m1 = named(new Grid(this), "m1");
    MEStart = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "MEStart");
    cmbreason = reasonBox(this, host);
    txtremark = named(new QLineEdit(this), "txtremark");
    cmdSave = button(this, "cmdSave", tr("&Save"));
    cmdAddNew = button(this, "cmdAddNew", tr("New Se&arch"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(DTPicker1);
    dateRow->addWidget(cmdSearch);
    dateRow->addStretch();
    auto *form = new QFormLayout;
    form->addRow(tr("Date"), dateRow);
    auto *inputs = new QFormLayout;
    inputs->addRow(tr("Late By"), MEStart);
    inputs->addRow(tr("Reason"), cmbreason);
    inputs->addRow(tr("Remark"), txtremark);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m1, 1);
    layout->addLayout(inputs);
    layout->addLayout(buttonRow({cmdSave, cmdAddNew, cmdExit}));

    // Enter in the date picker only moves to Search; it does not run the search.
    FormHelpers::OnEnter(DTPicker1, [this] { cmdSearch->setFocus(Qt::TabFocusReason); });
    clearWhenOutOfRange(MEStart);
    guarded([this] {
        FormHelpers::FillTwoLists(db(), reasonTable, cmbreason, reasonColumn, reasonIdColumn);
        cmbreason->setCurrentIndex(-1);
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    // This is the only way the date becomes editable again: search() disables the picker and only
    // a fresh screen starts with it enabled.
    connect(cmdAddNew, &QPushButton::clicked, this, [this] {
        ScreenHost &h = this->host();
        closeScreen();
        h.show<frmLateEmp>()->DTPicker1->setFocus();
    });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmLateEmp::search()
{
    // The date stays as searched until New Search.
    DTPicker1->setEnabled(false);
    // The table and the bookings come from one call, so grid row n lists m_bookings[n - 1].
    LateEntries::DayBookings day = LateEntries::bookingsOn(db(), DTPicker1->value());
    m_bookings = day.bookings;
    // Always the list of this date: rows of an earlier date must not stay to be chosen.
    m1->setTable(std::move(day.table));
    if (m_bookings.isEmpty()) {
        prompter().message(tr("No Record"));
        return;
    }
    // Row 1 is the first booking under the heading.
    m1->setCurrent(1, 0);
    m1->setFocus();
}

void frmLateEmp::showBookings(const QDate &date, int employeeId, const QString &shift)
{
    // A missing or invalid date falls back to today.
    DTPicker1->setValue(date.isValid() ? date : clock().today());
    guarded([this] { search(); });
    // Without both an employee and a shift, only the date's list is shown, with its first row
    // current.
    if (employeeId <= 0 || shift.isEmpty())
        return;
    for (int row = 1; row < m1->rows(); ++row) {
        // Column 1 must begin with the employee's number and column 3 must equal the shift,
        // ignoring case. For example, employee 42 and shift "a" match a row whose column 1 starts
        // with 42 and whose column 3 reads "A".
        if (int(FormData::leadingNumber(m1->text(row, 1))) == employeeId
            && m1->text(row, 3).compare(shift, Qt::CaseInsensitive) == 0) {
            m1->setCurrent(row, 0);
            m1->setFocus();
            return;
        }
    }
}

void frmLateEmp::save()
{
    LateEntries::Form f;
    // Only a row that lists a booking counts: never the heading or a row past the list.
    const int row = m1->row();
    // For example, with 4 bookings, a current row of 5 or a blank current cell leaves f.booking
    // unset.
    if (row >= 1 && row <= m_bookings.size() && !m1->text(row, m1->col()).trimmed().isEmpty())
        f.booking = m_bookings[row - 1];
    f.lateBy = MEStart->maskedText();
    f.reasonId = FormHelpers::SelectedId(cmbreason);
    f.remark = txtremark->text();
    // The field named in the outcome gets the focus; None leaves the focus where it is.
    switch (LateEntries::save(db(), prompter(), f).focus) {
    case LateEntries::Field::Booking:
        m1->setFocus();
        break;
    case LateEntries::Field::LateBy:
        MEStart->setFocus();
        break;
    case LateEntries::Field::Reason:
        cmbreason->setFocus();
        break;
    case LateEntries::Field::None:
        break;
    }
}

// ---- frmmodifylateemp ----

frmmodifylateemp::frmmodifylateemp(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Modify Employee late Record"));
    setEscClosesWithoutAsking();
    // The employee boxes are read-only because their values come from the stored entry.
    auto readOnly = [this](const char *name) {
        auto *box = named(new QLineEdit(this), name);
        box->setReadOnly(true);
        return box;
    };
    txtempid = readOnly("txtempid");
    txtlname = readOnly("txtlname");
    txtfname = readOnly("txtfname");
    dtpdt = named(new DatePicker(this), "dtpdt");
    dtpdt->setValue(clock().today());
    // Date and shift are shown but locked, and modify() still sends them as loaded.
    dtpdt->setEnabled(false);
    cmbshiftid = combo(this, "cmbshiftid", false);
    cmbshiftid->setEnabled(false);
    time = named(new MaskedEdit(MaskedEdit::Kind::Time, this), "time");
    cmbreason = reasonBox(this, host);
    txtremark = named(new QLineEdit(this), "txtremark");
    cmdmodify = button(this, "cmdmodify", tr("&Modify"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *form = new QFormLayout;
    form->addRow(tr("Employee ID"), txtempid);
    form->addRow(tr("Last  Name"), txtlname);
    form->addRow(tr("First  Name"), txtfname);
    form->addRow(tr("Date"), dtpdt);
    form->addRow(tr("ShiftID"), cmbshiftid);
    form->addRow(tr(" Time"), time);
    form->addRow(tr("Reason"), cmbreason);
    form->addRow(tr("Remark"), txtremark);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdmodify, cmdexit}));

    clearWhenOutOfRange(time);
    // Both lists are filled with nothing chosen until openLate picks the entry's values.
    guarded([this] {
        FormHelpers::FillListColumn(db(), u"tbllateemp"_s, cmbshiftid, u"lt_ShiftID"_s);
        FormHelpers::FillTwoLists(db(), reasonTable, cmbreason, reasonColumn, reasonIdColumn);
        cmbshiftid->setCurrentIndex(-1);
        cmbreason->setCurrentIndex(-1);
    });
    connect(cmdmodify, &QPushButton::clicked, this, [this] { guarded([this] { modify(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

bool frmmodifylateemp::openLate(int lateId)
{
    const std::optional<LateEntries::Entry> entry = LateEntries::load(db(), lateId);
    // An unknown id returns false and leaves the screen, and m_lateId, unchanged.
    if (!entry)
        return false;
    m_lateId = entry->id;
    txtempid->setText(QString::number(entry->employeeId));
    txtlname->setText(entry->lastName);
    txtfname->setText(entry->firstName);
    dtpdt->setValue(entry->date);
    // A shift missing from the list is read in again once; if it is still missing, findText gives
    // -1 and no shift is chosen.
    if (cmbshiftid->findText(entry->shift) < 0)
        FormHelpers::FillListColumn(db(), u"tbllateemp"_s, cmbshiftid, u"lt_ShiftID"_s);
    cmbshiftid->setCurrentIndex(cmbshiftid->findText(entry->shift));
    time->setText(DateText::hhmm(entry->lateBy));
    // The same single reload applies to a reason added after the list was filled.
    if (FormHelpers::SelectId(cmbreason, entry->reasonId) < 0) {
        FormHelpers::FillTwoLists(db(), reasonTable, cmbreason, reasonColumn, reasonIdColumn);
        FormHelpers::SelectId(cmbreason, entry->reasonId);
    }
    txtremark->setText(entry->remark);
    return true;
}

void frmmodifylateemp::modify()
{
    LateEntries::Change c;
    c.lateId = m_lateId;
    c.employeeId = txtempid->text();
    // The name is sent as the last name, a space, then the first name.
    c.employeeName = txtlname->text() + u' ' + txtfname->text();
    c.date = dtpdt->value();
    c.shift = cmbshiftid->currentText();
    c.time = time->maskedText();
    c.reasonId = FormHelpers::SelectedId(cmbreason);
    c.remark = txtremark->text();
    const LateEntries::ChangeOutcome out = LateEntries::modify(db(), prompter(), c);
    // Success closes the screen; otherwise only a refused time or reason takes the focus.
    if (out.modified) {
        closeScreen();
        return;
    }
    switch (out.focus) {
    case LateEntries::ChangeField::Time:
        time->setFocus();
        break;
    case LateEntries::ChangeField::Reason:
        cmbreason->setFocus();
        break;
    default:
        break;
    }
}
