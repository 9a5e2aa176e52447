/*
 * Builds the training report's criteria screen and its result grid. frmTrainingReport lays out a
 * CriteriaForm from trainingRows and copies every row into a Training::SearchRequest. It then runs
 * Training::search. When the search is not refused and finds rows, it opens frmreportgridoftrained
 * with the table, the data version read before searching, and the request. The grid re-runs the
 * search from the still-open criteria screen in searchAgain, opens the modify screen for the
 * current row's key, and deletes by key before refreshing. openTrainingForEmployee is the
 * employee-shortcut entry: a map argument narrows the employee-number range to one employee and
 * searches at once.
 */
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
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// The training list: its criteria screen and the result list.

// ---- frmTrainingReport ----

namespace {

// Rows of the criteria form, in display order. request() reads each check box and input back by
// the names given here, so renaming one means renaming it there too. The positional rows give
// check name, caption, input kind, input name, a null second input, a fill mode, and the source
// table and column of a list.
QList<CriteriaForm::Row> trainingRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // The two number ranges are typed box by box: neither copies its first box into the second.
    return {
        {.check = "chktrID",
         .caption = QCoreApplication::translate("TrainingReportScreens", "Tr&ained ID"),
         .name = "txttrID1",
         .to = "txttrID2",
         .copiesFirst = false},
        {.check = "chkempID",
         .caption = QCoreApplication::translate("TrainingReportScreens", "&Emp ID"),
         .name = "txtempID1",
         .to = "txtempID2",
         .copiesFirst = false},
        {"chkfirstname", QCoreApplication::translate("TrainingReportScreens", "&First Name"), I::Text,
         "txtfirstname", nullptr, C::Fill::None, u"tblemployee"_s, u"Emp_EmpFirstName"_s},
        {"chklastname", QCoreApplication::translate("TrainingReportScreens", "&Last Name"), I::Text,
         "txtlastname", nullptr, C::Fill::None, u"tblemployee"_s, u"Emp_EmpLastName"_s},
        {"chkshiftID", QCoreApplication::translate("TrainingReportScreens", "S&hift ID"), I::List,
         "cmbShiftID", nullptr, C::Fill::Distinct, u"tblshift"_s, u"sft_shiftid"_s},
        C::dateRange("chktrdate", QCoreApplication::translate("TrainingReportScreens", "Trained &Date"),
                     "dtptr1", "dtptr2"),
        C::codeList("Chkcity", QCoreApplication::translate("TrainingReportScreens", "C&ity"), "cmbcity",
                    u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("ChkProvince", QCoreApplication::translate("TrainingReportScreens", "P&rovince"),
                    "cmbprovince", u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        C::fixedList("ChkGender", QCoreApplication::translate("TrainingReportScreens", "&Gender"),
                     "cmbgender", {u"Male"_s, u"Female"_s}),
        C::codeList("chkemptype", QCoreApplication::translate("TrainingReportScreens", "Employee T&ype"),
                    "cmbemptype", u"tblEmpType"_s, u"typ_emptype"_s, u"typ_emptypecode"_s),
        C::activeStatus("chkstatuseck3", "cmbstatus"),
        C::codeList("chkposition", QCoreApplication::translate("TrainingReportScreens", "Call Ce&nter"),
                    "cmbposition", u"tblposition"_s, u"po_position"_s, u"po_positionid"_s),
        {"chkpc", QCoreApplication::translate("TrainingReportScreens", "&Postal Code"), I::Text, "txtpc"},
        C::codeList("chkteamleader", QCoreApplication::translate("TrainingReportScreens", "Tea&m Leader"),
                    "cmbteamleader", u"tblteamleader"_s, u"tl_lastname"_s, u"tl_id"_s),
        C::codeList("chkdepartment", QCoreApplication::translate("TrainingReportScreens", "Depar&tment"),
                    "cmbdepartment", u"tbldepartment"_s, u"dpt_departmentname"_s, u"dpt_departmentid"_s),
        {"chkshift", QCoreApplication::translate("TrainingReportScreens", "Shift Desc&ription"), I::List,
         "cmbshift", nullptr, C::Fill::Distinct, u"tblshift"_s, u"sft_description"_s},
    };
}

} // namespace

frmTrainingReport::frmTrainingReport(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_form(this, trainingRows())
{
    setWindowTitle(tr("Training Report"));
    // Puts today's date from the screen's clock into the form's dates, so the date-range row
    // starts on today.
    m_form.setDates(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    // The form adds its rows to this grid, and the search and exit buttons sit in a row beneath
    // it.
    auto *rows = new QGridLayout;
    m_form.addTo(*rows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // The list inputs are loaded from the database inside guarded, as every database call on this
    // screen is.
    guarded([this] { m_form.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Copies every criterion whether its box is ticked or not, with the by* flags carried beside the
// values. Number ranges stay raw text; code lists give the id of their chosen entry through f.id,
// and the other lists give their text.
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
    // Read before searching, so the version handed to the grid is never later than the data the
    // table was built from.
    const quint64 seen = db().dataVersion();
    const Training::SearchResult result = Training::search(db(), prompter(), r);
    // Nothing opens when the search is refused or finds no rows; the prompter is handed to
    // Training::search, and this screen shows nothing of its own.
    if (result.refused || !result.found())
        return;
    host().showWith<frmreportgridoftrained>([&](auto *grid) { grid->showTable(result.table, seen, r); });
}

// Ticks the employee-number row and puts the same id in both boxes, so the range is one employee,
// for example 42 to 42. Other rows already ticked on the form still apply to this search.
void frmTrainingReport::searchEmployee(int employeeId)
{
    m_form.check("chkempID")->setChecked(true);
    m_form.input<QLineEdit>("txtempID1")->setText(QString::number(employeeId));
    m_form.input<QLineEdit>("txtempID2")->setText(QString::number(employeeId));
    guarded([this] { search(); });
}

void openTrainingForEmployee(ScreenHost &host, const QVariant &argument)
{
    // Any argument that is not a map, including an empty QVariant, only opens the criteria screen.
    // A map without "empId" yields toInt() 0, so the search then runs for employee number 0.
    if (argument.typeId() != QMetaType::QVariantMap) {
        host.show<frmTrainingReport>();
        return;
    }
    // The training list's own shortcut goes to the training entry (frmtrainedmain) instead.
    host.show<frmTrainingReport>()->searchEmployee(argument.toMap().value(u"empId"_s).toInt());
}

// ---- frmreportgridoftrained ----

frmreportgridoftrained::frmreportgridoftrained(ScreenHost &host)
    : ShiftResultScreen(host, tr("Training Report"), "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    CmdDelete = actionButton("CmdDelete", tr("&Delete"), [this] { deleteCurrent(); });
    cmdModify = actionButton("cmdModify", tr("&Modify"), [this] { modify(); });
    cmdExport = exportButton("cmdExport");
    cmdExit = exitButton("cmdExit");
    layOut({CmdDelete, cmdModify, cmdExport, cmdExit});
    // The shortcut panel works on the result grid and takes its settings from forHost with this
    // screen's name; it is added below the buttons.
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmreportgridoftrained"_s), this);
    layout()->addWidget(shortcuts);

    // Changing a training is for Admin users only, as its modify screen is.
    cmdModify->setEnabled(session().isAdmin());
    // A double-click on a row acts through the Modify button set up above.
    doubleClickRuns(cmdModify);
}

// Reads the request afresh from the criteria screen, so edits made there since the first search
// are used. Nothing happens when that screen is closed or searchNeeded declines the request, and a
// refused search leaves the grid's old rows in place.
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
    // The current row's key must parse as an integer; a row without one opens nothing.
    const int id = currentKey().toInt(&ok);
    if (!ok)
        return;
    host().show<frmtrainedmodify>()->openTraining(id);
}

// refresh runs only when removeById reports a deletion, so a declined prompt leaves the grid as it
// was.
void frmreportgridoftrained::deleteCurrent()
{
    // The heading row has no key: nothing is asked or deleted.
    if (Training::removeById(db(), prompter(), currentKey()))
        refresh();
}
