#pragma once

#include "reminders/ReminderSearch.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/Screen.h"

class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Searches the user's own reminders.
class frmRemReport : public Screen
{
    Q_OBJECT
public:
    explicit frmRemReport(ScreenHost &host);

    PeriodOptions period;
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

private:
    // The years holding one of the user's reminders, and this year.
    QStringList yearsOffered();
};
