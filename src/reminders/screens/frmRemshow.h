#pragma once

#include "reminders/Reminders.h"
#include "shell/widgets/Screen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The pop-up of one due reminder: close it for good, snooze it or just put it away.
class frmRemshow : public Screen
{
    Q_OBJECT
public:
    frmRemshow(ScreenHost &host, const Reminders::Due &due);

    QLabel *lblDate;
    QLabel *lblTime;
    QPlainTextEdit *txtReminder;
    QLineEdit *txtSnoozeTime;
    QPushButton *cmdClose;
    QPushButton *cmdSnooze;
    QPushButton *cmdExit;
    QLabel *Label1; // its row in the working copy
    QLabel *Label3; // the reminder

    int reminderId() const { return m_due.reminderId; }

private:
    void closeReminder();
    void snooze();

    Reminders::Due m_due;
};
