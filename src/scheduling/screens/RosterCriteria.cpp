/*
 * Makes the roster criteria as rows of a CriteriaForm, plus an Order By frame of five radio
 * buttons, all as children of the screen. The constructor builds the form and the options and
 * checks the first option. load fills the lists, addTo places the form and then the frame in a
 * grid, and filter reads each control back by its name into a Roster::Filter. teamLeaderCaption
 * and setEmployee reach the same controls by name, so each name used there must match the one
 * given in rosterRows.
 */
#include "scheduling/screens/RosterCriteria.h"

#include "kits/ShiftScreenKit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// The department and team-leader lists, then one criterion a line.
QList<CriteriaForm::Row> rosterRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // The two button captions shared by the department and team-leader lists.
    const QStringList buttons = {QCoreApplication::translate("RosterCriteria", "Select all"),
                                 QCoreApplication::translate("RosterCriteria", "Clear all")};
    // Each row pairs a check box name with its input names, which filter and the members below
    // later look up; the row order is the order the form lays them out.
    return {
        C::choices("chkdept", QCoreApplication::translate("RosterCriteria", "&Department"), "lstdept",
                   u"tbldepartment"_s, u"dpt_departmentname"_s, u"dpt_departmentid"_s, "cmdDeptSelectAll",
                   "cmdDeptClearAll", buttons),
        C::choices("chkteamld", QCoreApplication::translate("RosterCriteria", "&Team Leader"), "lstteamld",
                   u"tblteamleader"_s, u"tl_firstname"_s, u"tl_id"_s, "cmdTlSelectAll", "cmdTlClearAll", buttons),
        C::employeeId("chkempid", "txtempID1", "txtempID2"),
        C::firstName("chkfname", "txtfname", u"tblemployee"_s),
        C::lastName("chklname", "txtlname", u"tblemployee"_s),
        C::timeRange("chkstarttime", QCoreApplication::translate("RosterCriteria", "Start Time"), "st1", "st2"),
        C::codeList("chkcity", QCoreApplication::translate("RosterCriteria", "&City"), "cmbcity", u"tblcity"_s,
                    u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("chkprovince", QCoreApplication::translate("RosterCriteria", "Pro&vince"), "cmbprovince",
                    u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        C::codeList("chkposition", QCoreApplication::translate("RosterCriteria", "Call Center"), "cmbpo",
                    u"tblPosition"_s, u"po_Position"_s, u"po_PositionID"_s),
        C::codeList("chkemptype", QCoreApplication::translate("RosterCriteria", "Employee &Type"), "cmbemptype",
                    u"tblEmpType"_s, u"typ_EmpType"_s, u"typ_EmpTypeCode"_s),
        {"chkpc", QCoreApplication::translate("RosterCriteria", "&Postal Code"), I::TypedList, "cmbpc"},
        C::fixedList("chkgender", QCoreApplication::translate("RosterCriteria", "&Gender"), "cmbgender",
                     {u"Female"_s, u"Male"_s}),
        {"chkshiftid", QCoreApplication::translate("RosterCriteria", "S&hiftID"), I::TypedList, "cmbshiftid",
         nullptr, C::Fill::Column, u"tblshift"_s, u"sft_shiftid"_s},
    };
}

// The order options in the order the filter's Order enumerates them, with their old indexes.
struct OrderOption
{
    // Object name the radio button gets.
    const char *name;
    // Translation key, translated when the button is made.
    const char *caption;
    // The value filter stores when this button is checked.
    Roster::Order order;
};
// An entry's index is its button's index in orderBy, so this order decides which button gives
// which Order, and the first entry is the default.
const OrderOption orderOptions[] = {
    {"Option1_18", QT_TRANSLATE_NOOP("RosterCriteria", "Employee ID"), Roster::Order::EmployeeId},
    {"Option1_19", QT_TRANSLATE_NOOP("RosterCriteria", "First Name"), Roster::Order::FirstName},
    {"Option1_17", QT_TRANSLATE_NOOP("RosterCriteria", "Last Name"), Roster::Order::LastName},
    {"Option1_5", QT_TRANSLATE_NOOP("RosterCriteria", "ShiftID"), Roster::Order::ShiftId},
    {"Option1_6", QT_TRANSLATE_NOOP("RosterCriteria", "Department"), Roster::Order::Department},
};

} // namespace

