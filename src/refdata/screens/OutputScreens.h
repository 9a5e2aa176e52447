#pragma once

#include "refdata/screens/TypeAheadScreen.h"

class ColourButton;
class QPushButton;
class SimpleCombo;

// The communication output list: search by output, load, change or delete an output.
class frmcommtype : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmcommtype(MDIRotaweave &main);

    QLineEdit *txtcommtype1;
    QLineEdit *txtcommtype;
    SimpleCombo *cmbcategory;
    ColourButton *cmdcolor;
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

// Adds outputs; the colour chosen stays for the next one.
class frmcommtypenew : public Screen
{
    Q_OBJECT
public:
    explicit frmcommtypenew(MDIRotaweave &main);

    ColourButton *cmdcolor;
    QLineEdit *txtcommtype;
    SimpleCombo *cmbcategory;
    QPushButton *cmdsave;
    QPushButton *cmdExit;

private:
    void save();
};
