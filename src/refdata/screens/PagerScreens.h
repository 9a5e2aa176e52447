#pragma once

#include "refdata/screens/EntryAddScreen.h"
#include "refdata/screens/TypeAheadScreen.h"

// The pager list: search by identifier, load, change or delete a pager.
class frmmodifydelpager : public TypeAheadScreen
{
    Q_OBJECT
public:
    explicit frmmodifydelpager(ScreenHost &host);

    QLineEdit *txtpager;
    QLineEdit *txtPagerID;
    QLineEdit *txtPagerNr;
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

// Adds pagers; the screen stays open for the next one.
class frmpagermain : public EntryAddScreen
{
    Q_OBJECT
public:
    explicit frmpagermain(ScreenHost &host);

    QLineEdit *txtPagerID;
    QLineEdit *txtPagerNr;

protected:
    void save() override;
};
