/*
 * Builds the employee part of the attendance criteria screens as one CriteriaForm of ten rows, and
 * reads the ticked values back as an EmployeeCriteria. layout() places the name rows first, then
 * the rows of an optional second form for the report's own criteria, then the place rows. fill()
 * loads both forms from the screen's database. criteria() and control() find controls by the
 * object names given in employeeRows, so those names must stay in step. addOwnRows has to run
 * before layout() and fill() for the report's rows to be shown and loaded.
 */
#include "attendance/screens/AttendanceCriteria.h"

#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using AttendanceReports::Focus;

// Returns empty while currentIndex is -1, so text typed into an editable box without choosing an
// entry does not count as a choice.
QString chosenText(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

namespace {

// The name rows come first, the place rows after the report's own criteria.
constexpr qsizetype nameRows = 3;

// The order matters: the first nameRows entries (number range, first name, last name) become the
// name rows and the rest become the place rows. The province caption comes from captions so each
// screen can label it. The postal code row is a typed list filled with the distinct emp_PostalCode
// values of tblemployee.
QList<CriteriaForm::Row> employeeRows(const EmployeeCriteriaControls::Captions &captions)
{
    using C = CriteriaForm;
    return {
        C::employeeId("chkEmpID", "txtEmpID1", "txtEmpID2"),
        C::firstName("chkFirstName", "txtFirstName", u"tblemployee"_s),
        C::lastName("chkLastName", "txtLastName", u"tblemployee"_s),
        C::codeList("chkCity", QCoreApplication::translate("AttendanceCriteria", "C&ity"), "cmbcity",
                    u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("chkEmpType", QCoreApplication::translate("AttendanceCriteria", "Employee T&ype"),
                    "cmbemptype", u"tblEmpType"_s, u"typ_emptype"_s, u"typ_emptypecode"_s),
        {"chkPostalCode", QCoreApplication::translate("AttendanceCriteria", "&Postal Code"),
         C::Input::TypedList, "cmbpc", nullptr, C::Fill::Distinct, u"tblemployee"_s, u"emp_PostalCode"_s},
        C::fixedList("chkGender", QCoreApplication::translate("AttendanceCriteria", "&Gender"), "cmbgender",
                     {u"Female"_s, u"Male"_s}),
        C::activeStatus("chkStatus", "cmbstatus"),
        C::codeList("chkProvince", captions.province, "cmbprovince", u"tblProvince"_s, u"pr_province"_s,
                    u"pr_provinceid"_s),
        C::codeList("chkCallCenter", QCoreApplication::translate("AttendanceCriteria", "Call Ce&nter"),
                    "cmbposition", u"tblposition"_s, u"po_position"_s, u"po_positionid"_s),
    };
}

} // namespace

EmployeeCriteriaControls::EmployeeCriteriaControls(Screen *screen, Captions captions)
    : m_screen(screen)
    , m_form(screen, employeeRows(captions))
{
}

void EmployeeCriteriaControls::addNameRows(CriteriaRows &rows)
{
    // The first three rows: the number range and the two names.
    m_form.addTo(rows, 0, nameRows);
}

void EmployeeCriteriaControls::addPlaceRows(CriteriaRows &rows)
{
    // Every row from the fourth on: city, employee type, postal code, gender, status, province and
    // call centre.
    m_form.addTo(rows, nameRows);
}

CriteriaForm &EmployeeCriteriaControls::addOwnRows(const QList<CriteriaForm::Row> &rows)
{
    // A second call replaces the earlier form, which leaves any reference returned by the first
    // call dangling.
    m_own = std::make_unique<CriteriaForm>(m_screen, rows);
    return *m_own;
}

QGridLayout *EmployeeCriteriaControls::layout()
{
    // Built anew on each call; the report's rows sit between the name and place rows only when
    // addOwnRows was called first.
    CriteriaRows rows(m_screen);
    addNameRows(rows);
    if (m_own)
        m_own->addTo(rows);
    addPlaceRows(rows);
    return rows.layout();
}

void EmployeeCriteriaControls::fill()
{
    m_form.load(m_screen->db());
    if (m_own)
        m_own->load(m_screen->db());
}

AttendanceReports::EmployeeCriteria EmployeeCriteriaControls::criteria() const
{
    AttendanceReports::EmployeeCriteria c;
    c.byEmployeeId = m_form.ticked("chkEmpID");
    // The two ends of the number range are trimmed; the names below are passed on as typed.
    c.employeeIdFrom = m_form.text("txtEmpID1").trimmed();
    c.employeeIdTo = m_form.text("txtEmpID2").trimmed();
    c.byFirstName = m_form.ticked("chkFirstName");
    c.firstName = m_form.text("txtFirstName");
    c.byLastName = m_form.ticked("chkLastName");
    c.lastName = m_form.text("txtLastName");
    c.byCity = m_form.ticked("chkCity");
    // Code lists give the chosen entry's id, while postal code, gender and status give their text.
    c.cityId = m_form.id("cmbcity");
    c.byEmployeeType = m_form.ticked("chkEmpType");
    c.employeeTypeId = m_form.id("cmbemptype");
    c.byPostalCode = m_form.ticked("chkPostalCode");
    c.postalCode = m_form.text("cmbpc");
    c.byGender = m_form.ticked("chkGender");
    c.gender = m_form.text("cmbgender");
    c.byStatus = m_form.ticked("chkStatus");
    c.status = m_form.text("cmbstatus");
    c.byProvince = m_form.ticked("chkProvince");
    c.provinceId = m_form.id("cmbprovince");
    c.byCallCenter = m_form.ticked("chkCallCenter");
    c.callCenterId = m_form.id("cmbposition");
    return c;
}

QWidget *EmployeeCriteriaControls::control(Focus focus) const
{
    // Maps each Focus to an employee control's name. Status has no entry, and any other Focus
    // (such as the late report's dates, reason or shift) falls through to nullptr, so the caller
    // must look in its own form.
    static const std::pair<Focus, const char *> inputs[] = {
        {Focus::EmployeeId, "txtEmpID1"},    {Focus::FirstName, "txtFirstName"},
        {Focus::LastName, "txtLastName"},    {Focus::City, "cmbcity"},
        {Focus::EmployeeType, "cmbemptype"}, {Focus::PostalCode, "cmbpc"},
        {Focus::Gender, "cmbgender"},        {Focus::Province, "cmbprovince"},
        {Focus::CallCenter, "cmbposition"}};
    for (const auto &[which, name] : inputs) {
        if (which == focus)
            return m_form.control(name);
    }
    return nullptr;
}
