#pragma once

#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <QDate>
#include <QTime>

class DatePicker;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// A new reminder, or a change to one chosen on the reminder list (modify mode).
class frmRemNew : public Screen
{
    Q_OBJECT
public:
    explicit frmRemNew(ScreenHost &host);

    DatePicker *DTPDate;
    QTimeEdit *DTPTime;
    QLineEdit *txtRemMemo;
    Grid *ReminderGrid;
    QPushButton *cmdSave;
    QPushButton *cmdAddNew;
    QPushButton *cmdExit;
    QLabel *Label4; // the reminder being modified

    // Switches to modify mode on the reminder.
    void editReminder(int id, const QDate &date, const QTime &time, const QString &memo);

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool modifyMode() const;
    void reload();
    void addNew();
    void save();

    ShownRows m_shown; // the reminders listed
};
