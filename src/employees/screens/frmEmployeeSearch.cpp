/*
 * Builds the employee search screen and turns its criteria into an EmployeeSearchRequest. Each
 * criterion is a check box plus one or two inputs. request() reads every criterion, ticked or not,
 * pairing its value with its tick state, and the checked Order by button sets the sort. search()
 * has EmployeeSearch::build check the request and then runs the report. It passes the result,
 * together with the data version read before the report ran, to a frmreportgridofemp screen. The
 * constructor sets every default before it fills the lists from the database inside guarded.
 */
#include "employees/screens/frmEmployeeSearch.h"

#include "common/Platform.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/frmreportgridofemp.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Pairs a criterion's tick state with its text. The value is read even when the box is clear, and
// the request keeps both.
EmployeeSearchRequest::Text text(const QCheckBox *box, const QString &value)
{
    return {box->isChecked(), value};
}

// A date range is the tick state followed by the from and to values, read as they stand with no
// check of their order.
EmployeeSearchRequest::Range range(const QCheckBox *box, const DatePicker *from, const DatePicker *to)
{
    return {box->isChecked(), from->value(), to->value()};
}

// An id criterion carries no id when nothing is chosen in the list.
EmployeeSearchRequest::Id id(const QCheckBox *box, const QComboBox *combo)
{
    return {box->isChecked(), EntryWidgets::chosenId(combo)};
}

} // namespace

