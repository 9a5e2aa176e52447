/*
 * Fills employee combos, runs the communication log search and its result list, and runs the
 * per-employee year summary. frmreportofcall builds its criteria form from callRows(), reads it
 * into a CallSearch and hands it to CommunicationReports::search. On a hit it opens
 * frmreportgridofcall with the rows, the data version read before the search, and a repeatable
 * search that reads the form's criteria while the form exists. The grid screen reruns that search
 * on demand (searchAgain) and after deletes. It also passes Modify to the frmcallmain command.
 * frmCommReport shows one employee's summary for the current year, with the total in bold.
 */
#include "reports/screens/CommunicationScreens.h"

#include "common/DateText.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "kits/CriteriaForm.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "kits/ShiftScreenKit.h"
#include "reports/screens/BoldCells.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using CommunicationReports::Field;
using CommunicationScreenParts::fillEmployees;

namespace CommunicationScreenParts {

void fillEmployees(Database &db, QComboBox *box)
{
    // Clearing first means a refill never duplicates entries; each entry's text is "last first"
    // and its data is the employee id.
    box->clear();
    Query q = db.query(u"SELECT emp_empid, emp_emplastname, emp_empfirstname FROM tblemployee "
                       "ORDER BY emp_emplastname, emp_empfirstname"_s);
    while (q.next())
        box->addItem(q.text(1) + u' ' + q.text(2), q.integer(0));
    box->setCurrentIndex(-1);
}

} // namespace CommunicationScreenParts

// ---- frmreportofcall ----

