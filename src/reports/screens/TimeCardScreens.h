#pragma once

#include "reports/TimeCard.h"
#include "shell/widgets/Screen.h"

#include <QList>

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStyledItemDelegate;

// The time card's criteria: the range of dates and which employees.
class frmTimeCard : public Screen
{
    Q_OBJECT
public:
    explicit frmTimeCard(ScreenHost &host);
    TimeCard::Request request() const;
    void search();

    QRadioButton *Option1_1;
    DatePicker *DTP1;
    DatePicker *DTP2;
    QCheckBox *chkempid;
    QLineEdit *txtempID1;
    QLineEdit *txtempID2;
    QCheckBox *Chkemptype;
    QComboBox *cmbemptype; // each entry's data is its code (the twin cmbemptypecode)
    QCheckBox *Chkposition;
    QComboBox *cmbpo; // each entry's data is its id (the twin cmbpoid)
    QCheckBox *chkteamleader;
    QListWidget *lstteamleader; // each item's data is its id (the twin lstteamleaderID)
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

protected:
    void activated() override;
};

// The time card: one row per employee, one column per day.
class frmTimeCard1 : public Screen
{
    Q_OBJECT
public:
    explicit frmTimeCard1(ScreenHost &host);
    void showResult(const TimeCard::Result &result);
    void exportGrid();

    QLabel *lblTitle;
    Grid *M1;
    QPushButton *cmdExport;
    QPushButton *cmdexit;
    // The columns shown bold: the weekend day columns of the card shown.
    QList<int> boldColumns() const { return m_boldColumns; }

protected:
    void activated() override;

private:
    QList<int> m_boldColumns;
    QStyledItemDelegate *m_bold;
    QDate m_from, m_to; // the range of the search shown, for the export's title
};
