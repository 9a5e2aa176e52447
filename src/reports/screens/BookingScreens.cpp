#include "reports/screens/BookingScreens.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "reports/ActivityCharts.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/ExportAction.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- frmBookingReport ----

frmBookingReport::frmBookingReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Booking Report"_s);
    chkempid = checkBox(this, "chkempid", u"&Employee ID"_s);
    txtempID1 = named(new QLineEdit(this), "txtempID1");
    txtempID2 = named(new QLineEdit(this), "txtempID2");
    chkfirstname = checkBox(this, "chkfirstname", u"&First Name"_s);
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = checkBox(this, "chklastname", u"&Last Name"_s);
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkdate = checkBox(this, "chkdate", u"D&ate"_s);
    dtp1 = named(new DatePicker(this), "dtp1");
    dtp2 = named(new DatePicker(this), "dtp2");
    dtp1->setValue(clock().today());
    dtp2->setValue(clock().today());
    chkpc = checkBox(this, "chkpc", u"&Postal code"_s);
    txtpc = named(new QLineEdit(this), "txtpc");
    chkpositions = checkBox(this, "chkpositions", u"Call Ce&nter"_s);
    cmbpositions = combo(this, "cmbpositions", false);
    chkaddress = checkBox(this, "chkaddress", u"A&ddress"_s);
    cmbaddress = combo(this, "cmbaddress", true);
    chkcity = checkBox(this, "chkcity", u"C&ity"_s);
    cmbcity = combo(this, "cmbcity", false);
    chkteamleader = checkBox(this, "chkteamleader", u"Tea&m Leader"_s);
    cmbteamleader = combo(this, "cmbteamleader", false);
    chktelehome = checkBox(this, "chktelehome", u"Tel H&ome"_s);
    txttelhome = named(new QLineEdit(this), "txttelhome");
    chktelecell = checkBox(this, "chktelecell", u"Tel &Cell"_s);
    txttelcell = named(new QLineEdit(this), "txttelcell");
    chkprovince = checkBox(this, "chkprovince", u"Pro&vince"_s);
    cmbprovince = combo(this, "cmbprovince", false);
    chkshiftID = checkBox(this, "chkshiftID", u"S&hift ID"_s);
    cmbShiftId = combo(this, "cmbShiftId", false);
    chkdescription = checkBox(this, "chkdescription", u"Desc&ription"_s);
    cmbdescription = combo(this, "cmbdescription", true);
    chkDepartment = checkBox(this, "chkDepartment", u"Depar&tment"_s);
    cmbDepartment = combo(this, "cmbDepartment", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);

    CriteriaRows rows(this);
    rows.range(chkempid, txtempID1, txtempID2);
    rows.single(chkfirstname, txtfirstname);
    rows.single(chklastname, txtlastname);
    rows.range(chkdate, dtp1, dtp2);
    rows.single(chkpc, txtpc);
    rows.single(chkpositions, cmbpositions);
    rows.single(chkaddress, cmbaddress);
    rows.single(chkcity, cmbcity);
    rows.single(chkteamleader, cmbteamleader);
    rows.single(chktelehome, txttelhome);
    rows.single(chktelecell, txttelcell);
    rows.single(chkprovince, cmbprovince);
    rows.single(chkshiftID, cmbShiftId);
    rows.single(chkdescription, cmbdescription);
    rows.single(chkDepartment, cmbDepartment);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Booking Report"_s, this));
    layout->addLayout(rows.layout());
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Database &d = db();
        FormHelpers::FillTwoLists(d, u"tbldepartment"_s, cmbDepartment, u"dpt_departmentname"_s,
                                  u"dpt_departmentid"_s);
        FormHelpers::FillTwoLists(d, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
        FormHelpers::FillTwoLists(d, u"tblProvince"_s, cmbprovince, u"pr_province"_s, u"pr_provinceid"_s);
        FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbpositions, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbteamleader, u"tl_lastname"_s, u"tl_id"_s);
        FormHelpers::FillListColumn(d, u"tblShift"_s, cmbShiftId, u"sft_shiftid"_s);
        for (QComboBox *box : {cmbDepartment, cmbcity, cmbprovince, cmbpositions, cmbteamleader, cmbShiftId})
            box->setCurrentIndex(-1);
        FormHelpers::AutoCompleteColumn(txtfirstname, d, u"emp_empfirstname"_s, u"tblEmployee"_s);
        FormHelpers::AutoCompleteColumn(txtlastname, d, u"emp_emplastname"_s, u"tblEmployee"_s);
    });
    connect(txtempID1, &QLineEdit::editingFinished, this, [this] { txtempID2->setText(txtempID1->text()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

BookingReport::Request frmBookingReport::request() const
{
    BookingReport::Request r;
    r.byEmployeeId = chkempid->isChecked();
    r.employeeIdFrom = txtempID1->text();
    r.employeeIdTo = txtempID2->text();
    r.byFirstName = chkfirstname->isChecked();
    r.firstName = txtfirstname->text();
    r.byLastName = chklastname->isChecked();
    r.lastName = txtlastname->text();
    r.byDate = chkdate->isChecked();
    r.from = dtp1->value();
    r.to = dtp2->value();
    r.byPostalCode = chkpc->isChecked();
    r.postalCode = txtpc->text();
    r.byCallCenter = chkpositions->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpositions);
    r.byAddress = chkaddress->isChecked();
    r.address = cmbaddress->currentText();
    r.byCity = chkcity->isChecked();
    r.cityId = FormHelpers::SelectedId(cmbcity);
    r.byTeamLeader = chkteamleader->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbteamleader);
    r.byTelHome = chktelehome->isChecked();
    r.telHome = txttelhome->text();
    r.byTelCell = chktelecell->isChecked();
    r.telCell = txttelcell->text();
    r.byProvince = chkprovince->isChecked();
    r.provinceId = FormHelpers::SelectedId(cmbprovince);
    r.byShift = chkshiftID->isChecked();
    r.shift = ReportScreens::chosenText(cmbShiftId);
    r.byDescription = chkdescription->isChecked();
    r.description = cmbdescription->currentText();
    r.byDepartment = chkDepartment->isChecked();
    r.departmentId = FormHelpers::SelectedId(cmbDepartment);
    return r;
}

void frmBookingReport::search()
{
    const BookingReport::Request r = request();
    const BookingReport::Result result = BookingReport::search(db(), prompter(), r);
    switch (result.focus) {
    case BookingReport::Focus::EmployeeId:
        txtempID1->setFocus();
        break;
    case BookingReport::Focus::Province:
        cmbprovince->setFocus();
        break;
    case BookingReport::Focus::Department:
        cmbDepartment->setFocus();
        break;
    case BookingReport::Focus::None:
        break;
    }
    // Nothing found: nothing happens.
    if (result.found())
        host().show<frmbookingreportgrid>()->showResult(r, result.table);
}

// ---- frmbookingreportgrid ----

frmbookingreportgrid::frmbookingreportgrid(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Booking Report"_s);
    setOpensMaximised(true);
    MSHFlexGrid1 = named(new Grid(this), "MSHFlexGrid1");
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmbookingreportgrid"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Booking Report"_s, this));
    layout->addWidget(MSHFlexGrid1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmbookingreportgrid::showResult(const BookingReport::Request &request, const Table &table)
{
    m_request = request;
    MSHFlexGrid1->setTable(table);
    MSHFlexGrid1->setFocus();
}

void frmbookingreportgrid::activated()
{
    showMaximized();
    shortcuts->refreshEnabled();
    // The criteria as they stand; once the criteria screen is gone, as the search last ran.
    if (auto *criteria = host().find<frmBookingReport>())
        m_request = criteria->request();
    if (!m_request)
        return;
    guarded([this] {
        SilentPrompter silent;
        const BookingReport::Result result = BookingReport::search(db(), silent, *m_request);
        if (!result.refused)
            ScreenParts::ShowIfChanged(*MSHFlexGrid1, result.table);
    });
}

// ---- frmbookingdetail ----

frmbookingdetail::frmbookingdetail(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(u"Booking Detail"_s);
    cmbemptype = combo(this, "cmbemptype", true);
    dtpFrom = named(new DatePicker(this), "dtpFrom");
    dtpTo = named(new DatePicker(this), "dtpTo");
    dtpFrom->setValue(clock().today());
    dtpTo->setValue(clock().today());
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    auto *form = new QGridLayout;
    form->addWidget(new QLabel(u"Employee  Name"_s, this), 0, 0);
    form->addWidget(cmbemptype, 0, 1, 1, 3);
    form->addWidget(new QLabel(u"From Date"_s, this), 1, 0);
    form->addWidget(dtpFrom, 1, 1);
    form->addWidget(new QLabel(u"To Date"_s, this), 1, 2);
    form->addWidget(dtpTo, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Booking Detail"_s, this));
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Query q = db().query(u"SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee "
                             "ORDER BY emp_emplastname, emp_empid"_s);
        while (q.next())
            cmbemptype->addItem(q.text(2) + u' ' + q.text(1), q.integer(0));
        cmbemptype->setCurrentIndex(-1);
        FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), db(), u"emp_emplastname"_s,
                                            u"emp_empfirstname"_s, u"tblemployee"_s);
    });
    FormHelpers::EnterMovesTo(dtpFrom, dtpTo);
    FormHelpers::EnterMovesTo(dtpTo, cmbemptype);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmbookingdetail::searchEmployee(const QVariantMap &argument)
{
    const int id = argument.value(u"empId"_s).toInt();
    const QString name = argument.value(u"empName"_s).toString();
    // Hosts that know only the name send id 0.
    int index = id != 0 ? FormHelpers::SelectId(cmbemptype, id) : -1;
    if (index < 0)
        index = cmbemptype->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cmbemptype->setCurrentIndex(index);
    if (index < 0)
        cmbemptype->setEditText(name);
    // The period the panel hands over (this month, from its first to its last day), as every
    // target of the panel searches; this month's when a caller sends none.
    const ActivityCharts::Window month = ActivityCharts::monthWindow(clock().today());
    const QDate from = argument.value(u"from"_s).toDate();
    const QDate to = argument.value(u"to"_s).toDate();
    const bool handed = from.isValid() && to.isValid();
    dtpFrom->setValue(handed ? from : month.from);
    dtpTo->setValue(handed ? to : month.to);
    guarded([this] { search(); });
}