namespace {

QList<CriteriaForm::Row> callRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // The check and input names given here are the keys that the constructor, criteria(),
    // control() and searchEmployee() look up in m_form, so a rename must be made in all of them.
    return {
        C::employeeId("chkempid", "txtempID1", "txtempID2"),
        C::firstName("chkfirstname", "txtfirstname", u"tblemployee"_s),
        C::lastName("chklastname", "txtlastname", u"tblemployee"_s),
        C::dateRange("chkdate", QCoreApplication::translate("CommunicationScreens", "&Date"), "dtpdt1",
                     "dtpdt2"),
        C::timeRange("chktime", QCoreApplication::translate("CommunicationScreens", "&Time"), "dtptime1",
                     "dtptime2"),
        C::codeList("chkoutput", QCoreApplication::translate("CommunicationScreens", "&Comm Output"),
                    "cmboutput", u"tblcommoutput"_s, u"comm_type"_s, u"comm_id"_s),
        C::codeList("chkcommunication", QCoreApplication::translate("CommunicationScreens", "C&ommunication"),
                    "cmbcomm", u"tblcommunication"_s, u"com_commtype"_s, u"com_id"_s),
        {"chkmemo", QCoreApplication::translate("CommunicationScreens", "&Memo"), I::Text, "txtmemo", nullptr,
         C::Fill::None, u"tblcall"_s, u"ca_memo"_s},
        // The team leaders' last names (their ids as the entries' data), completed while typed.
        {"chkteamleader",
         QCoreApplication::translate("CommunicationScreens", "Tea&mleader"),
         I::TypedList,
         "cmbteamleader",
         nullptr,
         C::Fill::NamesAndIds,
         u"tblteamleader"_s,
         u"tl_lastname"_s,
         u"tl_id"_s,
         {},
         -1,
         false,
         true},
        C::codeList("chkCity", QCoreApplication::translate("CommunicationScreens", "C&ity"), "cmbcity",
                    u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("Chkemptype", QCoreApplication::translate("CommunicationScreens", "Employee T&ype"),
                    "cmbemptype", u"tblEmpType"_s, u"typ_emptype"_s, u"typ_emptypecode"_s),
        {"Chkshiftid", QCoreApplication::translate("CommunicationScreens", "S&hiftID"), I::List, "cmbshiftid",
         nullptr, C::Fill::Distinct, u"tblcall"_s, u"ca_ShiftID"_s},
        {"Chkpc", QCoreApplication::translate("CommunicationScreens", "&Postal Code"), I::Text, "txtpc",
         nullptr, C::Fill::None, u"tblemployee"_s, u"emp_postalcode"_s},
        C::fixedList("Chkgender", QCoreApplication::translate("CommunicationScreens", "&Gender"), "cmbgender",
                     {u"Female"_s, u"Male"_s}),
        C::activeStatus("chkstatus", "cmbstatus"),
        C::codeList("Chkpr", QCoreApplication::translate("CommunicationScreens", "Pro&vince"), "cmbpr",
                    u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        C::codeList("Chkposition", QCoreApplication::translate("CommunicationScreens", "Call Ce&nter"),
                    "cmbpo", u"tblposition"_s, u"po_position"_s, u"po_positionid"_s),
    };
}

} // namespace

// m_form is built in the initialiser list from callRows(), so the body's check() and input()
// lookups find their widgets.
frmreportofcall::frmreportofcall(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_form(this, callRows())
{
    setWindowTitle(tr("Communication Log Report"));
    chkteamleader = m_form.check("chkteamleader");
    cmbteamleader = m_form.input<QComboBox>("cmbteamleader");
    chkstatus = m_form.check("chkstatus");
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    m_form.setDates(clock().today());
    // The time range starts as the whole day.
    m_form.input<QTimeEdit>("dtptime1")->setTime(QTime(0, 0));
    m_form.input<QTimeEdit>("dtptime2")->setTime(QTime(23, 59));

    auto *rows = new QGridLayout;
    m_form.addTo(*rows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // The form's lookup lists are filled from the database once its widgets are laid out.
    guarded([this] { m_form.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

CommunicationReports::CallSearch frmreportofcall::criteria() const
{
    // Every input is read whether or not its box is ticked, and the by* flags decide which apply.
    // The team leader goes as the typed text rather than an id, and the shift, gender and status
    // go as text too.
    const CriteriaForm &f = m_form;
    CommunicationReports::CallSearch c;
    c.byEmployeeId = f.ticked("chkempid");
    c.employeeIdFrom = f.text("txtempID1");
    c.employeeIdTo = f.text("txtempID2");
    c.byFirstName = f.ticked("chkfirstname");
    c.firstName = f.text("txtfirstname");
    c.byLastName = f.ticked("chklastname");
    c.lastName = f.text("txtlastname");
    c.byDate = f.ticked("chkdate");
    c.dateFrom = f.date("dtpdt1");
    c.dateTo = f.date("dtpdt2");
    c.byTime = f.ticked("chktime");
    c.timeFrom = f.time("dtptime1");
    c.timeTo = f.time("dtptime2");
    c.byOutput = f.ticked("chkoutput");
    c.outputId = f.id("cmboutput");
    c.byCommunication = f.ticked("chkcommunication");
    c.communicationId = f.id("cmbcomm");
    c.byMemo = f.ticked("chkmemo");
    c.memo = f.text("txtmemo");
    c.byTeamLeader = f.ticked("chkteamleader");
    c.teamLeader = f.text("cmbteamleader");
    c.byCity = f.ticked("chkCity");
    c.cityId = f.id("cmbcity");
    c.byEmployeeType = f.ticked("Chkemptype");
    c.employeeTypeId = f.id("cmbemptype");
    c.byShift = f.ticked("Chkshiftid");
    c.shift = f.text("cmbshiftid");
    c.byPostalCode = f.ticked("Chkpc");
    c.postalCode = f.text("txtpc");
    c.byGender = f.ticked("Chkgender");
    c.gender = f.text("cmbgender");
    c.byStatus = f.ticked("chkstatus");
    c.status = f.text("cmbstatus");
    c.byProvince = f.ticked("Chkpr");
    c.provinceId = f.id("cmbpr");
    c.byCallCenter = f.ticked("Chkposition");
    c.callCenterId = f.id("cmbpo");
    return c;
}

QWidget *frmreportofcall::control(Field field) const
{
    // Maps the field that a refused search names to its input so that search() can focus it. A
    // field not in this table gives nullptr, and then no focus moves.
    static const std::pair<Field, const char *> inputs[] = {
        {Field::EmployeeId, "txtempID1"},     {Field::FirstName, "txtfirstname"},
        {Field::LastName, "txtlastname"},     {Field::Output, "cmboutput"},
        {Field::Communication, "cmbcomm"},    {Field::Memo, "txtmemo"},
        {Field::TeamLeader, "cmbteamleader"}, {Field::City, "cmbcity"},
        {Field::EmployeeType, "cmbemptype"},  {Field::Shift, "cmbshiftid"},
        {Field::PostalCode, "txtpc"},         {Field::Gender, "cmbgender"},
        {Field::Province, "cmbpr"},           {Field::CallCenter, "cmbpo"}};
    for (const auto &[which, name] : inputs) {
        if (which == field)
            return m_form.control(name);
    }
    return nullptr;
}

void frmreportofcall::search()
{
    // The data version is read before searching, so the grid can tell later whether the data
    // changed after these rows were read.
    const quint64 seen = db().dataVersion();
    const CommunicationReports::CallResult result =
        CommunicationReports::search(db(), prompter(), criteria());
    if (result.refused) {
        if (QWidget *box = control(result.focus))
            box->setFocus();
        return;
    }
    if (!result.found())
        return; // the list keeps what it showed
    // The QPointer becomes null when this screen is destroyed. While the screen exists, the
    // repeated search reads the form's criteria as they stand now; after that, it reads the
    // criteria captured at this search.
    QPointer<frmreportofcall> self(this);
    Database *database = &db();
    auto search = repeatableSearch([self, asSearched = criteria()] { return self ? self->criteria() : asSearched; },
                                   [database](Prompter &quiet, const CommunicationReports::CallSearch &c) {
                                       return CommunicationReports::search(*database, quiet, c);
                                   });
    // The grid screen receives the search, the first rows and the version seen, and the same
    // search is reused for its later reruns.
    host().showWith<frmreportgridofcall>([&](auto *grid) { grid->showSearch(std::move(search), result.table, seen); });
}

void frmreportofcall::searchEmployee(int employeeId, const QDate &from, const QDate &to)
{
    // Both ends of the id range are set to the one employee and the date range is ticked; any
    // other ticked criteria stay in force.
    m_form.check("chkempid")->setChecked(true);
    m_form.input<QLineEdit>("txtempID1")->setText(QString::number(employeeId));
    m_form.input<QLineEdit>("txtempID2")->setText(QString::number(employeeId));
    m_form.check("chkdate")->setChecked(true);
    m_form.input<DatePicker>("dtpdt1")->setValue(from);
    m_form.input<DatePicker>("dtpdt2")->setValue(to);
    guarded([this] { search(); });
}

// ---- frmreportgridofcall ----

frmreportgridofcall::frmreportgridofcall(ScreenHost &host)
    : ShiftResultScreen(host, tr("Communication Log Report"), "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmddelete = actionButton("cmddelete", tr("&Delete"), [this] { deleteSelected(); });
    cmdmodify = actionButton("cmdmodify", tr("&Modify"), [this] { modify(); });
    // The Modify button is hidden, but a double-click and Enter on the grid still call modify().
    cmdmodify->setVisible(false);
    cmdexport = exportButton("cmdexport");
    cmdexit = exitButton("cmdexit");
    layOut({cmddelete, cmdmodify, cmdexport, cmdexit});
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] { guarded([this] { modify(); }); });
    FormHelpers::OnEnter(MSHFlexGrid1, [this] { guarded([this] { modify(); }); });
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    // WidgetWithChildrenShortcut makes Delete act only while focus is inside this screen.
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { guarded([this] { deleteSelected(); }); });
}

void frmreportgridofcall::showSearch(Search search, const Table &table, quint64 seen)
{
    // The search is stored before showTable, because showTable is given the criteria it reads now.
    m_search = std::move(search);
    showTable(table, seen, m_search.criteriaNow());
}

void frmreportgridofcall::searchAgain(Prompter &quiet)
{
    // Nothing runs without a stored search or when searchNeeded finds no need for the current
    // criteria. A refused rerun leaves the grid as it is, and otherwise the grid changes only if
    // the table differs.
    if (!m_search.run || !searchNeeded(m_search.criteriaNow()))
        return;
    const CommunicationReports::CallResult result = m_search.run(quiet);
    if (!result.refused)
        ScreenParts::ShowIfChanged(*MSHFlexGrid1, result.table);
}

void frmreportgridofcall::modify()
{
    const Table table = MSHFlexGrid1->toTable();
    const int row = MSHFlexGrid1->row();
    // Row 0 is the heading, and rows with an empty CommDate are skipped.
    if (row < 1 || table.text(row, CommunicationReports::CommDate).isEmpty())
        return;
    const int rowSel = MSHFlexGrid1->rowSel();
    // When modifyAllowed says no, the call screen opens plainly. Otherwise it opens on the current
    // row's call id, with "to" taken from the Date of the selection's other end (rowSel).
    if (!CommunicationReports::modifyAllowed(table, row, rowSel)) {
        host().runCommand(u"frmcallmain"_s);
        return;
    }
    host().runCommand(
        u"frmcallmain.modifyCall"_s,
        QVariantMap {{u"callId"_s, table.text(row, CommunicationReports::CallId).toLongLong()},
                     {u"to"_s, DateText::parseShortDate(table.text(rowSel, CommunicationReports::Date))}});
}

void frmreportgridofcall::deleteSelected()
{
    const int row = MSHFlexGrid1->row();
    if (row < 1)
        return;
    QList<int> rows;
    // The rows between the cursor and the selection's other end are taken inclusively, and never
    // row 0. For example, row 5 with rowSel 2 gives 2, 3, 4 and 5, and row 3 with rowSel 0 gives
    // 1, 2 and 3.
    const int first = std::min(row, MSHFlexGrid1->rowSel());
    const int last = std::max(row, MSHFlexGrid1->rowSel());
    for (int r = std::max(first, 1); r <= last; ++r)
        rows << r;
    // A count of 0 means nothing was deleted, so the list is left unrefreshed.
    if (CommunicationReports::deleteRows(db(), prompter(), MSHFlexGrid1->toTable(), rows, clock().now()) == 0)
        return;
    // The list shows the log as it is now; the last row gone leaves the heading alone.
    SilentPrompter quiet;
    // The rerun uses a SilentPrompter in place of the screen's prompter, and it replaces the table
    // outright instead of comparing it first.
    if (m_search.run) {
        const CommunicationReports::CallResult result = m_search.run(quiet);
        if (!result.refused)
            MSHFlexGrid1->setTable(result.table);
    }
}

// ---- frmCommReport ----

frmCommReport::frmCommReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Communication Report "));
    cmbemp = combo(this, "cmbemp", false);
    Command2 = button(this, "Command2", tr("&Search"));
    Command1 = button(this, "Command1", tr("E&xit"));
    m = named(new Grid(this), "m");
    // The sum in the last row is bold.
    BoldCells::apply(
        m, [grid = m](int row, int col, const QString &) { return col == 1 && row == grid->rows() - 1; });
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Employee Name"), this));
    top->addWidget(cmbemp, 1);
    layout->addLayout(top);
    layout->addWidget(m);
    layout->addLayout(buttonRow({Command2, Command1}));
    guarded([this] { fillEmployees(db(), cmbemp); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(Command1, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmCommReport::searchEmployee(int employeeId, const QString &name)
{
    // An id of 0 or less, or one not in the combo, falls back to matching the name. If the name is
    // not found either, findText gives -1, nothing is selected, and search() then asks for a name.
    if (employeeId <= 0 || FormHelpers::SelectId(cmbemp, employeeId) < 0)
        cmbemp->setCurrentIndex(cmbemp->findText(name));
    guarded([this] { search(); });
}

void frmCommReport::search()
{
    const QVariant id = FormHelpers::SelectedId(cmbemp);
    if (id.isNull()) {
        prompter().message(tr("Please Select Employee Name"));
        cmbemp->setFocus();
        return;
    }
    // The summary always covers the current year of the screen's clock.
    m->setTable(CommunicationReports::yearSummary(db(), id.toInt(), clock().today().year()));
}
