/*
 * Entry screen for an employee, built in an add or a modify variant. The variants differ in button
 * captions, shift labels, a hint line, defaults and which inputs get extra handlers. build creates
 * the widgets once, and applyDefaults resets them and refills the code lists. record reads every
 * widget into an Employee and showRecord writes one back, so the two must stay field-for-field
 * mirrors. refuse shows a validation message and moves the focus through fieldWidget, while the
 * availability click handlers keep related boxes in step.
 */
#include "employees/screens/EmployeeForm.h"

#include "common/Platform.h"
#include "data/FormData.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/PersonalFields.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Surrounding spaces are trimmed; an empty box gives no value, so an empty box stays distinct from
// 0. Otherwise the text goes through FormData::leadingNumber.
std::optional<double> numberIn(const QLineEdit *box)
{
    const QString text = box->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<double>(FormData::leadingNumber(text));
}

// With 'g' and 15 significant digits, 37.5 prints as "37.5" and 40 as "40", with no trailing
// zeros; no value gives empty text.
QString numberText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 15) : QString();
}

} // namespace

EmployeeForm::EmployeeForm(ScreenHost &host, Variant variant)
    : Screen(host, Screen::Kind::Entry)
    , m_variant(variant)
{
    // Only the widgets exist after construction; defaults and list contents come from
    // applyDefaults.
    build();
}

