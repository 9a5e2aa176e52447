/*
 * Shows one due reminder, its date, time and read-only memo, and offers three ways out. Close
 * passes the reminder id and its working-copy row id to Reminders::close, Snooze passes them with
 * a wake-up time to Reminders::snooze, and Exit only closes the screen without touching the
 * database. Both database actions run inside guarded, and the screen closes only when guarded
 * returns true, so a failed write leaves the pop-up open to try again.
 */
#include "reminders/screens/frmRemshow.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmRemshow::frmRemshow(ScreenHost &host, const Reminders::Due &due)
    : Screen(host, Kind::Entry)
    , m_due(due)
{
    setWindowTitle(tr("Reminder"));
    lblDate = new QLabel(DateText::shortDate(due.date), this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTime = new QLabel(DateText::hhmm(due.time), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    txtReminder = new QPlainTextEdit(due.memo, this);
    txtReminder->setObjectName(QStringLiteral("txtReminder"));
    txtReminder->setReadOnly(true);
    txtReminder->setMaximumHeight(90);
    // The snooze field starts at 5, so Snooze works at once without typing.
    txtSnoozeTime = new QLineEdit(QStringLiteral("5"), this);
    txtSnoozeTime->setObjectName(QStringLiteral("txtSnoozeTime"));
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdSnooze = new QPushButton(tr("&Snooze"), this);
    cmdSnooze->setObjectName(QStringLiteral("cmdSnooze"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    FormHelpers::DigitsOnlyKey(txtSnoozeTime, cmdSnooze);
    // The two hidden labels keep the working-copy row id and the reminder id on the form as text;
    // the handlers below read both ids from m_due, not from these labels.
    Label1 = new QLabel(QString::number(due.tempId), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    Label3 = new QLabel(QString::number(due.reminderId), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();

    auto *when = new QHBoxLayout;
    when->addWidget(lblDate);
    when->addSpacing(16);
    when->addWidget(lblTime);
    when->addStretch();
    auto *form = new QFormLayout;
    form->addRow(tr("Snooze Time"), txtSnoozeTime);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdSnooze);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(when);
    layout->addWidget(txtReminder);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, &frmRemshow::closeReminder);
    connect(cmdSnooze, &QPushButton::clicked, this, &frmRemshow::snooze);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmRemshow::closeReminder()
{
    // Runs the close inside guarded; the screen stays open unless guarded returns true.
    if (guarded([&] { Reminders::close(db(), m_due.reminderId, m_due.tempId); }))
        closeScreen();
}

void frmRemshow::snooze()
{
    // An empty field is refused with a prompt and the screen stays open; nothing is written.
    if (txtSnoozeTime->text().isEmpty()) {
        prompter().information(tr("Please Fill the Snooze Time"));
        return;
    }
    // The wake-up time is the clock's current time moved on by the minutes read from the field, so
    // the default 5 wakes the reminder five minutes from now.
    const QDateTime until =
        Reminders::snoozedUntil(clock().now(), Reminders::snoozeMinutes(txtSnoozeTime->text()));
    if (guarded([&] { Reminders::snooze(db(), m_due.reminderId, m_due.tempId, until); }))
        closeScreen();
}
