#pragma once

#include "scheduling/Availability.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class Grid;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// Whom to call for a shift: the employees free for it in a period, ranked by shift score,
// seniority or both. The ranking belongs to this window alone.
class frmempavail : public Screen
{
    Q_OBJECT
public:
    explicit frmempavail(ScreenHost &host);

    Availability::Request request() const;
    void search();
    // Another screen's shift and dates; to only when given. Runs the search.
    void searchShift(const QString &shift, QDate date, QDate to = {});
    void setPeriod(QDate from, QDate to);
    // The employee of the grid's current row; 0 off the data rows or on a row without a name.
    int currentEmployee() const;

    // The shortcuts, for the keys and the buttons.
    void toCommunicationLog(); // Ctrl+C
    void toRoster(); // Ctrl+R
    void toCommReport(); // Ctrl+O
    void toTraining(); // Ctrl+T
    void toPendingShifts(); // Ctrl+F

    QComboBox *cmbshiftid;
    DatePicker *DTP1;
    DatePicker *DTP2;
    DatePicker *dtpsftfrom;
    DatePicker *dtpsftto;
    QCheckBox *chkTrained;
    QComboBox *cmbtrained;
    QCheckBox *Chkemptype;
    QComboBox *cmbemptype; // entry data: the type code, 0 for "PT & Others"
    QCheckBox *Chkposition;
    QComboBox *cmbpo; // entry data: the call centre id
    QCheckBox *chkteamleader;
    QComboBox *cmbteamleader; // entry data: the team leader id
    QCheckBox *chkBetDates;
    QCheckBox *chkDay;
    QCheckBox *chkShiftTiming;
    QRadioButton *optshift;
    QRadioButton *Optsnr;
    QRadioButton *optboth;
    Grid *Flex1;
    QPushButton *cmdsearch;
    QPushButton *cmdexport;
    QPushButton *cmdexit;
    QList<QPushButton *> shortcutButtons; // Comm Log, Roster, Comm Report, Training, Pending, Working

private:
    void load();
    QVariantMap panelArgument() const;
    QList<int> m_employeeIds;
};
