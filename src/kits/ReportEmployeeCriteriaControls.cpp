/*
 * Builds the employee criteria rows of the report searches as one CriteriaForm and turns them back
 * into an EmployeeCriteria, looking each widget up by the object name given in employeeRows. The
 * calls go in order: construction makes the widgets, load fills the lists from the database, and
 * addTo places them in the screen's grid. After that, read and focus work on the widgets by name.
 * The ReportScreens helpers make and read the month, year and id lists of the same criteria
 * screens.
 */
#include "kits/ReportEmployeeCriteriaControls.h"

#include "data/FormData.h"
#include "kits/IdLists.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// These object names are the keys read() and focus() look up, so renaming one here needs the same
// change there. Only the city and call-centre captions come from the caller.
QList<CriteriaForm::Row> employeeRows(const ReportEmployeeCriteriaControls::Captions &captions)
{
    using C = CriteriaForm;
    return {
        C::employeeId("chkempid", "txtempID1", "txtempID2"),
        C::firstName("chkfirstname", "txtfirstname", u"tblEmployee"_s),
        C::lastName("chklastname", "txtlastname", u"tblEmployee"_s),
        C::codeList("chkcity", captions.city, "cmbcity", u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("Chkemptype",
                    QCoreApplication::translate("ReportEmployeeCriteriaControls", "Employee &Type"),
                    "cmbemptype", u"tblEmpType"_s, u"typ_EmpType"_s, u"typ_EmpTypeCode"_s),
        {"Chkpc", QCoreApplication::translate("ReportEmployeeCriteriaControls", "&Postal Code"),
         C::Input::TypedList, "cmbpc"},
        C::fixedList("Chkgender", QCoreApplication::translate("ReportEmployeeCriteriaControls", "&Gender"),
                     "cmbgender", {u"Female"_s, u"Male"_s}),
        {"chkshiftid", QCoreApplication::translate("ReportEmployeeCriteriaControls", "S&hiftID"),
         C::Input::List, "cmbshiftid", nullptr, C::Fill::Column, u"tblShift"_s, u"sft_ShiftID"_s},
        C::codeList("Chkpr", QCoreApplication::translate("ReportEmployeeCriteriaControls", "Pro&vince"),
                    "cmbpr", u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        C::codeList("Chkposition", captions.callCenter, "cmbpo", u"tblPosition"_s, u"po_Position"_s,
                    u"po_PositionID"_s),
    };
}

} // namespace

ReportEmployeeCriteriaControls::ReportEmployeeCriteriaControls(QWidget *screen, const Captions &captions)
    : m_form(screen, employeeRows(captions))
{
}

void ReportEmployeeCriteriaControls::load(Database &db)
{
    m_form.load(db);
}

void ReportEmployeeCriteriaControls::addTo(QGridLayout &grid, int firstRow) const
{
    m_form.addTo(grid, firstRow);
}

// Each criterion pairs its tick state with a value: the code-list rows give their chosen id, while
// the postal code, gender and shift rows give their shown text.
EmployeeCriteria ReportEmployeeCriteriaControls::read() const
{
    EmployeeCriteria c;
    c.byEmployeeId = m_form.ticked("chkempid");
    c.employeeIdFrom = m_form.text("txtempID1");
    c.employeeIdTo = m_form.text("txtempID2");
    c.byFirstName = m_form.ticked("chkfirstname");
    c.firstName = m_form.text("txtfirstname");
    c.byLastName = m_form.ticked("chklastname");
    c.lastName = m_form.text("txtlastname");
    c.byCity = m_form.ticked("chkcity");
    c.cityId = m_form.id("cmbcity");
    c.byEmployeeType = m_form.ticked("Chkemptype");
    c.employeeTypeCode = m_form.id("cmbemptype");
    c.byPostalCode = m_form.ticked("Chkpc");
    c.postalCode = m_form.text("cmbpc");
    c.byGender = m_form.ticked("Chkgender");
    c.gender = m_form.text("cmbgender");
    c.byShift = m_form.ticked("chkshiftid");
    c.shift = m_form.text("cmbshiftid");
    c.byProvince = m_form.ticked("Chkpr");
    c.provinceId = m_form.id("cmbpr");
    c.byCallCenter = m_form.ticked("Chkposition");
    c.callCenterId = m_form.id("cmbpo");
    return c;
}

void ReportEmployeeCriteriaControls::focus(EmployeeCriteria::Field field) const
{
    using F = EmployeeCriteria::Field;
    // Maps each field to the one input that gets the focus; the employee id is not listed here
    // because it has two inputs.
    static const std::pair<F, const char *> inputs[] = {
        {F::FirstName, "txtfirstname"},  {F::LastName, "txtlastname"}, {F::City, "cmbcity"},
        {F::EmployeeType, "cmbemptype"}, {F::PostalCode, "cmbpc"},     {F::Gender, "cmbgender"},
        {F::Shift, "cmbshiftid"},        {F::Province, "cmbpr"},       {F::CallCenter, "cmbpo"}};
    if (field == F::EmployeeId) {
        // While the first id box is blank the cursor goes to it; once it holds text, the cursor
        // goes to the second box. For example, "12" in txtempID1 sends the focus to txtempID2.
        m_form.focus(m_form.text("txtempID1").trimmed().isEmpty() ? "txtempID1" : "txtempID2");
        return;
    }
    // A field missing from the table moves no focus at all.
    for (const auto &[which, name] : inputs) {
        if (which == field)
            m_form.focus(name);
    }
}

namespace ReportScreens {

QStringList monthNames()
{
    // Twelve abbreviations, January first, each translated under the same context as the criteria
    // captions.
    return {QCoreApplication::translate("ReportEmployeeCriteriaControls", "Jan"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Feb"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Mar"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Apr"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "May"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Jun"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Jul"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Aug"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Sep"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Oct"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Nov"),
            QCoreApplication::translate("ReportEmployeeCriteriaControls", "Dec")};
}

QStringList years(int first, int last)
{
    QStringList list;
    // Inclusive at both ends: years(1, 3) gives "1", "2", "3". A first value greater than the last
    // gives an empty list.
    for (int year = first; year <= last; ++year)
        list << QString::number(year);
    return list;
}

QString chosenText(const QComboBox *box)
{
    // Goes by the index rather than the text, so an editable box whose index is -1 yields an empty
    // string even when text has been typed into it.
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

QList<int> selectedIds(const QListWidget *list)
{
    return IdLists::selectedIds(list);
}

void fillIdList(Database &db, QListWidget *list, const QString &table, const QString &nameColumn,
                const QString &idColumn)
{
    // fill clears the list before adding, so calling this again replaces the items instead of
    // appending to them.
    IdLists::fill(list, FormData::namesAndIds(db, table, nameColumn, idColumn));
}

} // namespace ReportScreens
