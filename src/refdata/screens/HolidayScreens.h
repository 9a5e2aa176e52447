#pragma once

#include "refdata/screens/TypeAheadScreen.h"

class DatePicker;
class QPushButton;

// The holiday list: search by name, load, change or delete a holiday.
class frmmodifydelofholiday : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelofholiday(MDIRotaweave &main);

    QLineEdit *txtdescription1;
    DatePicker *dtpholidate;
    QLineEdit *txtdescription;
    QLabel *Label3;
    QPushButton *cmdnew;
    QPushButton *cmdmodify;
    QPushButton *cmddelete;
    QPushButton *cmdReport;
    QPushButton *cmdexit;

protected:
    Table fetch(const QString &typed) override;
    void showRow(const QStringList &cells) override;
    int numberColumn() const override { return 2; }

private:
    void modify();
    void remove();
};

// Adds holidays, one after the other.
class frmholiday : public Screen
{
    Q_OBJECT
public:
    explicit frmholiday(MDIRotaweave &main);

    DatePicker *dtpholidate;
    QLineEdit *txtdescription;
    QPushButton *cmdsave;
    QPushButton *cmdExit;

private:
    void save();
};
