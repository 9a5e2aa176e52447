#pragma once

#include "refdata/ReferenceReports.h"
#include "shell/widgets/Screen.h"

#include <functional>

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The result screen of a reference report: the two-column grid and its export.
class ReferenceResultScreen : public Screen
{
    Q_OBJECT
public:
    ReferenceResultScreen(ScreenHost &host, const QString &caption, const QString &heading,
                          const QString &exportButton);

    void showTable(const Table &table);

    QLabel *Label1;
    Grid *MSHflexreport1;
    QPushButton *exportButton; // Command1 on the holiday report, cmdexport on the others
    QPushButton *cmdexit;
};

class frmrepgridofholiday : public ReferenceResultScreen
{
    Q_OBJECT
public:
    explicit frmrepgridofholiday(ScreenHost &host);
};

class frmrepgridofpager : public ReferenceResultScreen
{
    Q_OBJECT
public:
    explicit frmrepgridofpager(ScreenHost &host);
};

class frmreportgridofcommtype : public ReferenceResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofcommtype(ScreenHost &host);
};

class frmreportgridofAbCode : public ReferenceResultScreen
{
    Q_OBJECT
public:
    explicit frmreportgridofAbCode(ScreenHost &host);
};

// Holiday report criteria: a date range and a description, each ticked or not.
class frmreportofholiday : public Screen
{
    Q_OBJECT
public:
    explicit frmreportofholiday(ScreenHost &host);

    QCheckBox *chkdate;
    DatePicker *DTPhd1;
    DatePicker *DTPhd2;
    QCheckBox *chkdescription;
    QComboBox *cmbholidescp;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    void search();
};

// The criteria screens that narrow by two listed values, each ticked or not.
class PairReportScreen : public Screen
{
    Q_OBJECT
public:
    struct Setup
    {
        QString caption;
        QString firstCheck, firstCheckName, firstBox;
        QString secondCheck, secondCheckName, secondBox;
        bool dropDownLists = false; // pick-only lists instead of boxes starting with one blank
    };
    PairReportScreen(ScreenHost &host, const Setup &setup);

    QCheckBox *firstCheck;
    QComboBox *firstBox;
    QCheckBox *secondCheck;
    QComboBox *secondBox;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

protected:
    ReferenceReports::PairCriteria criteria() const;
    virtual void search() = 0;
};

class frmreportofpager : public PairReportScreen
{
    Q_OBJECT
public:
    explicit frmreportofpager(ScreenHost &host);

protected:
    void search() override;
};

class frmreportofcommtype : public PairReportScreen
{
    Q_OBJECT
public:
    explicit frmreportofcommtype(ScreenHost &host);

protected:
    void search() override;
};

class frmreportAbCode : public PairReportScreen
{
    Q_OBJECT
public:
    explicit frmreportAbCode(ScreenHost &host);

protected:
    void search() override;
};
