#include "shifts/screens/TrainingScreens.h"

#include "data/Database.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shifts/screens/ShiftScreenKit.h"
#include "shifts/screens/frmNewShift.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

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
    Keys(QWidget *target, std::function<bool(QKeyEvent *)> handler)
        : QObject(target)
        , m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    std::function<bool(QKeyEvent *)> m_handler;
};

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter in the control moves the focus to target instead of the next field.
void enterMovesTo(QWidget *control, QWidget *target)
{
    control->setProperty(FormHelpers::noEnterTabProperty, true);
    new Keys(control, [target](QKeyEvent *key) {
        if (!isEnter(key))
            return false;
        target->setFocus();
        return true;
    });
}

} // namespace

// ---- frmtrainedmain ----

frmtrainedmain::frmtrainedmain(MDIRotaweave &main)
    : Screen(main, Kind::Entry)
{
    setWindowTitle(u"Training"_s);
    setEscPrompt(u"Do you Want to EXIT???"_s);
    cmbemptype = combo(this, "cmbemptype", true);
    lstShiftID = named(new QListWidget(this), "lstShiftID");
    lstShiftID->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DTPdate = named(new DatePicker(this), "DTPdate");
    DTPdate->setValue(clock().today());
    cmdsave = button(this, "cmdsave", u"&Save"_s);
    cmdadd = button(this, "cmdadd", u"&Add New"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);

    auto *form = new QFormLayout;
    form->addRow(u"Employee  Name"_s, cmbemptype);
    form->addRow(u"ShiftID"_s, lstShiftID);
    form->addRow(u"Date"_s, DTPdate);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdsave, cmdadd, cmdexit}));
    enterMovesTo(DTPdate, cmdsave);

    guarded([this] {
        fillEmployees(db(), cmbemptype, true);
        FormHelpers::AutoCompleteTwoColumns(
            cmbemptype->lineEdit(), db(), u"emp_emplastname"_s, u"emp_empfirstname"_s, u"tblemployee"_s);
        FormHelpers::FillListColumn(db(), u"tblshift"_s, lstShiftID, u"sft_shiftid"_s);
    });
    connect(cmdsave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdadd, &QPushButton::clicked, this, [this] {
        // Closes the screen and opens it again, empty.
        MDIRotaweave &m = mainWindow();
        closeScreen();
        m.show<frmtrainedmain>();
    });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmtrainedmain::save()
{
    Training::SaveRequest r;
    r.employeeText = cmbemptype->currentText();
    r.employeeId = chosenEmployee(cmbemptype);
    r.currentShift = lstShiftID->currentItem() ? lstShiftID->currentItem()->text() : QString();
    for (int i = 0; i < lstShiftID->count(); ++i) {
        if (lstShiftID->item(i)->isSelected())
            r.shifts << lstShiftID->item(i)->text();
    }
    r.date = DTPdate->value();
    const Training::SaveOutcome out = Training::save(db(), prompter(), r);
    if (out.focus == Training::Field::Employee)
        cmbemptype->setFocus();
    else if (out.focus == Training::Field::Shift)
        lstShiftID->setFocus();
}

// ---- frmtrainedmodify ----

