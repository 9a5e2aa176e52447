/*
 * Builds and runs the Personal Information group shared by the person entry screens. create makes
 * the controls, lays them out in the group's form, and ties the city and province lists to their
 * code tables. fillLists then loads those two lists from the database. clear, show and read move
 * values between the controls and a PersonDetails. widget maps a PersonField to the control that
 * shows it.
 */
#include "employees/screens/PersonalFields.h"

#include "employees/screens/EntryWidgets.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

PersonalFields PersonalFields::create(QWidget *screen, ScreenHost &host, const char *addressName)
{
    PersonalFields f;
    // The controls are created as children of the screen, but addRow reparents each one to the
    // group box that owns the form.
    f.group = new QGroupBox(QCoreApplication::translate("PersonalFields", "Personal Information"), screen);
    f.form = new QFormLayout(f.group);
    f.txtfn = EntryWidgets::lineEdit(screen, "txtfn");
    f.txtln = EntryWidgets::lineEdit(screen, "txtln");
    // The caller supplies the address box's object name, so each screen can keep its own name for
    // it while the other names stay fixed.
    f.address = EntryWidgets::lineEdit(screen, addressName);
    f.cmbcity = EntryWidgets::codeList(screen, "cmbcity");
    f.cmbProvince = EntryWidgets::codeList(screen, "cmbProvince");
    f.MaskEdBox3 = EntryWidgets::masked(screen, "MaskEdBox3", MaskedEdit::Kind::PostalCode);
    f.MaskEdBox1 = EntryWidgets::masked(screen, "MaskEdBox1", MaskedEdit::Kind::Phone);
    f.MaskEdBox2 = EntryWidgets::masked(screen, "MaskEdBox2", MaskedEdit::Kind::Phone);
    // The birth date picker is created with allowEmpty false, which is why clear sets it to a date
    // instead of emptying it.
    f.DTPDOB = EntryWidgets::datePicker(screen, "DTPDOB", false);
    f.cmbGender = EntryWidgets::codeList(screen, "cmbGender");
    f.form->addRow(QCoreApplication::translate("PersonalFields", "First Name*"), f.txtfn);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Last Name*"), f.txtln);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Address"), f.address);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "City*"), f.cmbcity);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Province*"), f.cmbProvince);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Postal Code"), f.MaskEdBox3);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Home Phone"), f.MaskEdBox1);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Cell Phone"), f.MaskEdBox2);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Birth Date*"), f.DTPDOB);
    f.form->addRow(QCoreApplication::translate("PersonalFields", "Gender*"), f.cmbGender);

    // Gender is a fixed two-item list rather than a code table, and it starts with nothing chosen.
    f.cmbGender->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    f.cmbGender->setCurrentIndex(-1);
    // Ties the city list to the frmcitymain screen and to tblcity's name and id columns; the
    // province list below gets the same with its own screen and table.
    FormHelpers::AttachCodeListKeys(f.cmbcity, host, QStringLiteral("frmcitymain"), QStringLiteral("tblcity"),
                                    QStringLiteral("ci_city"), QStringLiteral("ci_cityid"));
    FormHelpers::AttachCodeListKeys(f.cmbProvince, host, QStringLiteral("frmprovincemain"),
                                    QStringLiteral("tblProvince"), QStringLiteral("pr_province"),
                                    QStringLiteral("pr_provinceid"));
    return f;
}

void PersonalFields::fillLists(Database &db) const
{
    // Each list shows the name column and carries the id column, which chosenId reads and chooseId
    // sets.
    FormHelpers::FillTwoLists(db, QStringLiteral("tblcity"), cmbcity, QStringLiteral("ci_city"),
                              QStringLiteral("ci_cityid"));
    FormHelpers::FillTwoLists(db, QStringLiteral("tblProvince"), cmbProvince, QStringLiteral("pr_province"),
                              QStringLiteral("pr_provinceid"));
}

void PersonalFields::clear(const QDate &today) const
{
    for (QLineEdit *box : {txtfn, txtln, address})
        box->clear();
    for (MaskedEdit *box : {MaskEdBox1, MaskEdBox2, MaskEdBox3})
        box->clear();
    // Index -1 leaves each list with nothing chosen, so read() then gives no city or province id
    // and an empty gender.
    for (QComboBox *combo : {cmbcity, cmbProvince, cmbGender})
        combo->setCurrentIndex(-1);
    DTPDOB->setValue(today);
}

void PersonalFields::show(const PersonDetails &p) const
{
    txtfn->setText(p.firstName);
    txtln->setText(p.lastName);
    address->setText(p.address);
    // An empty city or province id clears that list's choice instead of keeping the one from an
    // earlier record.
    EntryWidgets::chooseId(cmbcity, p.cityId);
    EntryWidgets::chooseId(cmbProvince, p.provinceId);
    MaskEdBox3->setMaskedText(p.postalCode);
    MaskEdBox1->setMaskedText(p.telHome);
    MaskEdBox2->setMaskedText(p.telCell);
    // An invalid date counts as missing, so the picker keeps what it already showed: today after
    // clear, or the date of the record shown before.
    if (p.birthDate.isValid())
        DTPDOB->setValue(p.birthDate);
    // findText returns -1 for a gender that is not in the list, an empty one included, so nothing
    // is chosen then.
    cmbGender->setCurrentIndex(cmbGender->findText(p.gender));
}

void PersonalFields::read(PersonDetails &p) const
{
    p.firstName = txtfn->text();
    p.lastName = txtln->text();
    p.address = address->text();
    p.cityId = EntryWidgets::chosenId(cmbcity);
    p.provinceId = EntryWidgets::chosenId(cmbProvince);
    p.postalCode = MaskEdBox3->maskedText();
    p.telHome = MaskEdBox1->maskedText();
    p.telCell = MaskEdBox2->maskedText();
    // Always a date, because the picker does not allow empty. A record whose birth date was
    // missing reads back whatever date the picker kept.
    p.birthDate = DTPDOB->value();
    p.gender = cmbGender->currentText();
}

QWidget *PersonalFields::widget(PersonField field) const
{
    switch (field) {
    case PersonField::FirstName:
        return txtfn;
    case PersonField::LastName:
        return txtln;
    case PersonField::City:
        return cmbcity;
    case PersonField::Province:
        return cmbProvince;
    case PersonField::Gender:
        return cmbGender;
    }
    // Any field the switch does not name gives nullptr, so the caller gets no control to focus.
    return nullptr;
}
