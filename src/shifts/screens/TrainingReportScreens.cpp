#include "data/Database.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "kits/ShiftScreenKit.h"
#include "shifts/screens/TrainingScreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// The training list: its criteria screen and the result list.

// ---- frmTrainingReport ----

frmTrainingReport::frmTrainingReport(ScreenHost &host)
    : Screen(host, Kind::Search)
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

    CriteriaRows rows(this);
    rows.range(chktrID, txttrID1, txttrID2);
    rows.range(chkempID, txtempID1, txtempID2);
    rows.single(chkfirstname, txtfirstname);
    rows.single(chklastname, txtlastname);
    rows.single(chkshiftID, cmbShiftID);
    rows.range(chktrdate, dtptr1, dtptr2);
    rows.single(Chkcity, cmbcity);
    rows.single(ChkProvince, cmbprovince);
    rows.single(ChkGender, cmbgender);
    rows.single(chkemptype, cmbemptype);
    rows.single(chkstatuseck3, cmbstatus);
    rows.single(chkposition, cmbposition);
    rows.single(chkpc, txtpc);
    rows.single(chkteamleader, cmbteamleader);
    rows.single(chkdepartment, cmbdepartment);
    rows.single(chkshift, cmbshift);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows.layout());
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
        FormHelpers::FillTwoLists(d, u"tbldepartment"_s, cmbdepartment, u"dpt_departmentname"_s,
                                  u"dpt_departmentid"_s);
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
    auto chosen = [](const QComboBox *box) {
        return box->currentIndex() >= 0 ? box->currentText() : QString();
    };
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
    host().show<frmreportgridoftrained>()->showTable(result.table);
}

void frmTrainingReport::searchEmployee(int employeeId)
{
    chkempID->setChecked(true);
    txtempID1->setText(QString::number(employeeId));
    txtempID2->setText(QString::number(employeeId));
    guarded([this] { search(); });
}

void openTrainingForEmployee(ScreenHost &host, const QVariant &argument)
{
    if (argument.typeId() != QMetaType::QVariantMap) {
        host.show<frmTrainingReport>();
        return;
    }
    // The training list's own shortcut goes to the training entry (frmtrainedmain) instead.
    host.show<frmTrainingReport>()->searchEmployee(argument.toMap().value(u"empId"_s).toInt());
}

// ---- frmreportgridoftrained ----

frmreportgridoftrained::frmreportgridoftrained(ScreenHost &host)
    : ShiftResultScreen(host, u"Training Report"_s, "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    CmdDelete = actionButton("CmdDelete", u"&Delete"_s, [this] { deleteCurrent(); });
    cmdModify = actionButton("cmdModify", u"&Modify"_s, [this] { modify(); });
    cmdExport = exportButton("cmdExport");
    cmdExit = exitButton("cmdExit");
    layOut({CmdDelete, cmdModify, cmdExport, cmdExit});
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmreportgridoftrained"_s), this);
    layout()->addWidget(shortcuts);

    // Changing a training is for Admin users only, as its modify screen is.
    cmdModify->setEnabled(session().isAdmin());
    doubleClickRuns(cmdModify);
}

void frmreportgridoftrained::searchAgain(Prompter &quiet)
{
    auto *searchScreen = host().find<frmTrainingReport>();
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
    host().show<frmtrainedmodify>()->openTraining(id);
}

void frmreportgridoftrained::deleteCurrent()
{
    // The heading row has no key: nothing is asked or deleted.
    if (Training::removeById(db(), prompter(), currentKey()))
        refresh();
}
