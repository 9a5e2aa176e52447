#include "kits/ReportEmployeeCriteriaControls.h"

#include "data/FormData.h"
#include "shell/widgets/FormHelpers.h"
#include "kits/ShiftScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

ReportEmployeeCriteriaControls::ReportEmployeeCriteriaControls(QWidget *screen, const Captions &captions)
{
    chkempid = checkBox(screen, "chkempid", u"&Employee ID"_s);
    txtempID1 = named(new QLineEdit(screen), "txtempID1");
    txtempID2 = named(new QLineEdit(screen), "txtempID2");
    chkfirstname = checkBox(screen, "chkfirstname", u"&First Name"_s);
    txtfirstname = named(new QLineEdit(screen), "txtfirstname");
    chklastname = checkBox(screen, "chklastname", u"&Last Name"_s);
    txtlastname = named(new QLineEdit(screen), "txtlastname");
    chkcity = checkBox(screen, "chkcity", captions.city);
    cmbcity = combo(screen, "cmbcity", false);
    Chkemptype = checkBox(screen, "Chkemptype", u"Employee &Type"_s);
    cmbemptype = combo(screen, "cmbemptype", false);
    Chkpc = checkBox(screen, "Chkpc", u"&Postal Code"_s);
    cmbpc = combo(screen, "cmbpc", true);
    Chkgender = checkBox(screen, "Chkgender", u"&Gender"_s);
    cmbgender = combo(screen, "cmbgender", false);
    cmbgender->addItems({u"Female"_s, u"Male"_s});
    cmbgender->setCurrentIndex(-1);
    chkshiftid = checkBox(screen, "chkshiftid", u"S&hiftID"_s);
    cmbshiftid = combo(screen, "cmbshiftid", false);
    Chkpr = checkBox(screen, "Chkpr", u"Pro&vince"_s);
    cmbpr = combo(screen, "cmbpr", false);
    Chkposition = checkBox(screen, "Chkposition", captions.callCenter);
    cmbpo = combo(screen, "cmbpo", false);
    QObject::connect(txtempID1, &QLineEdit::editingFinished, txtempID2,
                     [this] { txtempID2->setText(txtempID1->text()); });
}

void ReportEmployeeCriteriaControls::load(Database &db)
{
    FormHelpers::FillTwoLists(db, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
    FormHelpers::FillTwoLists(db, u"tblEmpType"_s, cmbemptype, u"typ_EmpType"_s, u"typ_EmpTypeCode"_s);
    FormHelpers::FillTwoLists(db, u"tblProvince"_s, cmbpr, u"pr_province"_s, u"pr_provinceid"_s);
    FormHelpers::FillTwoLists(db, u"tblPosition"_s, cmbpo, u"po_Position"_s, u"po_PositionID"_s);
    FormHelpers::FillListColumn(db, u"tblShift"_s, cmbshiftid, u"sft_ShiftID"_s);
    for (QComboBox *box : {cmbcity, cmbemptype, cmbpr, cmbpo, cmbshiftid})
        box->setCurrentIndex(-1);
    FormHelpers::AutoCompleteColumn(txtfirstname, db, u"emp_empfirstname"_s, u"tblEmployee"_s);
    FormHelpers::AutoCompleteColumn(txtlastname, db, u"emp_emplastname"_s, u"tblEmployee"_s);
}

void ReportEmployeeCriteriaControls::addTo(QGridLayout &grid, int firstRow) const
{
    QWidget *screen = chkempid->parentWidget();
    int row = firstRow;
    grid.addWidget(chkempid, row, 0);
    grid.addWidget(txtempID1, row, 1);
    auto *to = new QLabel(u"To"_s, screen);
    grid.addWidget(to, row, 2);
    grid.addWidget(txtempID2, row++, 3);
    const std::pair<QCheckBox *, QWidget *> rows[] = {{chkfirstname, txtfirstname},
                                                      {chklastname, txtlastname},
                                                      {chkcity, cmbcity},
                                                      {Chkemptype, cmbemptype},
                                                      {Chkpc, cmbpc},
                                                      {Chkgender, cmbgender},
                                                      {chkshiftid, cmbshiftid},
                                                      {Chkpr, cmbpr},
                                                      {Chkposition, cmbpo}};
    for (const auto &[check, input] : rows) {
        grid.addWidget(check, row, 0);
        grid.addWidget(input, row++, 1, 1, 3);
    }
}

EmployeeCriteria ReportEmployeeCriteriaControls::read() const
{
    EmployeeCriteria c;
    c.byEmployeeId = chkempid->isChecked();
    c.employeeIdFrom = txtempID1->text();
    c.employeeIdTo = txtempID2->text();
    c.byFirstName = chkfirstname->isChecked();
    c.firstName = txtfirstname->text();
    c.byLastName = chklastname->isChecked();
    c.lastName = txtlastname->text();
    c.byCity = chkcity->isChecked();
    c.cityId = FormHelpers::SelectedId(cmbcity);
    c.byEmployeeType = Chkemptype->isChecked();
    c.employeeTypeCode = FormHelpers::SelectedId(cmbemptype);
    c.byPostalCode = Chkpc->isChecked();
    c.postalCode = cmbpc->currentText();
    c.byGender = Chkgender->isChecked();
    c.gender = ReportScreens::chosenText(cmbgender);
    c.byShift = chkshiftid->isChecked();
    c.shift = ReportScreens::chosenText(cmbshiftid);
    c.byProvince = Chkpr->isChecked();
    c.provinceId = FormHelpers::SelectedId(cmbpr);
    c.byCallCenter = Chkposition->isChecked();
    c.callCenterId = FormHelpers::SelectedId(cmbpo);
    return c;
}

void ReportEmployeeCriteriaControls::focus(EmployeeCriteria::Field field) const
{
    using F = EmployeeCriteria::Field;
    QWidget *target = nullptr;
    switch (field) {
    case F::EmployeeId:
        target = txtempID1->text().trimmed().isEmpty() ? txtempID1 : txtempID2;
        break;
    case F::FirstName:
        target = txtfirstname;
        break;
    case F::LastName:
        target = txtlastname;
        break;
    case F::City:
        target = cmbcity;
        break;
    case F::EmployeeType:
        target = cmbemptype;
        break;
    case F::PostalCode:
        target = cmbpc;
        break;
    case F::Gender:
        target = cmbgender;
        break;
    case F::Shift:
        target = cmbshiftid;
        break;
    case F::Province:
        target = cmbpr;
        break;
    case F::CallCenter:
        target = cmbpo;
        break;
    case F::None:
        break;
    }
    if (target)
        target->setFocus();
}

namespace ReportScreens {

QStringList monthNames()
{
    return {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
            u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
}

QStringList years(int first, int last)
{
    QStringList list;
    for (int year = first; year <= last; ++year)
        list << QString::number(year);
    return list;
}

QString chosenText(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

QList<int> selectedIds(const QListWidget *list)
{
    QList<int> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            ids << list->item(i)->data(Qt::UserRole).toInt();
    }
    return ids;
}

void fillIdList(Database &db, QListWidget *list, const QString &table, const QString &nameColumn,
                const QString &idColumn)
{
    list->clear();
    const FormData::NamedIds named = FormData::namesAndIds(db, table, nameColumn, idColumn);
    for (int i = 0; i < named.names.size(); ++i) {
        auto *item = new QListWidgetItem(named.names[i], list);
        item->setData(Qt::UserRole, named.ids[i]);
    }
}

} // namespace ReportScreens
