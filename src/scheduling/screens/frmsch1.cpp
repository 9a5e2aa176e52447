/*
 * A criteria window for the schedule: a period plus call centre, employee type, first and last
 * name, and department and team leader multi-selection lists, each filter switched by its
 * checkbox. The constructor builds and wires the form, then load() puts in the last stored period
 * and fills the lists. search() builds request(), runs Schedule::search and, on a found result,
 * hands it with the data version read before the search to the schedule grid screen, opening one
 * if none exists.
 */
#include "scheduling/screens/frmsch1.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "kits/IdLists.h"
#include "scheduling/screens/frmSchMain.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "shell/widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

} // namespace

frmsch1::frmsch1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Schedule"));
    dtpFrom = named(new DatePicker(this), "dtpFrom");
    dtpTo = named(new DatePicker(this), "dtpTo");
    Chkposition = named(new QCheckBox(tr("Call Center"), this), "Chkposition");
    cmbpo = named(new QComboBox(this), "cmbpo");
    Chkemptype = named(new QCheckBox(tr("Employee T&ype"), this), "Chkemptype");
    cmbemptype = named(new QComboBox(this), "cmbemptype");
    chkfirstname = named(new QCheckBox(tr("&First Name"), this), "chkfirstname");
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = named(new QCheckBox(tr("&Last Name"), this), "chklastname");
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkDept = named(new QCheckBox(tr("&Department"), this), "chkDept");
    lstdept = IdLists::create(this, "lstdept");
    cmdDeptSelectAll = named(new QPushButton(tr("S&elect all"), this), "cmdDeptSelectAll");
    cmdDeptClearAll = named(new QPushButton(tr("&Clear all"), this), "cmdDeptClearAll");
    chkTl = named(new QCheckBox(tr("&Team Leader"), this), "chkTl");
    lstteamld = IdLists::create(this, "lstteamld");
    cmdTlSelectAll = named(new QPushButton(tr("Se&lect all"), this), "cmdTlSelectAll");
    cmdTlClearAll = named(new QPushButton(tr("Clear &all"), this), "cmdTlClearAll");
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("From Date"), this), 0, 0);
    form->addWidget(dtpFrom, 0, 1);
    form->addWidget(new QLabel(tr("To Date"), this), 0, 2);
    form->addWidget(dtpTo, 0, 3);
    form->addWidget(Chkposition, 1, 0);
    form->addWidget(cmbpo, 1, 1);
    form->addWidget(Chkemptype, 1, 2);
    form->addWidget(cmbemptype, 1, 3);
    form->addWidget(chkfirstname, 2, 0);
    form->addWidget(txtfirstname, 2, 1);
    form->addWidget(chklastname, 2, 2);
    form->addWidget(txtlastname, 2, 3);
    form->addWidget(chkDept, 3, 0);
    form->addWidget(lstdept, 4, 0, 1, 2);
    form->addLayout(ScreenParts::ButtonRow({cmdDeptSelectAll, cmdDeptClearAll}), 5, 0, 1, 2);
    form->addWidget(chkTl, 3, 2);
    form->addWidget(lstteamld, 4, 2, 1, 2);
    form->addLayout(ScreenParts::ButtonRow({cmdTlSelectAll, cmdTlClearAll}), 5, 2, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    FormHelpers::EnterMovesTo(dtpFrom, dtpTo);
    FormHelpers::EnterMovesTo(dtpTo, Chkposition);
    // Connects the Select all and Clear all buttons to their own lists.
    IdLists::connectSelectButtons(lstdept, cmdDeptSelectAll, cmdDeptClearAll);
    IdLists::connectSelectButtons(lstteamld, cmdTlSelectAll, cmdTlClearAll);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    // Today is set before load() so that a stored last period, when there is one, replaces it.
    const QDate today = clock().today();
    dtpFrom->setValue(today);
    dtpTo->setValue(today);
    guarded([this] { load(); });
}

void frmsch1::load()
{
    Database &d = db();
    // lastPeriod gives an optional pair, first being From and second To; without one the dates
    // stay at today.
    if (const auto period = Schedule::lastPeriod(d)) {
        dtpFrom->setValue(period->first);
        dtpTo->setValue(period->second);
    }
    // An empty table leaves the lists as they were.
    const FormData::NamedIds departments =
        FormData::namesAndIds(d, QStringLiteral("tbldepartment"), QStringLiteral("dpt_departmentname"),
                              QStringLiteral("dpt_departmentid"));
    if (!departments.isEmpty())
        IdLists::fill(lstdept, departments);
    const FormData::NamedIds teamLeaders = FormData::namesAndIds(
        d, QStringLiteral("tblteamleader"), QStringLiteral("tl_firstname"), QStringLiteral("tl_id"));
    if (!teamLeaders.isEmpty())
        IdLists::fill(lstteamld, teamLeaders);
    FormHelpers::FillTwoLists(d, QStringLiteral("tblEmpType"), cmbemptype, QStringLiteral("typ_EmpType"),
                              QStringLiteral("typ_emptypecode"));
    FormHelpers::FillTwoLists(d, QStringLiteral("tblposition"), cmbpo, QStringLiteral("po_Position"),
                              QStringLiteral("po_positionid"));
    // Both combos start with no selection, in line with their unticked checkboxes.
    cmbemptype->setCurrentIndex(-1);
    cmbpo->setCurrentIndex(-1);
    // Suggests names from the employee table's first and last name columns.
    FormHelpers::AutoCompleteColumn(txtfirstname, d, QStringLiteral("Emp_EmpFirstname"),
                                    QStringLiteral("tblEmployee"));
    FormHelpers::AutoCompleteColumn(txtlastname, d, QStringLiteral("Emp_EmpLastname"),
                                    QStringLiteral("tblEmployee"));
}

Schedule::Request frmsch1::request() const
{
    Schedule::Request r;
    r.from = dtpFrom->value();
    r.to = dtpTo->value();
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpo);
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeCode = FormHelpers::SelectedId(cmbemptype);
    r.byFirstName = chkfirstname->isChecked();
    r.firstName = txtfirstname->text();
    r.byLastName = chklastname->isChecked();
    r.lastName = txtlastname->text();
    r.byDepartment = chkDept->isChecked();
    // The team leader ids and names are both read from the same list's selection.
    r.departmentIds = IdLists::selectedIds(lstdept);
    r.byTeamLeader = chkTl->isChecked();
    r.teamLeaderIds = IdLists::selectedIds(lstteamld);
    r.teamLeaderNames = IdLists::selectedNames(lstteamld);
    return r;
}

void frmsch1::search()
{
    const Schedule::Request r = request();
    // Read before the search and passed to the grid with the result.
    const quint64 seen = db().dataVersion();
    Schedule::Result result = Schedule::search(db(), prompter(), r);
    // With nothing found the grid screen is neither opened nor changed.
    if (!result.found)
        return;
    // The grid takes the new search before it comes forward, so that coming forward repeats
    // nothing and the request it keeps for later is this one. A new grid is empty as it opens.
    frmSchMain *grid = host().find<frmSchMain>();
    // An open grid screen is reused; only when none exists is a new one shown.
    if (!grid)
        grid = host().show<frmSchMain>();
    grid->showSchedule(r, std::move(result), seen);
    grid->bringForwardQuietly();
}
