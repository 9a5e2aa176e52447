#pragma once

#include "reminders/ReminderSearch.h"
#include "shell/widgets/Screen.h"

#include <array>

class DatePicker;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Searches the user's own reminders.
class frmRemReport : public Screen
{
    Q_OBJECT
public:
    explicit frmRemReport(MDIRotaweave &main);

    std::array<QRadioButton *, 5> Option1 {};
    DatePicker *DTPicker1;
    DatePicker *DTPicker2;
    DatePicker *DTPicker3;
    QComboBox *Combo1; // month
    QComboBox *Combo6; // year of the month
    QComboBox *Combo2; // year
    QCheckBox *chkMemo;
    QLineEdit *txtRemMemo;
    QCheckBox *chkStatus;
    QComboBox *cmbstatus;
    QCheckBox *chkTime;
    MaskedEdit *time1;
    MaskedEdit *time2;
    QPushButton *cmdSearch;
    QPushButton *cmdExit;

    ReminderSearch::Request request() const;
    void search();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
