#include "scheduling/screens/RosterCriteria.h"

#include "data/Database.h"
#include "data/FormData.h"
#include "scheduling/screens/IdLists.h"
#include "shell/widgets/FormHelpers.h"
#include "kits/ShiftScreenKit.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

QTimeEdit *timePicker(QWidget *parent, const char *name)
{
    auto *picker = named(new QTimeEdit(parent), name);
    picker->setDisplayFormat(u"HH:mm"_s);
    return picker;
}

// The order options in the order the filter's Order enumerates them, with their old indexes.
struct OrderOption
{
    const char *name;
    const char *caption;
    Roster::Order order;
};
const OrderOption orderOptions[] = {
    {"Option1_18", "Employee ID", Roster::Order::EmployeeId},
    {"Option1_19", "First Name", Roster::Order::FirstName},
    {"Option1_17", "Last Name", Roster::Order::LastName},
    {"Option1_5", "ShiftID", Roster::Order::ShiftId},
    {"Option1_6", "Department", Roster::Order::Department},
};

} // namespace

RosterCriteria::RosterCriteria(QWidget *screen)
    : m_screen(screen)
{
    chkdept = checkBox(screen, "chkdept", u"&Department"_s);
    lstdept = IdLists::create(screen, "lstdept");
    cmdDeptSelectAll = button(screen, "cmdDeptSelectAll", u"Select all"_s);
    cmdDeptClearAll = button(screen, "cmdDeptClearAll", u"Clear all"_s);
    chkteamld = checkBox(screen, "chkteamld", u"&Team Leader"_s);
    lstteamld = IdLists::create(screen, "lstteamld");
    cmdTlSelectAll = button(screen, "cmdTlSelectAll", u"Select all"_s);
    cmdTlClearAll = button(screen, "cmdTlClearAll", u"Clear all"_s);
    chkempid = checkBox(screen, "chkempid", u"&Employee ID"_s);
    txtempID1 = named(new QLineEdit(screen), "txtempID1");
    txtempID2 = named(new QLineEdit(screen), "txtempID2");
    chkfname = checkBox(screen, "chkfname", u"&First Name"_s);
    txtfname = named(new QLineEdit(screen), "txtfname");
    chklname = checkBox(screen, "chklname", u"&Last Name"_s);
    txtlname = named(new QLineEdit(screen), "txtlname");
    chkstarttime = checkBox(screen, "chkstarttime", u"Start Time"_s);
    st1 = timePicker(screen, "st1");
    st2 = timePicker(screen, "st2");
    chkcity = checkBox(screen, "chkcity", u"&City"_s);
    cmbcity = combo(screen, "cmbcity", false);
    chkprovince = checkBox(screen, "chkprovince", u"Pro&vince"_s);
    cmbprovince = combo(screen, "cmbprovince", false);
    chkposition = checkBox(screen, "chkposition", u"Call Center"_s);
    cmbpo = combo(screen, "cmbpo", false);
    chkemptype = checkBox(screen, "chkemptype", u"Employee &Type"_s);
    cmbemptype = combo(screen, "cmbemptype", false);
    chkpc = checkBox(screen, "chkpc", u"&Postal Code"_s);
    cmbpc = combo(screen, "cmbpc", true);
    chkgender = checkBox(screen, "chkgender", u"&Gender"_s);
    cmbgender = combo(screen, "cmbgender", false);
    cmbgender->addItems({u"Female"_s, u"Male"_s});
    cmbgender->setCurrentIndex(-1);
    chkshiftid = checkBox(screen, "chkshiftid", u"S&hiftID"_s);
    cmbshiftid = combo(screen, "cmbshiftid", true);
    auto *group = new QButtonGroup(screen);
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        orderBy[i] = named(new QRadioButton(QString::fromLatin1(orderOptions[i].caption), screen),
                           orderOptions[i].name);
        group->addButton(orderBy[i]);
    }
    orderBy[0]->setChecked(true);

    IdLists::connectSelectButtons(lstdept, cmdDeptSelectAll, cmdDeptClearAll);
    IdLists::connectSelectButtons(lstteamld, cmdTlSelectAll, cmdTlClearAll);
    // Leaving the first id box copies it into the second.
    QObject::connect(txtempID1, &QLineEdit::editingFinished, screen,
                     [this] { txtempID2->setText(txtempID1->text()); });
}

