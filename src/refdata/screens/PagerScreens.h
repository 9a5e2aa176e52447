#pragma once

#include "refdata/screens/TypeAheadScreen.h"

class QPushButton;

// The pager list: search by identifier, load, change or delete a pager.
class frmmodifydelpager : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelpager(MDIRotaweave &main);

    QLineEdit *txtpager;
    QLineEdit *txtPagerID;
    QLineEdit *txtPagerNr;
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

// Adds pagers; the screen stays open for the next one.
class frmpagermain : public Screen
{
    Q_OBJECT
public:
    explicit frmpagermain(MDIRotaweave &main);

    QLineEdit *txtPagerID;
    QLineEdit *txtPagerNr;
    QPushButton *cmdsave;
    QPushButton *cmdExit;

private:
    void save();
};
