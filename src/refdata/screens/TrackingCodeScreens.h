#pragma once

#include "refdata/screens/TypeAheadScreen.h"

class QPushButton;

// The tracking code list: search by code, load, change or delete a code.
class frmmodifydelAbcode : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelAbcode(MDIRotaweave &main);

    QLineEdit *Text1;
    QLineEdit *txtABCode;
    QLineEdit *txtdescription;
    QLabel *Label1;
    QPushButton *cmdnew;
    QPushButton *cmdmodify;
    QPushButton *cmddelete;
    QPushButton *cmdReport;
    QPushButton *cmdexit;

    // Empties the search box, lists every code and puts the focus in the search box.
    void startOver() { restartSearch(); }

protected:
    Table fetch(const QString &typed) override;
    void showRow(const QStringList &cells) override;
    int numberColumn() const override { return 2; }

private:
    void modify();
    void remove();
};

// Adds one tracking code, then hands over to the list.
class frmabsentcode : public Screen
{
    Q_OBJECT
public:
    explicit frmabsentcode(MDIRotaweave &main);

    QLineEdit *txtabsentcode;
    QLineEdit *txtabsentdescription;
    QPushButton *cmdsave;
    QPushButton *cmdExit;

private:
    void save();
};
