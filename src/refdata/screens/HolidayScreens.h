#pragma once

#include "refdata/screens/EntryAddScreen.h"
#include "refdata/screens/TypeAheadScreen.h"

class DatePicker;

// The holiday list: search by name, load, change or delete a holiday.
class frmmodifydelofholiday : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelofholiday(ScreenHost &host);

    QLineEdit *txtdescription1;
    DatePicker *dtpholidate;
    QLineEdit *txtdescription;
    QLabel *Label3;

protected:
    Table fetch(const QString &typed) override;
    void showRow(const QStringList &cells) override;
    void clearFields() override;
    void openAddScreen() override;
    void openReport() override;
    void modifyLoaded() override;
    void deleteLoaded() override;
};

// Adds holidays, one after the other.
class frmholiday : public EntryAddScreen
{
    Q_OBJECT
public:
    explicit frmholiday(ScreenHost &host);

    DatePicker *dtpholidate;
    QLineEdit *txtdescription;

protected:
    void save() override;
};
