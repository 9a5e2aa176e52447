#pragma once

#include "refdata/screens/EntryAddScreen.h"
#include "refdata/screens/TypeAheadScreen.h"

class ColourButton;
class SimpleCombo;

// The communication output list: search by output, load, change or delete an output.
class frmcommtype : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmcommtype(ScreenHost &host);

    QLineEdit *txtcommtype1;
    QLineEdit *txtcommtype;
    SimpleCombo *cmbcategory;
    ColourButton *cmdcolor;
    QLabel *Label3;

protected:
    Table fetch(const QString &typed) override;
    void showRow(const QStringList &cells) override;
    // Empty fields and a white colour.
    void clearFields() override;
    void openAddScreen() override;
    void openReport() override;
    void modifyLoaded() override;
    void deleteLoaded() override;
};

// Adds outputs; the colour chosen stays for the next one.
class frmcommtypenew : public EntryAddScreen
{
    Q_OBJECT
public:
    explicit frmcommtypenew(ScreenHost &host);

    ColourButton *cmdcolor;
    QLineEdit *txtcommtype;
    SimpleCombo *cmbcategory;

protected:
    void save() override;
};