std::optional<int> frmbookingdetail::chosenEmployee()
{
    const QString typed = cmbemptype->currentText();
    if (typed.trimmed().isEmpty()) {
        prompter().message(u"Please fill the Employee Name"_s);
        cmbemptype->setFocus();
        return std::nullopt;
    }
    int index = cmbemptype->currentIndex();
    if (index < 0 || cmbemptype->itemText(index) != typed)
        index = cmbemptype->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        prompter().message(u"Sorry, Selected item not available"_s, PromptIcon::Information);
        cmbemptype->setFocus();
        return std::nullopt;
    }
    return cmbemptype->itemData(index).toInt();
}

void frmbookingdetail::search()
{
    const std::optional<int> employee = chosenEmployee();
    if (!employee)
        return;
    const BookingDetail::Request r {*employee, dtpFrom->value(), dtpTo->value()};
    const Table table = BookingDetail::search(db(), r);
    if (table.rows() <= 1) {
        prompter().message(u"Record Not Found"_s);
        return;
    }
    host().show<frmgridofbookingdetails>()->showResult(r, cmbemptype->currentText(), table);
}

// ---- frmgridofbookingdetails ----

frmgridofbookingdetails::frmgridofbookingdetails(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Booking Detail"_s);
    setOpensMaximised(true);
    txtEmpName = named(new QLineEdit(this), "txtEmpName");
    txtdate1 = named(new QLineEdit(this), "txtdate1");
    txtdate2 = named(new QLineEdit(this), "txtdate2");
    for (QLineEdit *box : {txtEmpName, txtdate1, txtdate2})
        box->setReadOnly(true);
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdexit = button(this, "cmdexit", u"E&xit"_s);
    EmployeeShortcutPanel::Options options = EmployeeShortcutPanel::forHost(u"frmgridofbookingdetails"_s);
    // The shortcuts act for the employee of the search shown.
    options.chosenEmployee = [this] {
        return std::pair {m_request ? m_request->employeeId : 0, txtEmpName->text()};
    };
    shortcuts = new EmployeeShortcutPanel(host, Flex1, options, this);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(txtEmpName, 2);
    boxes->addWidget(txtdate1, 1);
    boxes->addWidget(txtdate2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(u"Booking Detail"_s, this));
    layout->addLayout(boxes);
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmgridofbookingdetails::showResult(const BookingDetail::Request &request, const QString &name,
                                         const Table &table)
{
    m_request = request;
    txtEmpName->setText(name);
    txtdate1->setText(DateText::shortDate(request.from));
    txtdate2->setText(DateText::shortDate(request.to));
    Flex1->setTable(table);
    Flex1->setFocus();
}

void frmgridofbookingdetails::activated()
{
    showMaximized();
    shortcuts->refreshEnabled();
    // Searches again for the employee and dates shown, so bookings changed since show.
    if (!m_request)
        return;
    // Bookings gone since leave the header alone.
    guarded([this] { ScreenParts::ShowIfChanged(*Flex1, BookingDetail::search(db(), *m_request)); });
}