void EmployeeForm::build()
{
    // The variant is fixed at construction; build and applyDefaults each derive this flag from it.
    const bool modifyScreen = m_variant == Variant::ModifyEmployee;
    auto *outer = new QVBoxLayout(this);
    m_top = new QVBoxLayout;
    outer->addLayout(m_top);

    // Personal information
    m_personal = PersonalFields::create(this, host(), "txtadd");
    QGroupBox *personal = m_personal.group;
    txtfn = m_personal.txtfn;
    txtln = m_personal.txtln;
    txtadd = m_personal.address;
    cmbcity = m_personal.cmbcity;
    cmbProvince = m_personal.cmbProvince;
    MaskEdBox3 = m_personal.MaskEdBox3;
    MaskEdBox1 = m_personal.MaskEdBox1;
    MaskEdBox2 = m_personal.MaskEdBox2;
    DTPDOB = m_personal.DTPDOB;
    cmbGender = m_personal.cmbGender;

    // Job details
    auto *job = new QGroupBox(tr("Job Details"), this);
    auto *jf = new QFormLayout(job);
    // The lists start empty here; fillCodeLists fills them from their tables.
    cmbEmpType = EntryWidgets::codeList(this, "cmbEmpType");
    cmbempleader = EntryWidgets::codeList(this, "cmbempleader");
    cmbempposition = EntryWidgets::codeList(this, "cmbempposition");
    DtpHire = EntryWidgets::datePicker(this, "DtpHire", true);
    DtpTermination = EntryWidgets::datePicker(this, "DtpTermination", true);
    dtpftdate = EntryWidgets::datePicker(this, "dtpftdate", true);
    txtCons = EntryWidgets::lineEdit(this, "txtCons");
    txtMaxHours = EntryWidgets::lineEdit(this, "txtMaxHours");
    txtopeninghrs = EntryWidgets::lineEdit(this, "txtopeninghrs");
    txtopeningsht = EntryWidgets::lineEdit(this, "txtopeningsht");
    txtempno = EntryWidgets::lineEdit(this, "txtempno");
    txtsickcode = EntryWidgets::lineEdit(this, "txtsickcode");
    txtdeptcode = EntryWidgets::lineEdit(this, "txtdeptcode");
    chkActive = EntryWidgets::checkBox(this, "chkActive", tr("&Active"));
    chkProbation = EntryWidgets::checkBox(this, "chkProbation", tr("Passed &Probation"));
    chkAttendance = EntryWidgets::checkBox(this, "chkAttendance", tr("Pe&Rfect Attendance"));
    jf->addRow(tr("Employee Type*"), cmbEmpType);
    jf->addRow(tr("Team Leader*"), cmbempleader);
    jf->addRow(tr("Call Center*"), cmbempposition);
    jf->addRow(tr("Hire Date"), DtpHire);
    jf->addRow(tr("Termination Date"), DtpTermination);
    jf->addRow(tr("Full Timer Date"), dtpftdate);
    jf->addRow(tr("Consecutive Working Days*"), txtCons);
    jf->addRow(tr("Max. Hours Per Week*"), txtMaxHours);
    jf->addRow(tr("Opening Hours"), txtopeninghrs);
    jf->addRow(tr("Opening Shifts"), txtopeningsht);
    jf->addRow(tr("Employee Number*"), txtempno);
    jf->addRow(tr("Sick Code*"), txtsickcode);
    jf->addRow(tr("Department Code*"), txtdeptcode);
    jf->addRow(chkActive);
    jf->addRow(chkProbation);
    jf->addRow(chkAttendance);

    // Availability
    auto *dates = new QGroupBox(tr("Avail-Dates"), this);
    auto *df = new QFormLayout(dates);
    chkavaildt = EntryWidgets::checkBox(this, "chkavaildt", tr("Avail Between Two Dates Only"));
    dtpdt1 = EntryWidgets::datePicker(this, "dtpdt1", true);
    dtpdt2 = EntryWidgets::datePicker(this, "dtpdt2", true);
    df->addRow(chkavaildt);
    df->addRow(tr("Start Date"), dtpdt1);
    df->addRow(tr("End Date"), dtpdt2);

    auto *shifts = new QGroupBox(tr("Avail-Shifts"), this);
    auto *sl = new QVBoxLayout(shifts);
    chkfullavail = EntryWidgets::checkBox(this, "chkfullavail", tr("Full-Available"));
    // Only the caption differs between variants; the object name stays the same.
    chkmorn = EntryWidgets::checkBox(
        this, "chkmorn", modifyScreen ? tr("Morning Shift (04:00 to12:00)") : tr("Morning  (04:00 to12:00)"));
    chknoon = EntryWidgets::checkBox(
        this, "chknoon", modifyScreen ? tr("Noon Shift (12 :00 to 21:00)") : tr("Noon (12 :00 to 21:00)"));
    chknight = EntryWidgets::checkBox(
        this, "chknight", modifyScreen ? tr("Night Shift (21:00 to 03:00)") : tr("Night (21:00 to 03:00)"));
    for (QCheckBox *box : {chkfullavail, chkmorn, chknoon, chknight})
        sl->addWidget(box);

    auto *others = new QGroupBox(tr("Avail-Others"), this);
    auto *of = new QFormLayout(others);
    chkworking = EntryWidgets::checkBox(this, "chkworking", tr("Working At Other Loc"));
    txtrest = EntryWidgets::lineEdit(this, "txtrest");
    txtmemo = new QPlainTextEdit(this);
    txtmemo->setObjectName(QStringLiteral("txtmemo"));
    txtmemo->setTabChangesFocus(true);
    txtmemo->setMaximumHeight(60);
    of->addRow(chkworking);
    of->addRow(tr("Restriction"), txtrest);
    of->addRow(tr("Memo"), txtmemo);

    auto *days = new QGroupBox(tr("Avail-Days"), this);
    auto *dl = new QVBoxLayout(days);
    static const char *const dayNames[7] = {
        QT_TRANSLATE_NOOP("EmployeeForm", "Sunday"),   QT_TRANSLATE_NOOP("EmployeeForm", "Monday"),
        QT_TRANSLATE_NOOP("EmployeeForm", "Tuesday"),  QT_TRANSLATE_NOOP("EmployeeForm", "Wednesday"),
        QT_TRANSLATE_NOOP("EmployeeForm", "Thursday"), QT_TRANSLATE_NOOP("EmployeeForm", "Friday"),
        QT_TRANSLATE_NOOP("EmployeeForm", "Saturday")};
    for (int d = 0; d < 7; ++d) {
        // Each day box is named chkDay_0 to chkDay_6 in dayNames order, and record and showRecord
        // use the same index into Employee::days.
        chkDay[std::size_t(d)] = EntryWidgets::checkBox(
            this, QStringLiteral("chkDay_%1").arg(d).toLatin1().constData(), tr(dayNames[d]));
        dl->addWidget(chkDay[std::size_t(d)]);
    }

    if (!modifyScreen)
        outer->addWidget(
            FormHelpers::HintLabel(tr("Press CTRL+N to add new record and F5 to Refresh at City, "
                                      "Province, Employee Type, Position && Team Leader."),
                                   this));
    auto *columns = new QHBoxLayout;
    columns->addWidget(personal);
    columns->addWidget(job);
    auto *avail = new QVBoxLayout;
    avail->addWidget(dates);
    avail->addWidget(shifts);
    avail->addWidget(others);
    columns->addLayout(avail);
    columns->addWidget(days, 0, Qt::AlignTop);
    outer->addLayout(columns);

    m_bottom = new QVBoxLayout;
    outer->addLayout(m_bottom);
    auto *buttons = new QHBoxLayout;
    cmdsave = EntryWidgets::button(this, "cmdsave", modifyScreen ? tr("&Modify") : tr("&Save"));
    cmdAddNew = EntryWidgets::button(this, "cmdAddNew", modifyScreen ? tr("&Delete") : tr("A&dd New"));
    cmdexit = EntryWidgets::button(this, "cmdexit", tr("E&xit"));
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdexit);
    outer->addLayout(buttons);

    FormHelpers::DigitsOnlyKey(txtopeninghrs);
    FormHelpers::DigitsOnlyKey(txtopeningsht);
    FormHelpers::DigitsOnlyKey(txtMaxHours);
    // On the modify screen this box accepts any keys; numberIn still keeps only what leadingNumber
    // takes from the text.
    if (!modifyScreen)
        FormHelpers::DigitsOnlyKey(txtCons);

    // Each job list is tied to the same table, display column and id column that fillCodeLists
    // uses for it.
    FormHelpers::AttachCodeListKeys(cmbempleader, host(), QStringLiteral("frmNewTL"),
                                    QStringLiteral("tblteamleader"), QStringLiteral("tl_firstname"),
                                    QStringLiteral("tl_id"));
    FormHelpers::AttachCodeListKeys(cmbempposition, host(), QStringLiteral("frmpositionmain"),
                                    QStringLiteral("tblposition"), QStringLiteral("po_position"),
                                    QStringLiteral("po_positionid"));
    FormHelpers::AttachCodeListKeys(cmbEmpType, host(), QStringLiteral("frmemptypemain"),
                                    QStringLiteral("tblEmpType"), QStringLiteral("typ_emptype"),
                                    QStringLiteral("typ_emptypecode"));

    connect(chkfullavail, &QCheckBox::clicked, this, &EmployeeForm::onFullAvailableClicked);
    for (QCheckBox *part : {chkmorn, chknoon, chknight})
        connect(part, &QCheckBox::clicked, this, &EmployeeForm::onDayPartClicked);
    // Only the add screen resets the two availability dates when the window box is clicked.
    if (!modifyScreen)
        connect(chkavaildt, &QCheckBox::clicked, this, &EmployeeForm::onDateWindowClicked);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void EmployeeForm::fillCodeLists()
{
    // All the list fills run inside one guarded call.
    guarded([&] {
        Database &database = db();
        m_personal.fillLists(database);
        FormHelpers::FillTwoLists(database, QStringLiteral("tblteamleader"), cmbempleader,
                                  QStringLiteral("tl_firstname"), QStringLiteral("tl_id"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblposition"), cmbempposition,
                                  QStringLiteral("po_position"), QStringLiteral("po_positionid"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblEmpType"), cmbEmpType,
                                  QStringLiteral("typ_emptype"), QStringLiteral("typ_emptypecode"));
    });
}

void EmployeeForm::applyDefaults()
{
    const QDate today = clock().today();
    const bool modifyScreen = m_variant == Variant::ModifyEmployee;
    // Id 0 makes the next save an insert.
    m_employeeId = 0;
    m_personal.clear(today);
    for (QLineEdit *box : {txtopeninghrs, txtopeningsht, txtempno, txtsickcode, txtdeptcode, txtrest})
        box->clear();
    txtmemo->clear();
    for (QComboBox *combo : {cmbEmpType, cmbempleader, cmbempposition})
        combo->setCurrentIndex(-1);
    DtpHire->setValue(today);
    // A new employee starts with no termination date; the modify screen starts at today.
    DtpTermination->setValue(modifyScreen ? today : QDate());
    dtpftdate->setValue(QDate());
    dtpdt1->setValue(QDate());
    dtpdt2->setValue(QDate());
    chkavaildt->setChecked(false);
    for (QCheckBox *box : chkDay)
        box->setChecked(true);
    // Together with the day boxes, every shift box and Active, Probation and Attendance start
    // ticked; only working elsewhere and the date window start clear.
    for (QCheckBox *box : {chkfullavail, chkmorn, chknoon, chknight, chkActive, chkProbation, chkAttendance})
        box->setChecked(true);
    chkworking->setChecked(false);
    txtMaxHours->setText(modifyScreen ? QStringLiteral("37.5") : QStringLiteral("40"));
    // numberIn trims the add screen's leading space, so both variants read 7.
    txtCons->setText(modifyScreen ? QStringLiteral("7") : QStringLiteral(" 7"));
    // The lists are refilled after the combos were cleared, so their contents match the database
    // at reset time.
    fillCodeLists();
}

Employee EmployeeForm::record() const
{
    Employee e;
    // m_employeeId carries the id from showRecord to record; it stays 0 for an unsaved employee.
    e.id = m_employeeId;
    m_personal.read(e);
    e.typeCode = EntryWidgets::chosenId(cmbEmpType);
    e.teamLeaderId = EntryWidgets::chosenId(cmbempleader);
    e.positionId = EntryWidgets::chosenId(cmbempposition);
    e.hireDate = DtpHire->value();
    e.termDate = DtpTermination->value();
    e.ftDate = dtpftdate->value();
    // Numeric boxes read as optional doubles, so an empty box is saved as no value rather than 0.
    e.consecutiveDays = numberIn(txtCons);
    e.maxHoursPerWeek = numberIn(txtMaxHours);
    e.openingHours = numberIn(txtopeninghrs);
    e.openingShifts = numberIn(txtopeningsht);
    e.empNo = txtempno->text();
    e.sickCode = txtsickcode->text();
    e.deptCode = txtdeptcode->text();
    e.active = chkActive->isChecked();
    e.probation = chkProbation->isChecked();
    e.attendance = chkAttendance->isChecked();
    e.dateWindow = chkavaildt->isChecked();
    e.availStart = dtpdt1->value();
    e.availEnd = dtpdt2->value();
    e.fullAvail = chkfullavail->isChecked();
    e.morning = chkmorn->isChecked();
    e.noon = chknoon->isChecked();
    e.night = chknight->isChecked();
    e.workingOther = chkworking->isChecked();
    for (std::size_t d = 0; d < 7; ++d)
        e.days[d] = chkDay[d]->isChecked();
    e.restriction = txtrest->text();
    e.memo = txtmemo->toPlainText();
    return e;
}

// Writes back every field that record reads; a field added to one needs adding to the other.
void EmployeeForm::showRecord(const Employee &e)
{
    m_employeeId = e.id;
    m_personal.show(e);
    EntryWidgets::chooseId(cmbEmpType, e.typeCode);
    EntryWidgets::chooseId(cmbempleader, e.teamLeaderId);
    EntryWidgets::chooseId(cmbempposition, e.positionId);
    DtpHire->setValue(e.hireDate);
    DtpTermination->setValue(e.termDate);
    dtpftdate->setValue(e.ftDate);
    // Empty optionals show as empty boxes through numberText.
    txtCons->setText(numberText(e.consecutiveDays));
    txtMaxHours->setText(numberText(e.maxHoursPerWeek));
    txtopeninghrs->setText(numberText(e.openingHours));
    txtopeningsht->setText(numberText(e.openingShifts));
    txtempno->setText(e.empNo);
    txtsickcode->setText(e.sickCode);
    txtdeptcode->setText(e.deptCode);
    chkActive->setChecked(e.active);
    chkProbation->setChecked(e.probation);
    chkAttendance->setChecked(e.attendance);
    chkavaildt->setChecked(e.dateWindow);
    dtpdt1->setValue(e.availStart);
    dtpdt2->setValue(e.availEnd);
    chkfullavail->setChecked(e.fullAvail);
    chkmorn->setChecked(e.morning);
    chknoon->setChecked(e.noon);
    chknight->setChecked(e.night);
    chkworking->setChecked(e.workingOther);
    for (std::size_t d = 0; d < 7; ++d)
        chkDay[d]->setChecked(e.days[d]);
    txtrest->setText(e.restriction);
    txtmemo->setPlainText(e.memo);
}

void EmployeeForm::refuse(const FieldRefusal &refusal)
{
    // The message is shown before the focus moves.
    prompter().message(refusal.message);
    if (QWidget *field = fieldWidget(refusal.field))
        field->setFocus();
}

// Person fields go to the personal block's widgets; the job fields map to this form's own inputs.
QWidget *EmployeeForm::fieldWidget(EmployeeField field) const
{
    using F = EmployeeField;
    switch (field) {
    case F::FirstName:
        return m_personal.widget(PersonField::FirstName);
    case F::LastName:
        return m_personal.widget(PersonField::LastName);
    case F::City:
        return m_personal.widget(PersonField::City);
    case F::Province:
        return m_personal.widget(PersonField::Province);
    case F::Gender:
        return m_personal.widget(PersonField::Gender);
    case F::EmployeeType:
        return cmbEmpType;
    case F::TeamLeader:
        return cmbempleader;
    case F::CallCenter:
        return cmbempposition;
    case F::ConsecutiveDays:
        return txtCons;
    case F::MaxHours:
        return txtMaxHours;
    case F::OpeningHours:
        return txtopeninghrs;
    case F::DeptCode:
        return txtdeptcode;
    case F::EmpNo:
        return txtempno;
    case F::SickCode:
        return txtsickcode;
    }
    // Reached only for a value outside the listed enumerators; refuse then shows the message
    // without moving the focus.
    return nullptr;
}

void EmployeeForm::onFullAvailableClicked(bool ticked)
{
    // The current part ticks, with !ticked as the previous full state, go into DayParts, and
    // withFull(ticked) gives the new part ticks.
    const DayParts parts =
        DayParts {!ticked, chkmorn->isChecked(), chknoon->isChecked(), chknight->isChecked()}.withFull(
            ticked);
    // All three part boxes are enabled again before their ticks are set.
    for (QCheckBox *box : {chkmorn, chknoon, chknight})
        box->setEnabled(true);
    chkmorn->setChecked(parts.morning);
    chknoon->setChecked(parts.noon);
    chknight->setChecked(parts.night);
}

void EmployeeForm::onDayPartClicked()
{
    // The full flag and the three current part ticks go into withParts; only the full box is
    // updated from the result, and the parts stay as clicked.
    const DayParts parts = DayParts {chkfullavail->isChecked(), true, true, true}.withParts(
        chkmorn->isChecked(), chknoon->isChecked(), chknight->isChecked());
    chkfullavail->setChecked(parts.full);
}

void EmployeeForm::onDateWindowClicked(bool ticked)
{
    // Ticking sets both dates to today; unticking clears both to a null date.
    const QDate date = ticked ? clock().today() : QDate();
    dtpdt1->setValue(date);
    dtpdt2->setValue(date);
}