frmtrainedmodify::frmtrainedmodify(MDIRotaweave &main)
    : Screen(main, Kind::Entry)
{
    setWindowTitle(u"Modify Training"_s);
    setEscPrompt(u"Do you want to EXIT???"_s);
    cmbemptype = combo(this, "cmbemptype", true);
    cmdSearch = button(this, "cmdSearch", u"Sea&rch"_s);
    cmbshiftid = combo(this, "cmbshiftid", false);
    DTPdate = named(new DatePicker(this), "DTPdate");
    DTPdate->setValue(clock().today());
    cmdmodify = button(this, "cmdmodify", u"&Modify"_s);
    cmddelete = button(this, "cmddelete", u"&Delete"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);

    auto *employeeRow = new QHBoxLayout;
    employeeRow->addWidget(cmbemptype, 1);
    employeeRow->addWidget(cmdSearch);
    auto *form = new QFormLayout;
    form->addRow(u"Employee  Name"_s, employeeRow);
    form->addRow(u"ShiftID"_s, cmbshiftid);
    form->addRow(u"Date"_s, DTPdate);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdmodify, cmddelete, cmdexit}));
    enterMovesTo(DTPdate, cmdmodify);
    // Enter on Search searches and moves on to the shift box.
    cmdSearch->setProperty(FormHelpers::noEnterTabProperty, true);
    new Keys(cmdSearch, [this](QKeyEvent *key) {
        if (!isEnter(key))
            return false;
        guarded([this] { search(); });
        cmbshiftid->setFocus();
        return true;
    });
    new Keys(cmbshiftid, [this](QKeyEvent *key) {
        if (key->key() == Qt::Key_N && key->modifiers() == Qt::ControlModifier) {
            mainWindow().show<frmNewShift>();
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
        fillEmployees(db(), cmbemptype, false);
        FormHelpers::AutoCompleteTwoColumns(
            cmbemptype->lineEdit(), db(), u"emp_emplastname"_s, u"emp_empfirstname"_s, u"tblemployee"_s);
    });
    connect(cmbemptype, &QComboBox::activated, this, [this] { guarded([this] { search(); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(
        cmbshiftid, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { shiftChosen(); }); });
    connect(cmdmodify, &QPushButton::clicked, this, [this] { guarded([this] { modify(); }); });
    connect(cmddelete, &QPushButton::clicked, this, [this] { guarded([this] { deleteTraining(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmtrainedmodify::search()
{
    FormHelpers::SelectMatchingListEntry(cmbemptype);
    if (cmbemptype->currentText().trimmed().isEmpty())
        return;
    const QVariant id = FormHelpers::SelectedId(cmbemptype);
    const QStringList shifts = id.isNull() ? QStringList() : Training::trainedShifts(db(), id.toInt());
    {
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
    if (id.isNull() || cmbshiftid->currentIndex() < 0)
        return;
    const QDate date = Training::trainedDate(db(), id.toInt(), cmbshiftid->currentText());
    if (date.isValid())
        DTPdate->setValue(date);
}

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
    DTPdate->setValue(record->date);
    return true;
}

Training::ChangeRequest frmtrainedmodify::change() const
{
    Training::ChangeRequest r;
    r.employeeText = cmbemptype->currentText();
    r.employeeId = chosenEmployee(cmbemptype);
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
    if (out.added > 0)
        search();
    else if (out.focus == Training::Field::Employee)
        cmbemptype->setFocus();
}

// ---- frmTrainingReport ----

frmTrainingReport::frmTrainingReport(MDIRotaweave &main)
    : Screen(main, Kind::Search)
{
    setWindowTitle(u"Training Report"_s);
    chktrID = checkBox(this, "chktrID", u"Tr&ained ID"_s);
    txttrID1 = named(new QLineEdit(this), "txttrID1");
    txttrID2 = named(new QLineEdit(this), "txttrID2");
    chkempID = checkBox(this, "chkempID", u"&Emp ID"_s);
    txtempID1 = named(new QLineEdit(this), "txtempID1");
    txtempID2 = named(new QLineEdit(this), "txtempID2");
    chkfirstname = checkBox(this, "chkfirstname", u"&First Name"_s);
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = checkBox(this, "chklastname", u"&Last Name"_s);
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkshiftID = checkBox(this, "chkshiftID", u"S&hift ID"_s);
    cmbShiftID = combo(this, "cmbShiftID", false);
    chktrdate = checkBox(this, "chktrdate", u"Trained &Date"_s);
    dtptr1 = named(new DatePicker(this), "dtptr1");
    dtptr2 = named(new DatePicker(this), "dtptr2");
    dtptr1->setValue(clock().today());
    dtptr2->setValue(clock().today());
    Chkcity = checkBox(this, "Chkcity", u"C&ity"_s);
    cmbcity = combo(this, "cmbcity", false);
    ChkProvince = checkBox(this, "ChkProvince", u"P&rovince"_s);
    cmbprovince = combo(this, "cmbprovince", false);
    ChkGender = checkBox(this, "ChkGender", u"&Gender"_s);
    cmbgender = combo(this, "cmbgender", false);
    chkemptype = checkBox(this, "chkemptype", u"Employee T&ype"_s);
    cmbemptype = combo(this, "cmbemptype", false);
    chkstatuseck3 = checkBox(this, "chkstatuseck3", u"Stat&us"_s);
    cmbstatus = combo(this, "cmbstatus", false);
    chkposition = checkBox(this, "chkposition", u"Call Ce&nter"_s);
    cmbposition = combo(this, "cmbposition", false);
    chkpc = checkBox(this, "chkpc", u"&Postal Code"_s);
    txtpc = named(new QLineEdit(this), "txtpc");
    chkteamleader = checkBox(this, "chkteamleader", u"Tea&m Leader"_s);
    cmbteamleader = combo(this, "cmbteamleader", false);
    chkdepartment = checkBox(this, "chkdepartment", u"Depar&tment"_s);
    cmbdepartment = combo(this, "cmbdepartment", false);
    chkshift = checkBox(this, "chkshift", u"Shift Desc&ription"_s);
    cmbshift = combo(this, "cmbshift", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);

    auto *grid = new QGridLayout;
    int row = 0;
    auto range = [&](QCheckBox *check, QWidget *from, QWidget *to) {
        grid->addWidget(check, row, 0);
        grid->addWidget(from, row, 1);
        grid->addWidget(new QLabel(u"To"_s, this), row, 2);
        grid->addWidget(to, row++, 3);
    };
    auto single = [&](QCheckBox *check, QWidget *input) {
        grid->addWidget(check, row, 0);
        grid->addWidget(input, row++, 1, 1, 3);
    };
    range(chktrID, txttrID1, txttrID2);
    range(chkempID, txtempID1, txtempID2);
    single(chkfirstname, txtfirstname);
    single(chklastname, txtlastname);
    single(chkshiftID, cmbShiftID);
    range(chktrdate, dtptr1, dtptr2);
    single(Chkcity, cmbcity);
    single(ChkProvince, cmbprovince);
    single(ChkGender, cmbgender);
    single(chkemptype, cmbemptype);
    single(chkstatuseck3, cmbstatus);
    single(chkposition, cmbposition);
    single(chkpc, txtpc);
    single(chkteamleader, cmbteamleader);
    single(chkdepartment, cmbdepartment);
    single(chkshift, cmbshift);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    cmbgender->addItems({u"Male"_s, u"Female"_s});
    cmbgender->setCurrentIndex(-1);
    cmbstatus->addItems({u"Active"_s, u"Non-Active"_s});
    cmbstatus->setCurrentIndex(0);
    chkstatuseck3->setChecked(true);
    guarded([this] {
        Database &d = db();
        FormHelpers::FillTwoLists(d, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
        FormHelpers::FillTwoLists(d, u"tblProvince"_s, cmbprovince, u"pr_province"_s, u"pr_provinceid"_s);
        FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbposition, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbteamleader, u"tl_lastname"_s, u"tl_id"_s);
        FormHelpers::FillTwoLists(
            d, u"tbldepartment"_s, cmbdepartment, u"dpt_departmentname"_s, u"dpt_departmentid"_s);
        FormHelpers::FillTwoLists(d, u"tblEmpType"_s, cmbemptype, u"typ_emptype"_s, u"typ_emptypecode"_s);
        FormHelpers::FillListDistinct(d, u"tblshift"_s, cmbshift, u"sft_description"_s);
        FormHelpers::FillListDistinct(d, u"tblshift"_s, cmbShiftID, u"sft_shiftid"_s);
        for (QComboBox *box : {cmbshift, cmbShiftID})
            box->setCurrentIndex(-1);
        FormHelpers::AutoCompleteColumn(txtfirstname, d, u"Emp_EmpFirstName"_s, u"tblemployee"_s);
        FormHelpers::AutoCompleteColumn(txtlastname, d, u"Emp_EmpLastName"_s, u"tblemployee"_s);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

Training::SearchRequest frmTrainingReport::request() const
{
    auto chosen
        = [](const QComboBox *box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); };
    Training::SearchRequest r;
    r.byTrainingId = chktrID->isChecked();
    r.trainingIdFrom = txttrID1->text();
    r.trainingIdTo = txttrID2->text();
    r.byEmployeeId = chkempID->isChecked();
    r.employeeIdFrom = txtempID1->text();
    r.employeeIdTo = txtempID2->text();
    r.byFirstName = chkfirstname->isChecked();
    r.firstName = txtfirstname->text();
    r.byLastName = chklastname->isChecked();
    r.lastName = txtlastname->text();
    r.byShiftId = chkshiftID->isChecked();
    r.shiftId = chosen(cmbShiftID);
    r.byDate = chktrdate->isChecked();
    r.dateFrom = dtptr1->value();
    r.dateTo = dtptr2->value();
    r.byCity = Chkcity->isChecked();
    r.cityId = FormHelpers::SelectedId(cmbcity);
    r.byProvince = ChkProvince->isChecked();
    r.provinceId = FormHelpers::SelectedId(cmbprovince);
    r.byGender = ChkGender->isChecked();
    r.gender = chosen(cmbgender);
    r.byEmployeeType = chkemptype->isChecked();
    r.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    r.byStatus = chkstatuseck3->isChecked();
    r.status = chosen(cmbstatus);
    r.byCallCenter = chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbposition);
    r.byPostalCode = chkpc->isChecked();
    r.postalCode = txtpc->text();
    r.byTeamLeader = chkteamleader->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbteamleader);
    r.byDepartment = chkdepartment->isChecked();
    r.departmentId = FormHelpers::SelectedId(cmbdepartment);
    r.byShiftDescription = chkshift->isChecked();
    r.shiftDescription = chosen(cmbshift);
    return r;
}

void frmTrainingReport::search()
{
    const Training::SearchResult result = Training::search(db(), prompter(), request());
    if (result.refused || !result.found())
        return;
    mainWindow().show<frmreportgridoftrained>()->showTable(result.table);
}

// ---- frmreportgridoftrained ----

frmreportgridoftrained::frmreportgridoftrained(MDIRotaweave &main)
    : ShiftResultScreen(main, u"Training Report"_s, "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    CmdDelete = actionButton("CmdDelete", u"&Delete"_s, [this] { deleteCurrent(); });
    cmdModify = actionButton("cmdModify", u"&Modify"_s, [this] { modify(); });
    cmdExport = exportButton("cmdExport");
    cmdExit = exitButton("cmdExit");
    layOut({CmdDelete, cmdModify, cmdExport, cmdExit});

    // Changing a training is for Admin users only, as its modify screen is.
    cmdModify->setEnabled(session().isAdmin());
    doubleClickRuns(cmdModify);
}

void frmreportgridoftrained::searchAgain(Prompter &quiet)
{
    auto *searchScreen = mainWindow().find<frmTrainingReport>();
    if (!searchScreen)
        return;
    const Training::SearchResult result = Training::search(db(), quiet, searchScreen->request());
    if (!result.refused)
        MSHFlexGrid1->setTable(result.table);
}

void frmreportgridoftrained::modify()
{
    bool ok = false;
    const int id = currentKey().toInt(&ok);
    if (!ok)
        return;
    mainWindow().show<frmtrainedmodify>()->openTraining(id);
}

void frmreportgridoftrained::deleteCurrent()
{
    // The heading row has no key: nothing is asked or deleted.
    if (Training::removeById(db(), prompter(), currentKey()))
        refresh();
}