RosterCriteria::RosterCriteria(QWidget *screen)
    : m_screen(screen)
    , m_form(screen, rosterRows())
{
    // The form is built before this body runs (m_form follows m_screen in the class), so these
    // lookups find controls that already exist.
    chkdept = m_form.check("chkdept");
    lstdept = m_form.input<QListWidget>("lstdept");
    chkteamld = m_form.check("chkteamld");
    lstteamld = m_form.input<QListWidget>("lstteamld");
    txtempID2 = m_form.input<QLineEdit>("txtempID2");
    chkshiftid = m_form.check("chkshiftid");
    cmbshiftid = m_form.input<QComboBox>("cmbshiftid");
    // The group makes the five radio buttons exclusive, so at most one is checked at a time.
    auto *group = new QButtonGroup(screen);
    // orderBy and orderOptions both hold five entries, and the loop indexes both with the same i.
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        orderBy[i] = named(new QRadioButton(QCoreApplication::translate("RosterCriteria", orderOptions[i].caption),
                                            screen),
                           orderOptions[i].name);
        group->addButton(orderBy[i]);
    }
    // Employee ID is the order until another option is chosen.
    orderBy[0]->setChecked(true);
}

void RosterCriteria::load(Database &db)
{
    m_form.load(db);
}

void RosterCriteria::addTo(QGridLayout &grid, int firstRow) const
{
    // One criterion a line, the second box of a range beside the first, the order frame beside
    // the rows under the lists.
    m_form.addTo(grid, firstRow, {.perLine = 1, .rangeTo = false, .buttonsRight = false});
    // The frame is made at layout time, and the radio buttons move into it from the screen.
    auto *frame = new QGroupBox(QCoreApplication::translate("RosterCriteria", "Order By"), m_screen);
    frame->setObjectName(u"fraOrderBy"_s);
    auto *options = new QVBoxLayout(frame);
    for (QRadioButton *option : orderBy) {
        option->setParent(frame);
        options->addWidget(option);
    }
    // The frame sits in column 3, three rows below firstRow, and spans six rows.
    grid.addWidget(frame, firstRow + 3, 3, 6, 1);
}

// Every criterion is copied as a tick plus its value, even when unticked; the filter's by-flags
// decide what applies.
Roster::Filter RosterCriteria::filter() const
{
    const CriteriaForm &c = m_form;
    Roster::Filter f;
    f.byDepartment = c.ticked("chkdept");
    f.departmentIds = c.ids("lstdept");
    f.byTeamLeader = c.ticked("chkteamld");
    f.teamLeaderIds = c.ids("lstteamld");
    f.byEmployeeId = c.ticked("chkempid");
    f.employeeIdFrom = c.text("txtempID1");
    f.employeeIdTo = c.text("txtempID2");
    f.byFirstName = c.ticked("chkfname");
    f.firstName = c.text("txtfname");
    f.byLastName = c.ticked("chklname");
    f.lastName = c.text("txtlname");
    f.byStartTime = c.ticked("chkstarttime");
    f.startFrom = c.time("st1");
    f.startTo = c.time("st2");
    f.byCity = c.ticked("chkcity");
    f.cityId = c.id("cmbcity");
    f.byProvince = c.ticked("chkprovince");
    f.provinceId = c.id("cmbprovince");
    f.byCallCenter = c.ticked("chkposition");
    f.callCenterId = c.id("cmbpo");
    f.byEmployeeType = c.ticked("chkemptype");
    f.employeeTypeCode = c.id("cmbemptype");
    f.byPostalCode = c.ticked("chkpc");
    f.postalCode = c.text("cmbpc");
    f.byGender = c.ticked("chkgender");
    f.gender = c.text("cmbgender");
    f.byShift = c.ticked("chkshiftid");
    // Only the shift id is trimmed, so a typed " A1 " becomes "A1".
    f.shiftId = c.text("cmbshiftid").trimmed();
    // With the group exclusive, at most one option matches; if none is checked, f.order keeps the
    // Filter's default.
    for (std::size_t i = 0; i < orderBy.size(); ++i) {
        if (orderBy[i]->isChecked())
            f.order = orderOptions[i].order;
    }
    return f;
}

QString RosterCriteria::teamLeaderCaption() const
{
    // An unticked criterion gives no caption, whatever the list holds.
    if (!m_form.ticked("chkteamld"))
        return {};
    const QStringList names = m_form.names("lstteamld");
    // One name gives "Team Leader :: " followed by that name, several give "Multiple Team Leader",
    // and none gives an empty string.
    if (names.size() == 1)
        return QCoreApplication::translate("RosterCriteria", "Team Leader :: ") + names.first();
    return names.size() > 1 ? QCoreApplication::translate("RosterCriteria", "Multiple Team Leader") : QString();
}

// The same id in both bounds narrows the range to one employee, for example 42 to 42; the other
// criteria are left as they are.
void RosterCriteria::setEmployee(int id)
{
    m_form.check("chkempid")->setChecked(true);
    m_form.input<QLineEdit>("txtempID1")->setText(QString::number(id));
    m_form.input<QLineEdit>("txtempID2")->setText(QString::number(id));
}
