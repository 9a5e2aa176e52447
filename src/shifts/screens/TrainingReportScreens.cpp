#include "data/Database.h"
#include "kits/CriteriaForm.h"
#include "kits/EmployeeShortcutPanel.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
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

namespace {

QList<CriteriaForm::Row> trainingRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // The two number ranges are typed box by box: neither copies its first box into the second.
    return {
        {.check = "chktrID",
         .caption = u"Tr&ained ID"_s,
         .name = "txttrID1",
         .to = "txttrID2",
         .copiesFirst = false},
        {.check = "chkempID",
         .caption = u"&Emp ID"_s,
         .name = "txtempID1",
         .to = "txtempID2",
         .copiesFirst = false},
        {"chkfirstname", u"&First Name"_s, I::Text, "txtfirstname", nullptr, C::Fill::None, u"tblemployee"_s,
         u"Emp_EmpFirstName"_s},
        {"chklastname", u"&Last Name"_s, I::Text, "txtlastname", nullptr, C::Fill::None, u"tblemployee"_s,
         u"Emp_EmpLastName"_s},
        {"chkshiftID", u"S&hift ID"_s, I::List, "cmbShiftID", nullptr, C::Fill::Distinct, u"tblshift"_s,
         u"sft_shiftid"_s},
        C::dateRange("chktrdate", u"Trained &Date"_s, "dtptr1", "dtptr2"),
        C::codeList("Chkcity", u"C&ity"_s, "cmbcity", u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("ChkProvince", u"P&rovince"_s, "cmbprovince", u"tblProvince"_s, u"pr_province"_s,
                    u"pr_provinceid"_s),
        C::fixedList("ChkGender", u"&Gender"_s, "cmbgender", {u"Male"_s, u"Female"_s}),
        C::codeList("chkemptype", u"Employee T&ype"_s, "cmbemptype", u"tblEmpType"_s, u"typ_emptype"_s,
                    u"typ_emptypecode"_s),
        C::activeStatus("chkstatuseck3", "cmbstatus"),
        C::codeList("chkposition", u"Call Ce&nter"_s, "cmbposition", u"tblposition"_s, u"po_position"_s,
                    u"po_positionid"_s),
        {"chkpc", u"&Postal Code"_s, I::Text, "txtpc"},
        C::codeList("chkteamleader", u"Tea&m Leader"_s, "cmbteamleader", u"tblteamleader"_s, u"tl_lastname"_s,
                    u"tl_id"_s),
        C::codeList("chkdepartment", u"Depar&tment"_s, "cmbdepartment", u"tbldepartment"_s,
                    u"dpt_departmentname"_s, u"dpt_departmentid"_s),
        {"chkshift", u"Shift Desc&ription"_s, I::List, "cmbshift", nullptr, C::Fill::Distinct, u"tblshift"_s,
         u"sft_description"_s},
    };
}

} // namespace

frmTrainingReport::frmTrainingReport(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_form(this, trainingRows())
{
    setWindowTitle(tr("Training Report"));
    m_form.setDates(clock().today());
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);

    auto *rows = new QGridLayout;
    m_form.addTo(*rows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] { m_form.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

Training::SearchRequest frmTrainingReport::request() const
{
    const CriteriaForm &f = m_form;
    Training::SearchRequest r;
    r.byTrainingId = f.ticked("chktrID");
    r.trainingIdFrom = f.text("txttrID1");
    r.trainingIdTo = f.text("txttrID2");
    r.byEmployeeId = f.ticked("chkempID");
    r.employeeIdFrom = f.text("txtempID1");
    r.employeeIdTo = f.text("txtempID2");
    r.byFirstName = f.ticked("chkfirstname");
    r.firstName = f.text("txtfirstname");
    r.byLastName = f.ticked("chklastname");
    r.lastName = f.text("txtlastname");
    r.byShiftId = f.ticked("chkshiftID");
    r.shiftId = f.text("cmbShiftID");
    r.byDate = f.ticked("chktrdate");
    r.dateFrom = f.date("dtptr1");
    r.dateTo = f.date("dtptr2");
    r.byCity = f.ticked("Chkcity");
    r.cityId = f.id("cmbcity");
    r.byProvince = f.ticked("ChkProvince");
    r.provinceId = f.id("cmbprovince");
    r.byGender = f.ticked("ChkGender");
    r.gender = f.text("cmbgender");
    r.byEmployeeType = f.ticked("chkemptype");
    r.employeeTypeId = f.id("cmbemptype");
    r.byStatus = f.ticked("chkstatuseck3");
    r.status = f.text("cmbstatus");
    r.byCallCenter = f.ticked("chkposition");
    r.callCenterId = f.id("cmbposition");
    r.byPostalCode = f.ticked("chkpc");
    r.postalCode = f.text("txtpc");
    r.byTeamLeader = f.ticked("chkteamleader");
    r.teamLeaderId = f.id("cmbteamleader");
    r.byDepartment = f.ticked("chkdepartment");
    r.departmentId = f.id("cmbdepartment");
    r.byShiftDescription = f.ticked("chkshift");
    r.shiftDescription = f.text("cmbshift");
    return r;
}

void frmTrainingReport::search()
{
    const Training::SearchRequest r = request();
    const quint64 seen = db().dataVersion();
    const Training::SearchResult result = Training::search(db(), prompter(), r);
    if (result.refused || !result.found())
        return;
    host().showWith<frmreportgridoftrained>([&](auto *grid) { grid->showTable(result.table, seen, r); });
}

void frmTrainingReport::searchEmployee(int employeeId)
{
    m_form.check("chkempID")->setChecked(true);
    m_form.input<QLineEdit>("txtempID1")->setText(QString::number(employeeId));
    m_form.input<QLineEdit>("txtempID2")->setText(QString::number(employeeId));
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
    const Training::SearchRequest r = searchScreen->request();
    if (!searchNeeded(r))
        return;
    const Training::SearchResult result = Training::search(db(), quiet, r);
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
