#include "attendance/screens/AttendanceCriteria.h"

#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Screen.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using AttendanceReports::Focus;

QString chosenText(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

EmployeeCriteriaControls::EmployeeCriteriaControls(Screen *screen, Captions captions)
    : m_screen(screen)
{
    chkEmpID = checkBox(screen, "chkEmpID", u"&Employee ID"_s);
    txtEmpID1 = named(new QLineEdit(screen), "txtEmpID1");
    txtEmpID2 = named(new QLineEdit(screen), "txtEmpID2");
    chkFirstName = checkBox(screen, "chkFirstName", u"&First Name"_s);
    txtFirstName = named(new QLineEdit(screen), "txtFirstName");
    chkLastName = checkBox(screen, "chkLastName", u"&Last Name"_s);
    txtLastName = named(new QLineEdit(screen), "txtLastName");
    chkCity = checkBox(screen, "chkCity", u"C&ity"_s);
    cmbcity = combo(screen, "cmbcity", false);
    chkEmpType = checkBox(screen, "chkEmpType", u"Employee T&ype"_s);
    cmbemptype = combo(screen, "cmbemptype", false);
    chkPostalCode = checkBox(screen, "chkPostalCode", u"&Postal Code"_s);
    cmbpc = combo(screen, "cmbpc", true);
    chkGender = checkBox(screen, "chkGender", u"&Gender"_s);
    cmbgender = combo(screen, "cmbgender", false);
    chkStatus = checkBox(screen, "chkStatus", u"Stat&us"_s);
    cmbstatus = combo(screen, "cmbstatus", false);
    chkProvince = checkBox(screen, "chkProvince", captions.province);
    cmbprovince = combo(screen, "cmbprovince", false);
    chkCallCenter = checkBox(screen, "chkCallCenter", u"Call Ce&nter"_s);
    cmbposition = combo(screen, "cmbposition", false);

    // Leaving the first number box copies it into the second: one employee by default.
    QObject::connect(txtEmpID1, &QLineEdit::editingFinished, txtEmpID2,
                     [this] { txtEmpID2->setText(txtEmpID1->text()); });
    cmbgender->addItems({u"Female"_s, u"Male"_s});
    cmbgender->setCurrentIndex(-1);
    cmbstatus->addItems({u"Active"_s, u"Non-Active"_s});
    cmbstatus->setCurrentIndex(0);
    chkStatus->setChecked(true);
}

void EmployeeCriteriaControls::addNameRows(CriteriaRows &rows)
{
    rows.range(chkEmpID, txtEmpID1, txtEmpID2);
    rows.single(chkFirstName, txtFirstName);
    rows.single(chkLastName, txtLastName);
}

void EmployeeCriteriaControls::addPlaceRows(CriteriaRows &rows)
{
    rows.single(chkCity, cmbcity);
    rows.single(chkEmpType, cmbemptype);
    rows.single(chkPostalCode, cmbpc);
    rows.single(chkGender, cmbgender);
    rows.single(chkStatus, cmbstatus);
    rows.single(chkProvince, cmbprovince);
    rows.single(chkCallCenter, cmbposition);
}

void EmployeeCriteriaControls::fill()
{
    Database &db = m_screen->db();
    FormHelpers::FillTwoLists(db, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
    FormHelpers::FillTwoLists(db, u"tblEmpType"_s, cmbemptype, u"typ_emptype"_s, u"typ_emptypecode"_s);
    FormHelpers::FillTwoLists(db, u"tblProvince"_s, cmbprovince, u"pr_province"_s, u"pr_provinceid"_s);
    FormHelpers::FillTwoLists(db, u"tblposition"_s, cmbposition, u"po_position"_s, u"po_positionid"_s);
    FormHelpers::FillListDistinct(db, u"tblemployee"_s, cmbpc, u"emp_PostalCode"_s);
    for (QComboBox *box : {cmbcity, cmbemptype, cmbprovince, cmbposition, cmbpc})
        box->setCurrentIndex(-1);
    cmbpc->setEditText(QString());
    FormHelpers::AutoCompleteColumn(txtFirstName, db, u"emp_empfirstname"_s, u"tblemployee"_s);
    FormHelpers::AutoCompleteColumn(txtLastName, db, u"emp_emplastname"_s, u"tblemployee"_s);
}

AttendanceReports::EmployeeCriteria EmployeeCriteriaControls::criteria() const
{
    AttendanceReports::EmployeeCriteria c;
    c.byEmployeeId = chkEmpID->isChecked();
    c.employeeIdFrom = txtEmpID1->text().trimmed();
    c.employeeIdTo = txtEmpID2->text().trimmed();
    c.byFirstName = chkFirstName->isChecked();
    c.firstName = txtFirstName->text();
    c.byLastName = chkLastName->isChecked();
    c.lastName = txtLastName->text();
    c.byCity = chkCity->isChecked();
    c.cityId = FormHelpers::SelectedId(cmbcity);
    c.byEmployeeType = chkEmpType->isChecked();
    c.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    c.byPostalCode = chkPostalCode->isChecked();
    c.postalCode = cmbpc->currentText();
    c.byGender = chkGender->isChecked();
    c.gender = chosenText(cmbgender);
    c.byStatus = chkStatus->isChecked();
    c.status = chosenText(cmbstatus);
    c.byProvince = chkProvince->isChecked();
    c.provinceId = FormHelpers::SelectedId(cmbprovince);
    c.byCallCenter = chkCallCenter->isChecked();
    c.callCenterId = FormHelpers::SelectedId(cmbposition);
    return c;
}

QWidget *EmployeeCriteriaControls::control(Focus focus) const
{
    switch (focus) {
    case Focus::EmployeeId:
        return txtEmpID1;
    case Focus::FirstName:
        return txtFirstName;
    case Focus::LastName:
        return txtLastName;
    case Focus::City:
        return cmbcity;
    case Focus::EmployeeType:
        return cmbemptype;
    case Focus::PostalCode:
        return cmbpc;
    case Focus::Gender:
        return cmbgender;
    case Focus::Province:
        return cmbprovince;
    case Focus::CallCenter:
        return cmbposition;
    default:
        return nullptr;
    }
}
