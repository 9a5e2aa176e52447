/*
 * Builds the full-timers' seniority criteria from a list of CriteriaForm rows, each naming its
 * check box and inputs. request() reads those inputs back by the same names. search() runs
 * Seniority::fullTime, moves focus to the input the result points at, and opens the grid screen
 * with the table when something is found. The part-timers' screen has one call-center filter and
 * shows its results in its own grid. Both grids can be exported.
 */
#include "reports/screens/SeniorityScreens.h"

#include "kits/ReportEmployeeCriteriaControls.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// The widget names here are the keys request() and search() use to look up ticks and values, so a
// rename must match in both places. Rows written in braces spell out their input kind directly:
// plain text boxes, or the address list filled with distinct emp_address values of tblemployee.
// Each codeList row names its table, its shown column and its id column.
QList<CriteriaForm::Row> fullTimeRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // Yes/No lists are shared by the probation and perfect-attendance rows.
    const QStringList noYes = {u"No"_s, u"Yes"_s};
    return {
        C::employeeId("chkempid", "txtempID1", "txtempID2"),
        C::firstName("chkfirstname", "txtfirstname", u"tblEmployee"_s),
        C::lastName("chklastname", "txtlastname", u"tblEmployee"_s),
        C::dateRange("chkhiredate", QCoreApplication::translate("SeniorityScreens", "&Hire Date"), "dtphd1",
                     "dtphd2"),
        C::dateRange("chkbirthdate", QCoreApplication::translate("SeniorityScreens", "&Birth Date"), "dtpbd1",
                     "dtpbd2"),
        C::dateRange("chktermdate", QCoreApplication::translate("SeniorityScreens", "Termination &Date"),
                     "dtptd1", "dtptd2"),
        C::fixedList("ChkGender", QCoreApplication::translate("SeniorityScreens", "&Gender"), "cmbgender",
                     {u"Male"_s, u"Female"_s}),
        C::fixedList("chkpp", QCoreApplication::translate("SeniorityScreens", "Passed Proba&tion"), "cmbpp",
                     noYes),
        {"chkpc", QCoreApplication::translate("SeniorityScreens", "&Pc"), I::Text, "txtpc"},
        C::codeList("chkpositions", QCoreApplication::translate("SeniorityScreens", "Call Ce&nter"),
                    "cmbpositions", u"tblposition"_s, u"po_position"_s, u"po_positionid"_s),
        {"chkaddress", QCoreApplication::translate("SeniorityScreens", "A&ddress"), I::List, "cmbaddress",
         nullptr, C::Fill::Distinct, u"tblemployee"_s, u"emp_address"_s},
        C::codeList("chkcity", QCoreApplication::translate("SeniorityScreens", "C&ity"), "cmbcity",
                    u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("chkteamleader", QCoreApplication::translate("SeniorityScreens", "Tea&m Leader"),
                    "cmbteamleader", u"tblteamleader"_s, u"tl_lastname"_s, u"tl_id"_s),
        {"chktelehome", QCoreApplication::translate("SeniorityScreens", "Tel H&ome"), I::Text, "txttelhome"},
        {"chktelecell", QCoreApplication::translate("SeniorityScreens", "Tel &Cell"), I::Text, "txttelcell"},
        C::fixedList("chkperAtted", QCoreApplication::translate("SeniorityScreens", "Perfect &Attendance"),
                     "cmbpa", noYes),
        C::codeList("chkprovince", QCoreApplication::translate("SeniorityScreens", "Pro&vince"),
                    "cmbprovince", u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        C::activeStatus("chkstatus", "cmbstatus"),
        C::dateRange("chkftdate", QCoreApplication::translate("SeniorityScreens", "Full Timer Date"),
                     "dtpftdate1", "dtpftdate2"),
    };
}

Seniority::DateSpan span(const CriteriaForm &form, const char *check, const char *from, const char *to)
{
    // Packs a filter's tick with both of its dates.
    return {form.ticked(check), form.date(from), form.date(to)};
}

} // namespace

// ---- frmseniorityreportofFT ----

