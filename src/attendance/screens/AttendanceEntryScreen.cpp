/*
 * Shared base of the attendance entry screens. It holds an employee combo filled with every
 * employee's name and id, a comment box, Save, Add New and Exit, and a hidden label whose text is
 * the only store of the screen's mode. setModifiedId writes that label and relabels Save, and
 * modifiedId reads it back, with empty text meaning new mode. Subclasses hand their save and
 * reopen actions to wireButtons. showEmployee always returns to new mode before choosing the
 * employee by number or, failing that, by name.
 */
#include "attendance/screens/AttendanceEntryScreen.h"

#include "employees/Employee.h"
#include "shell/widgets/FormHelpers.h"
#include "kits/ShiftScreenKit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

AttendanceEntryScreen::AttendanceEntryScreen(ScreenHost &host, const QString &caption)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(caption);
    setEscClosesWithoutAsking();
    cmbemptype = combo(this, "cmbemptype", true);
    txtcomments = named(new QLineEdit(this), "txtcomments");
    // The comment box turns pale green with the focus and keeps that colour.
    txtcomments->setProperty(FormHelpers::noFocusColourProperty, true);
    Label1 = named(new QLabel(this), "Label1");
    Label1->hide();
    cmdsave = button(this, "cmdsave", tr("&Save"));
    cmdadd = button(this, "cmdadd", tr("&Add New"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // With txtcomments as the context object, the connection ends when the box is destroyed.
    connect(qApp, &QApplication::focusChanged, txtcomments, [this](QWidget *, QWidget *now) {
        if (now == txtcomments)
            FormHelpers::SetSearchFocusColour(txtcomments);
    });
    guarded([this] {
        fillEmployees();
        // The type-ahead completes in the combo's line edit from tblemployee's last and first name
        // columns.
        FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), db(), u"emp_emplastname"_s,
                                            u"emp_empfirstname"_s, u"tblemployee"_s);
    });
}

void AttendanceEntryScreen::wireButtons(std::function<void()> save,
                                        std::function<void(ScreenHost &)> openEmpty)
{
    connect(cmdsave, &QPushButton::clicked, this, [this, save = std::move(save)] { guarded(save); });
    connect(cmdadd, &QPushButton::clicked, this, [this, openEmpty = std::move(openEmpty)] {
        // The host is fetched before closeScreen so that openEmpty can still open the fresh screen
        // on it.
        ScreenHost &h = host();
        closeScreen();
        openEmpty(h);
    });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void AttendanceEntryScreen::fillEmployees()
{
    // Signals stay blocked while the list is cleared and refilled, so change handlers do not fire
    // for each entry.
    const QSignalBlocker block(cmbemptype);
    cmbemptype->clear();
    for (const Employees::NameEntry &e : Employees::namesByLastName(db()))
        cmbemptype->addItem(e.name, e.id);
    // No entry is chosen and the edit text is emptied, so the box starts blank.
    cmbemptype->setCurrentIndex(-1);
    cmbemptype->setEditText(QString());
}

void AttendanceEntryScreen::selectEmployee(int employeeId)
{
    // A miss usually means the employee was added after the list was filled, so the list is read
    // again and the choice tried once more.
    if (FormHelpers::SelectId(cmbemptype, employeeId) >= 0)
        return;
    fillEmployees();
    FormHelpers::SelectId(cmbemptype, employeeId);
}

QVariant AttendanceEntryScreen::chosenEmployee() const
{
    // Matches the typed text to an entry first, so a fully typed name yields that entry's number.
    FormHelpers::SelectMatchingListEntry(cmbemptype);
    return FormHelpers::SelectedId(cmbemptype);
}

int AttendanceEntryScreen::modifiedId() const
{
    // An empty label converts to 0, which is new mode.
    return Label1->text().toInt();
}

void AttendanceEntryScreen::setModifiedId(int id)
{
    // An id of 0 or below clears the label, which gives new mode.
    Label1->setText(id > 0 ? QString::number(id) : QString());
    cmdsave->setText(id > 0 ? tr("&Modify") : tr("&Save"));
}

void AttendanceEntryScreen::showEmployee(int employeeId, const QString &name)
{
    setModifiedId(0);
    guarded([&] {
        if (employeeId > 0)
            selectEmployee(employeeId);
        // Falls back to the name when no number was given or the number is still missing after the
        // reload. For example, employee 12 absent even after the refill puts the given name in the
        // box and tries to match it.
        if (employeeId <= 0 || FormHelpers::SelectedId(cmbemptype).isNull()) {
            cmbemptype->setEditText(name);
            FormHelpers::SelectMatchingListEntry(cmbemptype);
        }
    });
}
