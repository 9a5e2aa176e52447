#include "reports/screens/SeniorityScreens.h"

#include "shell/widgets/ExportAction.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

QComboBox *fixedList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = combo(parent, name, false);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

Seniority::DateSpan span(const QCheckBox *check, const DatePicker *from, const DatePicker *to)
{
    return {check->isChecked(), from->value(), to->value()};
}

} // namespace

// ---- frmseniorityreportofFT ----

frmseniorityreportofFT::frmseniorityreportofFT(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u" Seniority Report Of FT"_s);
    const auto picker = [this](const char *name) {
        auto *p = named(new DatePicker(this), name);
        p->setValue(clock().today());
        return p;
    };
    chkempid = checkBox(this, "chkempid", u"&Employee ID"_s);
    txtempID1 = named(new QLineEdit(this), "txtempID1");
    txtempID2 = named(new QLineEdit(this), "txtempID2");
    chkfirstname = checkBox(this, "chkfirstname", u"&First Name"_s);
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = checkBox(this, "chklastname", u"&Last Name"_s);
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkhiredate = checkBox(this, "chkhiredate", u"&Hire Date"_s);
    dtphd1 = picker("dtphd1");
    dtphd2 = picker("dtphd2");
    chkbirthdate = checkBox(this, "chkbirthdate", u"&Birth Date"_s);
    dtpbd1 = picker("dtpbd1");
    dtpbd2 = picker("dtpbd2");
    chktermdate = checkBox(this, "chktermdate", u"Termination &Date"_s);
    dtptd1 = picker("dtptd1");
    dtptd2 = picker("dtptd2");
    ChkGender = checkBox(this, "ChkGender", u"&Gender"_s);
    cmbgender = fixedList(this, "cmbgender", {u"Male"_s, u"Female"_s});
    chkpp = checkBox(this, "chkpp", u"Passed Proba&tion"_s);
    cmbpp = fixedList(this, "cmbpp", {u"No"_s, u"Yes"_s});
    chkpc = checkBox(this, "chkpc", u"&Pc"_s);
    txtpc = named(new QLineEdit(this), "txtpc");
    chkpositions = checkBox(this, "chkpositions", u"Call Ce&nter"_s);
    cmbpositions = combo(this, "cmbpositions", false);
    chkaddress = checkBox(this, "chkaddress", u"A&ddress"_s);
    cmbaddress = combo(this, "cmbaddress", false);
    chkcity = checkBox(this, "chkcity", u"C&ity"_s);
    cmbcity = combo(this, "cmbcity", false);
    chkteamleader = checkBox(this, "chkteamleader", u"Tea&m Leader"_s);
    cmbteamleader = combo(this, "cmbteamleader", false);
    chktelehome = checkBox(this, "chktelehome", u"Tel H&ome"_s);
    txttelhome = named(new QLineEdit(this), "txttelhome");
    chktelecell = checkBox(this, "chktelecell", u"Tel &Cell"_s);
    txttelcell = named(new QLineEdit(this), "txttelcell");
    chkperAtted = checkBox(this, "chkperAtted", u"Perfect &Attendance"_s);
    cmbpa = fixedList(this, "cmbpa", {u"No"_s, u"Yes"_s});
    chkprovince = checkBox(this, "chkprovince", u"Pro&vince"_s);
    cmbprovince = combo(this, "cmbprovince", false);
    chkstatus = checkBox(this, "chkstatus", u"Stat&us"_s);
    cmbstatus = fixedList(this, "cmbstatus", {u"Active"_s, u"Non-Active"_s});
    chkstatus->setChecked(true);
    cmbstatus->setCurrentIndex(0);
    chkftdate = checkBox(this, "chkftdate", u"Full Timer Date"_s);
    dtpftdate1 = picker("dtpftdate1");
    dtpftdate2 = picker("dtpftdate2");
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);

    CriteriaRows rows(this);
    rows.range(chkempid, txtempID1, txtempID2);
    rows.single(chkfirstname, txtfirstname);
    rows.single(chklastname, txtlastname);
    rows.range(chkhiredate, dtphd1, dtphd2);
    rows.range(chkbirthdate, dtpbd1, dtpbd2);
    rows.range(chktermdate, dtptd1, dtptd2);
    rows.single(ChkGender, cmbgender);
    rows.single(chkpp, cmbpp);
    rows.single(chkpc, txtpc);
    rows.single(chkpositions, cmbpositions);
    rows.single(chkaddress, cmbaddress);
    rows.single(chkcity, cmbcity);
    rows.single(chkteamleader, cmbteamleader);
    rows.single(chktelehome, txttelhome);
    rows.single(chktelecell, txttelcell);
    rows.single(chkperAtted, cmbpa);
    rows.single(chkprovince, cmbprovince);
    rows.single(chkstatus, cmbstatus);
    rows.range(chkftdate, dtpftdate1, dtpftdate2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Seniority Report Of FT"_s, this));
    layout->addLayout(rows.layout());
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Database &d = db();
        FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbpositions, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillTwoLists(d, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbteamleader, u"tl_lastname"_s, u"tl_id"_s);
        FormHelpers::FillTwoLists(d, u"tblProvince"_s, cmbprovince, u"pr_province"_s, u"pr_provinceid"_s);
        FormHelpers::FillListDistinct(d, u"tblemployee"_s, cmbaddress, u"emp_address"_s);
        for (QComboBox *box : {cmbpositions, cmbcity, cmbteamleader, cmbprovince, cmbaddress})
            box->setCurrentIndex(-1);
        FormHelpers::AutoCompleteColumn(txtfirstname, d, u"emp_empfirstname"_s, u"tblEmployee"_s);
        FormHelpers::AutoCompleteColumn(txtlastname, d, u"emp_emplastname"_s, u"tblEmployee"_s);
    });
    connect(txtempID1, &QLineEdit::editingFinished, this, [this] { txtempID2->setText(txtempID1->text()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

Seniority::FullTimeRequest frmseniorityreportofFT::request() const
{
    Seniority::FullTimeRequest r;
    r.byEmployeeId = chkempid->isChecked();
    r.employeeIdFrom = txtempID1->text();
    r.employeeIdTo = txtempID2->text();
    r.byFirstName = chkfirstname->isChecked();
    r.firstName = txtfirstname->text();
    r.byLastName = chklastname->isChecked();
    r.lastName = txtlastname->text();
    r.hired = span(chkhiredate, dtphd1, dtphd2);
    r.born = span(chkbirthdate, dtpbd1, dtpbd2);
    r.terminated = span(chktermdate, dtptd1, dtptd2);
    r.byGender = ChkGender->isChecked();
    r.gender = ReportScreens::chosenText(cmbgender);
    r.byPassedProbation = chkpp->isChecked();
    r.passedProbation = ReportScreens::chosenText(cmbpp);
    r.byPostalCode = chkpc->isChecked();
    r.postalCode = txtpc->text();
    r.byCallCenter = chkpositions->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpositions);
    r.byAddress = chkaddress->isChecked();
    r.address = ReportScreens::chosenText(cmbaddress);
    r.byCity = chkcity->isChecked();
    r.city = ReportScreens::chosenText(cmbcity);
    r.byTeamLeader = chkteamleader->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbteamleader);
    r.byTelHome = chktelehome->isChecked();
    r.telHome = txttelhome->text();
    r.byTelCell = chktelecell->isChecked();
    r.telCell = txttelcell->text();
    r.byPerfectAttendance = chkperAtted->isChecked();
    r.perfectAttendance = ReportScreens::chosenText(cmbpa);
    r.byProvince = chkprovince->isChecked();
    r.provinceId = FormHelpers::SelectedId(cmbprovince);
    r.byStatus = chkstatus->isChecked();
    r.status = cmbstatus->currentText();
    r.fullTimer = span(chkftdate, dtpftdate1, dtpftdate2);
    return r;
}

void frmseniorityreportofFT::search()
{
    const Seniority::Result result = Seniority::fullTime(db(), prompter(), request());
    switch (result.focus) {
    case Seniority::Focus::EmployeeId:
        txtempID1->setFocus();
        break;
    case Seniority::Focus::Gender:
        cmbgender->setFocus();
        break;
    case Seniority::Focus::PassedProbation:
        cmbpp->setFocus();
        break;
    case Seniority::Focus::PerfectAttendance:
        cmbpa->setFocus();
        break;
    case Seniority::Focus::Province:
        cmbprovince->setFocus();
        break;
    case Seniority::Focus::None:
    case Seniority::Focus::Other:
        break;
    }
    if (result.found())
        host().show<frmSeniorityreportgridofFT>()->showResult(result.table);
}

// ---- frmSeniorityreportgridofFT ----

frmSeniorityreportgridofFT::frmSeniorityreportgridofFT(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Seniority Report Of FT"_s);
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Seniority Report Of FT"_s, this));
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmSeniorityreportgridofFT::showResult(const Table &table)
{
    Flex1->setTable(table);
    Flex1->setFocus();
}

// ---- frmreportofpt ----

frmreportofpt::frmreportofpt(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Seniority Report of PT/Others"_s);
    chkpositions = checkBox(this, "chkpositions", u"Call Ce&nter"_s);
    cmbpositions = combo(this, "cmbpositions", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    auto *criteria = new QHBoxLayout;
    criteria->addWidget(chkpositions);
    criteria->addWidget(cmbpositions, 1);
    criteria->addWidget(cmdsearch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Seniority Report of PT/Others"_s, this));
    layout->addLayout(criteria);
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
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
    Flex1->setTable(Seniority::partTime(db(), prompter(), chkpositions->isChecked(),
                                        FormHelpers::SelectedId(cmbpositions)));
}
