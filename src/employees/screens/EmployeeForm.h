#pragma once

#include "employees/Employee.h"
#include "employees/screens/PersonalFields.h"
#include "shell/widgets/Screen.h"

#include <array>

class DatePicker;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The fields both employee entry screens share, laid out in their groups, with the
// availability check-box rules, the code-list keys and the reading and writing of a record.
class EmployeeForm : public Screen
{
    Q_OBJECT
public:
    enum class Variant { NewEmployee, ModifyEmployee };

    EmployeeForm(ScreenHost &host, Variant variant);

    // Personal information
    QLineEdit *txtfn;
    QLineEdit *txtln;
    QLineEdit *txtadd;
    QComboBox *cmbcity;
    QComboBox *cmbProvince;
    MaskedEdit *MaskEdBox3; // postal code
    MaskedEdit *MaskEdBox1; // home phone
    MaskedEdit *MaskEdBox2; // cell phone
    DatePicker *DTPDOB;
    QComboBox *cmbGender;
    // Job details
    QComboBox *cmbEmpType;
    QComboBox *cmbempleader;
    QComboBox *cmbempposition;
    DatePicker *DtpHire;
    DatePicker *DtpTermination;
    DatePicker *dtpftdate;
    QLineEdit *txtCons;
    QLineEdit *txtMaxHours;
    QLineEdit *txtopeninghrs;
    QLineEdit *txtopeningsht;
    QLineEdit *txtempno;
    QLineEdit *txtsickcode;
    QLineEdit *txtdeptcode;
    QCheckBox *chkActive;
    QCheckBox *chkProbation;
    QCheckBox *chkAttendance;
    // Availability
    QCheckBox *chkavaildt;
    DatePicker *dtpdt1;
    DatePicker *dtpdt2;
    QCheckBox *chkfullavail;
    QCheckBox *chkmorn;
    QCheckBox *chknoon;
    QCheckBox *chknight;
    QCheckBox *chkworking;
    std::array<QCheckBox *, 7> chkDay {}; // Sunday first
    QLineEdit *txtrest;
    QPlainTextEdit *txtmemo;
    // Buttons
    QPushButton *cmdsave;
    QPushButton *cmdAddNew;
    QPushButton *cmdexit;

    // The record the fields describe (id 0: not yet stored).
    Employee record() const;
    // Shows a stored record; a missing birth date keeps the picker as it is.
    void showRecord(const Employee &employee);

protected:
    // The layout the screen adds its own rows to, above the field groups.
    QVBoxLayout *topLayout() const { return m_top; }
    QVBoxLayout *bottomLayout() const { return m_bottom; }
    // The defaults of a screen just opened: lists filled, boxes ticked, dates of today.
    void applyDefaults();
    // Fills the five code lists (and keeps what is chosen where it still exists).
    void fillCodeLists();
    // Shows a refused save and puts the focus on the field.
    void refuse(const FieldRefusal &refusal);
    int m_employeeId = 0;

private:
    void build();
    void onFullAvailableClicked(bool ticked);
    void onDayPartClicked();
    void onDateWindowClicked(bool ticked);
    QWidget *fieldWidget(EmployeeField field) const;

    Variant m_variant;
    PersonalFields m_personal {};
    QVBoxLayout *m_top;
    QVBoxLayout *m_bottom;
};