frmseniorityreportofFT::frmseniorityreportofFT(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_form(this, fullTimeRows())
{
    setWindowTitle(tr(" Seniority Report Of FT"));
    // Dates are set to today before the lists are loaded. If the load fails inside guarded, the
    // screen is still built with those dates.
    m_form.setDates(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    auto *rows = new QGridLayout;
    m_form.addTo(*rows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Seniority Report Of FT"), this));
    layout->addLayout(rows);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    // The form's lists are loaded from the database inside guarded.
    guarded([this] { m_form.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

Seniority::FullTimeRequest frmseniorityreportofFT::request() const
{
    const CriteriaForm &f = m_form;
    // Each filter comes as a tick plus a value, and the value is read whether or not the box is
    // ticked. Code lists give their selected id, the other inputs their text.
    Seniority::FullTimeRequest r;
    r.byEmployeeId = f.ticked("chkempid");
    r.employeeIdFrom = f.text("txtempID1");
    r.employeeIdTo = f.text("txtempID2");
    r.byFirstName = f.ticked("chkfirstname");
    r.firstName = f.text("txtfirstname");
    r.byLastName = f.ticked("chklastname");
    r.lastName = f.text("txtlastname");
    r.hired = span(f, "chkhiredate", "dtphd1", "dtphd2");
    r.born = span(f, "chkbirthdate", "dtpbd1", "dtpbd2");
    r.terminated = span(f, "chktermdate", "dtptd1", "dtptd2");
    r.byGender = f.ticked("ChkGender");
    r.gender = f.text("cmbgender");
    r.byPassedProbation = f.ticked("chkpp");
    r.passedProbation = f.text("cmbpp");
    r.byPostalCode = f.ticked("chkpc");
    r.postalCode = f.text("txtpc");
    r.byCallCenter = f.ticked("chkpositions");
    r.callCenterId = f.id("cmbpositions");
    r.byAddress = f.ticked("chkaddress");
    r.address = f.text("cmbaddress");
    r.byCity = f.ticked("chkcity");
    r.city = f.text("cmbcity");
    r.byTeamLeader = f.ticked("chkteamleader");
    r.teamLeaderId = f.id("cmbteamleader");
    r.byTelHome = f.ticked("chktelehome");
    r.telHome = f.text("txttelhome");
    r.byTelCell = f.ticked("chktelecell");
    r.telCell = f.text("txttelcell");
    r.byPerfectAttendance = f.ticked("chkperAtted");
    r.perfectAttendance = f.text("cmbpa");
    r.byProvince = f.ticked("chkprovince");
    r.provinceId = f.id("cmbprovince");
    r.byStatus = f.ticked("chkstatus");
    r.status = f.text("cmbstatus");
    r.fullTimer = span(f, "chkftdate", "dtpftdate1", "dtpftdate2");
    return r;
}

void frmseniorityreportofFT::search()
{
    const Seniority::Result result = Seniority::fullTime(db(), prompter(), request());
    // The result's focus is matched to an input by name; only these five focus kinds move the
    // cursor, and any other leaves focus where it is.
    static const std::pair<Seniority::Focus, const char *> inputs[] = {
        {Seniority::Focus::EmployeeId, "txtempID1"},
        {Seniority::Focus::Gender, "cmbgender"},
        {Seniority::Focus::PassedProbation, "cmbpp"},
        {Seniority::Focus::PerfectAttendance, "cmbpa"},
        {Seniority::Focus::Province, "cmbprovince"}};
    // Focus moves even when nothing is found, so the input in question is ready to correct.
    for (const auto &[focus, name] : inputs) {
        if (focus == result.focus)
            m_form.focus(name);
    }
    if (result.found())
        host().show<frmSeniorityreportgridofFT>()->showResult(result.table);
}

// ---- frmSeniorityreportgridofFT ----

frmSeniorityreportgridofFT::frmSeniorityreportgridofFT(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Seniority Report Of FT"));
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Seniority Report Of FT"), this));
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmSeniorityreportgridofFT::showResult(const Table &table)
{
    // The new table replaces the previous one, and focus moves to the grid.
    Flex1->setTable(table);
    Flex1->setFocus();
}

// ---- frmreportofpt ----

frmreportofpt::frmreportofpt(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Seniority Report of PT/Others"));
    chkpositions = checkBox(this, "chkpositions", tr("Call Ce&nter"));
    cmbpositions = combo(this, "cmbpositions", false);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *criteria = new QHBoxLayout;
    criteria->addWidget(chkpositions);
    criteria->addWidget(cmbpositions, 1);
    criteria->addWidget(cmdsearch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Seniority Report of PT/Others"), this));
    layout->addLayout(criteria);
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    // The call-center list is filled and then left with nothing selected, so the screen opens
    // without a choice.
    guarded([this] {
        FormHelpers::FillTwoLists(db(), u"tblposition"_s, cmbpositions, u"po_position"_s, u"po_positionid"_s);
        cmbpositions->setCurrentIndex(-1);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmreportofpt::search()
{
    // The tick and the selected call-center id go straight to Seniority::partTime, and its table
    // replaces what the grid held.
    Flex1->setTable(Seniority::partTime(db(), prompter(), chkpositions->isChecked(),
                                        FormHelpers::SelectedId(cmbpositions)));
}
