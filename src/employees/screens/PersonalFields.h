#pragma once

#include "employees/Person.h"

class Database;
class DatePicker;
class MaskedEdit;
class ScreenHost;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

// The "Personal Information" group both person entry screens (employee, team leader) carry:
// name, address, city and province (with the Ctrl+N / F5 keys), postal code, phones, birth
// date and gender, and the reading and writing of those fields.
struct PersonalFields
{
    QGroupBox *group;
    QFormLayout *form; // the group's rows; a screen may add its own below
    QLineEdit *txtfn;
    QLineEdit *txtln;
    QLineEdit *address;
    QComboBox *cmbcity;
    QComboBox *cmbProvince;
    MaskedEdit *MaskEdBox3; // postal code
    MaskedEdit *MaskEdBox1; // home phone
    MaskedEdit *MaskEdBox2; // cell phone
    DatePicker *DTPDOB;
    QComboBox *cmbGender;

    // Creates the controls as children of `screen` (the address box named `addressName`).
    static PersonalFields create(QWidget *screen, ScreenHost &host, const char *addressName);

    // Fills the city and province name/id lists.
    void fillLists(Database &db) const;
    // Empties the fields; the birth date shows today.
    void clear(const QDate &today) const;
    // Shows the stored fields; a missing birth date keeps the picker as it is.
    void show(const PersonDetails &person) const;
    // Copies the fields into the record (its id stays as it is).
    void read(PersonDetails &person) const;
    QWidget *widget(PersonField field) const;
};
