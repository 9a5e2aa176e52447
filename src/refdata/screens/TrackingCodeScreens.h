#pragma once

#include "refdata/screens/EntryAddScreen.h"
#include "refdata/screens/TypeAheadScreen.h"

// The tracking code list: search by code, load, change or delete a code.
class frmmodifydelAbcode : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelAbcode(ScreenHost &host);

    QLineEdit *Text1;
    QLineEdit *txtABCode;
    QLineEdit *txtdescription;
    QLabel *Label1;

    // Empties the search box, lists every code and puts the focus in the search box.
    void startOver() { restartSearch(); }

protected:
    Table fetch(const QString &typed) override;
    void showRow(const QStringList &cells) override;
    void clearFields() override;
    void openAddScreen() override;
    void openReport() override;
    void modifyLoaded() override;
    void deleteLoaded() override;
};

// Adds one tracking code, then hands over to the list.
class frmabsentcode : public EntryAddScreen
{
    Q_OBJECT
public:
    explicit frmabsentcode(ScreenHost &host);

    QLineEdit *txtabsentcode;
    QLineEdit *txtabsentdescription;

protected:
    void save() override;
};