void RosterCriteria::load(Database &db)
{
    IdLists::fill(
        lstdept,
        FormData::namesAndIds(db, u"tbldepartment"_s, u"dpt_departmentname"_s, u"dpt_departmentid"_s));
    IdLists::fill(lstteamld, FormData::namesAndIds(db, u"tblteamleader"_s, u"tl_firstname"_s, u"tl_id"_s));
    FormHelpers::FillTwoLists(db, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
    FormHelpers::FillTwoLists(db, u"tblEmpType"_s, cmbemptype, u"typ_EmpType"_s, u"typ_EmpTypeCode"_s);
    FormHelpers::FillTwoLists(db, u"tblProvince"_s, cmbprovince, u"pr_province"_s, u"pr_provinceid"_s);
    FormHelpers::FillTwoLists(db, u"tblPosition"_s, cmbpo, u"po_Position"_s, u"po_PositionID"_s);
    FormHelpers::FillListColumn(db, u"tblshift"_s, cmbshiftid, u"sft_shiftid"_s);
    for (QComboBox *box : {cmbcity, cmbemptype, cmbprovince, cmbpo, cmbshiftid})
        box->setCurrentIndex(-1);
    FormHelpers::AutoCompleteColumn(txtfname, db, u"emp_empfirstname"_s, u"tblemployee"_s);
    FormHelpers::AutoCompleteColumn(txtlname, db, u"emp_emplastname"_s, u"tblemployee"_s);
}

void RosterCriteria::addTo(QGridLayout &grid, int firstRow) const
{
    int row = firstRow;
    auto lists = [&](QCheckBox *check, QListWidget *list, QPushButton *all, QPushButton *none, int col) {
        grid.addWidget(check, row, col);
        grid.addWidget(list, row + 1, col, 1, 2);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(all);
        buttons->addWidget(none);
        grid.addLayout(buttons, row + 2, col, 1, 2);
    };
    lists(chkdept, lstdept, cmdDeptSelectAll, cmdDeptClearAll, 0);
    lists(chkteamld, lstteamld, cmdTlSelectAll, cmdTlClearAll, 2);
    row += 3;
    auto pair = [&](QCheckBox *check, QWidget *from, QWidget *to) {
        grid.addWidget(check, row, 0);
        grid.addWidget(from, row, 1);
        if (to)
            grid.addWidget(to, row, 2);
        ++row;
    };
    pair(chkempid, txtempID1, txtempID2);
    pair(chkfname, txtfname, nullptr);
    pair(chklname, txtlname, nullptr);
    pair(chkstarttime, st1, st2);
    pair(chkcity, cmbcity, nullptr);
    pair(chkprovince, cmbprovince, nullptr);
    pair(chkposition, cmbpo, nullptr);
    pair(chkemptype, cmbemptype, nullptr);
    pair(chkpc, cmbpc, nullptr);
    pair(chkgender, cmbgender, nullptr);
    pair(chkshiftid, cmbshiftid, nullptr);
    auto *frame = new QGroupBox(QCoreApplication::translate("RosterCriteria", "Order By"), m_screen);
    frame->setObjectName(u"fraOrderBy"_s);
    auto *options = new QVBoxLayout(frame);
    for (QRadioButton *option : orderBy) {
        option->setParent(frame);
        options->addWidget(option);
    }
    grid.addWidget(frame, firstRow + 3, 3, 6, 1);
}

Roster::Filter RosterCriteria::filter() const
{
    Roster::Filter f;
    f.byDepartment = chkdept->isChecked();
    f.departmentIds = IdLists::selectedIds(lstdept);
    f.byTeamLeader = chkteamld->isChecked();
    f.teamLeaderIds = IdLists::selectedIds(lstteamld);
    f.byEmployeeId = chkempid->isChecked();
    f.employeeIdFrom = txtempID1->text();
    f.employeeIdTo = txtempID2->text();
    f.byFirstName = chkfname->isChecked();
    f.firstName = txtfname->text();
    f.byLastName = chklname->isChecked();
    f.lastName = txtlname->text();
    f.byStartTime = chkstarttime->isChecked();
    f.startFrom = st1->time();
    f.startTo = st2->time();
    f.byCity = chkcity->isChecked();
    f.cityId = FormHelpers::SelectedId(cmbcity);
    f.byProvince = chkprovince->isChecked();
    f.provinceId = FormHelpers::SelectedId(cmbprovince);
    f.byCallCenter = chkposition->isChecked();
    f.callCenterId = FormHelpers::SelectedId(cmbpo);
    f.byEmployeeType = chkemptype->isChecked();
    f.employeeTypeCode = FormHelpers::SelectedId(cmbemptype);
    f.byPostalCode = chkpc->isChecked();
    f.postalCode = cmbpc->currentText();
    f.byGender = chkgender->isChecked();
    f.gender = cmbgender->currentText();
    f.byShift = chkshiftid->isChecked();
    f.shiftId = cmbshiftid->currentText().trimmed();
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        if (orderBy[i]->isChecked())
            f.order = orderOptions[i].order;
    }
    return f;
}

QString RosterCriteria::teamLeaderCaption() const
{
    if (!chkteamld->isChecked())
        return {};
    const QStringList names = IdLists::selectedNames(lstteamld);
    if (names.size() == 1)
        return u"Team Leader :: "_s + names.first();
    return names.size() > 1 ? u"Multiple Team Leader"_s : QString();
}

void RosterCriteria::setEmployee(int id)
{
    chkempid->setChecked(true);
    txtempID1->setText(QString::number(id));
    txtempID2->setText(QString::number(id));
}