frmEmployeeSearch::frmEmployeeSearch(ScreenHost &host)
    : Screen(host, Screen::Kind::Search)
{
    setWindowTitle(tr("Search Empolyees"));
    auto *outer = new QVBoxLayout(this);
    auto *criteria = new QGridLayout;
    outer->addLayout(criteria);
    int row = 0;
    int column = 0;
    // Each criterion: its check box, then its inputs, in two columns of the grid.
    auto place = [&](QCheckBox *box, std::initializer_list<QWidget *> inputs) {
        // Check boxes go in grid column 0 or 2, and their inputs go in the cell to the right,
        // column 1 or 3.
        criteria->addWidget(box, row, column * 2);
        auto *cell = new QHBoxLayout;
        bool first = true;
        for (QWidget *input : inputs) {
            // A "To" label goes before every date picker that is not the first input, so a range
            // reads from, "To", to. Single inputs get no label.
            if (!first && qobject_cast<DatePicker *>(input))
                cell->addWidget(new QLabel(tr("To"), this));
            cell->addWidget(input);
            first = false;
        }
        criteria->addLayout(cell, row, column * 2 + 1);
        // After 16 criteria the rest start again at row 0 in the next pair of columns. The first
        // 16, Employee ID to Address, fill the left side, and City to Working At other Loc fill
        // the right.
        if (++row == 16) {
            row = 0;
            ++column;
        }
    };
    // These makers name each control after its member, so search() can find a control with
    // findChild by the name a refusal gives.
    auto check = [this](const char *name, const QString &caption) {
        return EntryWidgets::checkBox(this, name, caption);
    };
    auto line = [this](const char *name) { return EntryWidgets::lineEdit(this, name); };
    auto dates = [this](const char *name) { return EntryWidgets::datePicker(this, name, false); };
    auto list = [this](const char *name, const QStringList &items = {}) {
        QComboBox *combo = EntryWidgets::codeList(this, name);
        combo->addItems(items);
        // Fixed items are added first and then nothing is chosen, so a list such as Passed
        // Probation starts blank rather than on "No".
        combo->setCurrentIndex(-1);
        return combo;
    };
    // The two orders only change which answer comes first in the list; the value sent is the
    // chosen text.
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    const QStringList noYes = {QStringLiteral("No"), QStringLiteral("Yes")};

    // Employee ID is the only criterion with two free-text boxes, read in request() as a from/to
    // pair.
    place(chkempid = check("chkempid", tr("&Employee ID")),
          {txtempID1 = line("txtempID1"), txtempID2 = line("txtempID2")});
    place(chkempno = check("chkempno", tr("Employee No")), {txtempno = line("txtempno")});
    place(chkfirstname = check("chkfirstname", tr("&First Name")), {txtfirstname = line("txtfirstname")});
    place(chklastname = check("chklastname", tr("&Last Name")), {txtlastname = line("txtlastname")});
    place(chksickcode = check("chksickcode", tr("Sick Code")), {txtsickcode = line("txtsickcode")});
    place(chkdeptcode = check("chkdeptcode", tr("Department Code")), {txtdeptcode = line("txtdeptcode")});
    place(chkhiredate = check("chkhiredate", tr("&Hire Date")),
          {dtphd1 = dates("dtphd1"), dtphd2 = dates("dtphd2")});
    place(chkbirthdate = check("chkbirthdate", tr("&Birth Date")),
          {dtpbd1 = dates("dtpbd1"), dtpbd2 = dates("dtpbd2")});
    place(chktermdate = check("chktermdate", tr("Termination &Date")),
          {dtptd1 = dates("dtptd1"), dtptd2 = dates("dtptd2")});
    place(chkfullavaildt = check("chkfullavaildt", tr("Full Availability Date")),
          {dtpavaildt1 = dates("dtpavaildt1"), dtpavaildt2 = dates("dtpavaildt2")});
    place(Chkemptype = check("Chkemptype", tr("Employee T&ype")), {cmbemptype = list("cmbemptype")});
    place(Chkgender = check("Chkgender", tr("&Gender")),
          {cmbgender = list("cmbgender", {QStringLiteral("Male"), QStringLiteral("Female")})});
    place(chkpp = check("chkpp", tr("Passed Proba&tion")), {cmbpp = list("cmbpp", noYes)});
    place(Chkpc = check("Chkpc", tr("&Pc")), {txtpc = line("txtpc")});
    place(chkpositions = check("chkpositions", tr("Call Ce&nter")), {cmbpositions = list("cmbpositions")});
    place(chkaddress = check("chkaddress", tr("A&ddress")), {cmbaddress = list("cmbaddress")});
    place(chkcity = check("chkcity", tr("C&ity")), {cmbcity = list("cmbcity")});
    place(chkteamleader = check("chkteamleader", tr("Tea&m Leader")),
          {cmbteamleader = list("cmbteamleader")});
    place(chktelehome = check("chktelehome", tr("Tel H&ome")), {txttelhome = line("txttelhome")});
    place(chktelecell = check("chktelecell", tr("Tel &Cell")), {txttelcell = line("txttelcell")});
    place(chkperAtted = check("chkperAtted", tr("Perfect &Attendance")), {cmbpa = list("cmbpa", noYes)});
    place(chkprovince = check("chkprovince", tr("Pro&vince")), {cmbprovince = list("cmbprovince")});
    place(chkstatus = check("chkstatus", tr("Stat&us")),
          {cmbstatus = list("cmbstatus", {QStringLiteral("Active"), QStringLiteral("Non-Active")})});
    place(chkftdate = check("chkftdate", tr("Full Timer Date")),
          {dtpftdate1 = dates("dtpftdate1"), dtpftdate2 = dates("dtpftdate2")});
    place(chkMemo = check("chkMemo", tr("Memo")), {txtmemo = line("txtmemo")});
    place(chkfullavail = check("chkfullavail", tr("Full Availability")),
          {cmbfullavail = list("cmbfullavail", yesNo)});
    place(chkmorn = check("chkmorn", tr("Morning shift")), {cmbmorn = list("cmbmorn", yesNo)});
    place(chknoon = check("chknoon", tr("Noon shift")), {cmbnoon = list("cmbnoon", yesNo)});
    place(chknight = check("chknight", tr("Night shift")), {cmbnight = list("cmbnight", yesNo)});
    place(chkrest = check("chkrest", tr("Restriction")), {txtrest = line("txtrest")});
    place(chkworking = check("chkworking", tr("Working At other Loc")), {cmbwork = list("cmbwork", yesNo)});
    // Address is the only editable list, so any text can be typed into it; NoInsert keeps typed
    // text out of the list's items.
    cmbaddress->setEditable(true);
    cmbaddress->setInsertPolicy(QComboBox::NoInsert);

    auto *days = new QHBoxLayout;
    // The day names are marked for translation here and translated when each box is made. Index 0
    // is Sunday, matching chkDay.
    static const char *const dayNames[7] = {
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Sun"), QT_TRANSLATE_NOOP("frmEmployeeSearch", "Mon"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Tue"), QT_TRANSLATE_NOOP("frmEmployeeSearch", "Wed"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Thr"), QT_TRANSLATE_NOOP("frmEmployeeSearch", "Fri"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Sat")};
    for (int d = 0; d < 7; ++d) {
        // Each box is named chkDay_ followed by its index, from chkDay_0 for Sunday to chkDay_6.
        chkDay[std::size_t(d)] =
            check(QStringLiteral("chkDay_%1").arg(d).toLatin1().constData(), tr(dayNames[d]));
        days->addWidget(chkDay[std::size_t(d)]);
    }
    days->addStretch();
    outer->addLayout(days);

    auto *order = new QGroupBox(tr("Order by"), this);
    auto *orderLayout = new QGridLayout(order);
    auto *orderGroup = new QButtonGroup(this);
    // Slot 13 has no caption, so the loop below makes no button for it. Each of the other 15 slots
    // uses its index as its button-group id and as the suffix of its object name.
    static const char *const orderCaptions[16] = {
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Employee ID"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "First Name"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Last Name"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Birth Date"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Hire Date"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Termination Date"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Passed Probation"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Perfect Attendance"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Team Leader"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Employee Type"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Address"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "City"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Province"),
        nullptr,
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Positions"),
        QT_TRANSLATE_NOOP("frmEmployeeSearch", "Full Timer Date")};
    int shown = 0;
    for (int i = 0; i < 16; ++i) {
        if (!orderCaptions[i])
            continue;
        auto *option = new QRadioButton(tr(orderCaptions[i]), order);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        orderGroup->addButton(option, i);
        // Buttons are placed by a separate counter, five to a row, so the gap at slot 13 leaves no
        // hole. Slot 14, Positions, is placed with shown 13 and lands in row 2, column 3.
        orderLayout->addWidget(option, shown / 5, shown % 5);
        Option1[std::size_t(i)] = option;
        ++shown;
    }
    // Employee ID is the default order, and the exclusive button group keeps exactly one button
    // checked from then on.
    Option1[0]->setChecked(true);
    outer->addWidget(order);

    auto *buttons = new QHBoxLayout;
    cmdsearch = EntryWidgets::button(this, "cmdsearch", tr("&Search"));
    cmdexit = EntryWidgets::button(this, "cmdexit", tr(" E&xit"));
    buttons->addStretch();
    buttons->addWidget(cmdsearch);
    buttons->addWidget(cmdexit);
    outer->addLayout(buttons);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    // The ranges start at today; Status is on, with "Active".
    const QDate today = clock().today();
    // All ten pickers start at today, so a range ticked without editing has today as both bounds.
    for (DatePicker *picker :
         {dtphd1, dtphd2, dtpbd1, dtpbd2, dtptd1, dtptd2, dtpavaildt1, dtpavaildt2, dtpftdate1, dtpftdate2})
        picker->setValue(today);
    // Status is the only criterion ticked at the start, with index 0, "Active", chosen.
    chkstatus->setChecked(true);
    cmbstatus->setCurrentIndex(0);
    guarded([&] {
        Database &database = db();
        // The address choices are the distinct addresses stored in tblemployee; the index is then
        // reset so the box starts empty.
        FormHelpers::FillListDistinct(database, QStringLiteral("tblemployee"), cmbaddress,
                                      QStringLiteral("emp_Address"));
        cmbaddress->setCurrentIndex(-1);
        FormHelpers::FillTwoLists(database, QStringLiteral("tblcity"), cmbcity, QStringLiteral("ci_city"),
                                  QStringLiteral("ci_cityid"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblProvince"), cmbprovince,
                                  QStringLiteral("pr_province"), QStringLiteral("pr_provinceid"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblposition"), cmbpositions,
                                  QStringLiteral("po_position"), QStringLiteral("po_positionid"));
        // Team leaders are listed by last name only, with tl_id as the id that request() sends.
        FormHelpers::FillTwoLists(database, QStringLiteral("tblteamleader"), cmbteamleader,
                                  QStringLiteral("tl_lastname"), QStringLiteral("tl_id"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblEmpType"), cmbemptype,
                                  QStringLiteral("typ_emptype"), QStringLiteral("typ_emptypecode"));
        // The first and last name boxes complete from the names already stored in tblemployee.
        FormHelpers::AutoCompleteColumn(txtfirstname, database, QStringLiteral("emp_empfirstname"),
                                        QStringLiteral("tblemployee"));
        FormHelpers::AutoCompleteColumn(txtlastname, database, QStringLiteral("emp_emplastname"),
                                        QStringLiteral("tblemployee"));
    });
}

EmployeeSearchRequest frmEmployeeSearch::request() const
{
    EmployeeSearchRequest r;
    // Employee ID is stored as three separate fields rather than through text(), keeping both
    // bounds as typed text.
    r.empIdOn = chkempid->isChecked();
    r.empIdFrom = txtempID1->text();
    r.empIdTo = txtempID2->text();
    r.empNo = text(chkempno, txtempno->text());
    r.firstName = text(chkfirstname, txtfirstname->text());
    r.lastName = text(chklastname, txtlastname->text());
    r.sickCode = text(chksickcode, txtsickcode->text());
    r.deptCode = text(chkdeptcode, txtdeptcode->text());
    r.hireDate = range(chkhiredate, dtphd1, dtphd2);
    r.birthDate = range(chkbirthdate, dtpbd1, dtpbd2);
    r.termDate = range(chktermdate, dtptd1, dtptd2);
    r.availDates = range(chkfullavaildt, dtpavaildt1, dtpavaildt2);
    // Employee type, city and address are sent as the text shown, while call center, team leader
    // and province are sent as the chosen id.
    r.employeeType = text(Chkemptype, cmbemptype->currentText());
    r.gender = text(Chkgender, cmbgender->currentText());
    r.probation = text(chkpp, cmbpp->currentText());
    r.postalCode = text(Chkpc, txtpc->text());
    r.callCenter = id(chkpositions, cmbpositions);
    r.address = text(chkaddress, cmbaddress->currentText());
    r.city = text(chkcity, cmbcity->currentText());
    r.teamLeader = id(chkteamleader, cmbteamleader);
    r.telHome = text(chktelehome, txttelhome->text());
    r.telCell = text(chktelecell, txttelcell->text());
    r.attendance = text(chkperAtted, cmbpa->currentText());
    r.province = id(chkprovince, cmbprovince);
    r.status = text(chkstatus, cmbstatus->currentText());
    r.ftDate = range(chkftdate, dtpftdate1, dtpftdate2);
    r.memo = text(chkMemo, txtmemo->text());
    r.fullAvail = text(chkfullavail, cmbfullavail->currentText());
    r.morning = text(chkmorn, cmbmorn->currentText());
    r.noon = text(chknoon, cmbnoon->currentText());
    r.night = text(chknight, cmbnight->currentText());
    r.restriction = text(chkrest, txtrest->text());
    r.workingOther = text(chkworking, cmbwork->currentText());
    // days[0] is Sunday, as with the check boxes.
    for (std::size_t d = 0; d < 7; ++d)
        r.days[d] = chkDay[d]->isChecked();
    // Every slot is visited and slots without a button are skipped. With one button checked in the
    // group, exactly one order is written.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i] && Option1[i]->isChecked()) {
            // orders is indexed by button slot, mirroring orderCaptions, and slot 13 keeps an
            // entry only to hold the indexes in line. Example: checking Positions, slot 14, gives
            // Order::Positions.
            static const EmployeeSearchRequest::Order orders[16] = {
                EmployeeSearchRequest::Order::EmployeeId,
                EmployeeSearchRequest::Order::FirstName,
                EmployeeSearchRequest::Order::LastName,
                EmployeeSearchRequest::Order::BirthDate,
                EmployeeSearchRequest::Order::HireDate,
                EmployeeSearchRequest::Order::TerminationDate,
                EmployeeSearchRequest::Order::PassedProbation,
                EmployeeSearchRequest::Order::PerfectAttendance,
                EmployeeSearchRequest::Order::TeamLeader,
                EmployeeSearchRequest::Order::EmployeeType,
                EmployeeSearchRequest::Order::Address,
                EmployeeSearchRequest::Order::City,
                EmployeeSearchRequest::Order::Province,
                EmployeeSearchRequest::Order::EmployeeId,
                EmployeeSearchRequest::Order::Positions,
                EmployeeSearchRequest::Order::FullTimerDate};
            r.order = orders[i];
        }
    }
    return r;
}

void frmEmployeeSearch::search()
{
    // The request is read once, before guarded, so build and the report screen both get the same
    // values.
    const EmployeeSearchRequest r = request();
    guarded([&] {
        // build returns either a refusal naming a control or a statement to run.
        const auto built = EmployeeSearch::build(r, db(), prompter());
        if (const auto *refusal = std::get_if<SearchRefusal>(&built)) {
            // The refusal names a control by its object name; if no child has that name, no
            // control gets the focus.
            if (auto *input = findChild<QWidget *>(refusal->control))
                input->setFocus();
            return;
        }
        // The version is read before the report runs, as showTable expects, so a change made
        // during the report counts as new on the report screen.
        const quint64 seen = db().dataVersion();
        Table table = EmployeeSearch::report(db(), std::get<EmployeeSearch::Statement>(built));
        // Nothing found: nothing happens, an open report keeps its list.
        if (EmployeeSearch::employeeCount(table) == 0)
            return;
        // The request goes along with the table and the version, so the report screen has the
        // search that produced its rows.
        host().showWith<frmreportgridofemp>([&](auto *report) { report->showResult(r, std::move(table), seen); });
    });
}
