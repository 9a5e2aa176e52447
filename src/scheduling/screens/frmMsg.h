#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The question for an employee already booked on another shift that date: Change, Overtime
// or Exit. msg2 is 2 for Change, 1 for Overtime, 3 for Exit and 0 when closed without a button.
class frmMsg : public QDialog
{
    Q_OBJECT
public:
    explicit frmMsg(QWidget *parent = nullptr);
    void setText(const QString &text);

    int msg2 = 0;
    QLabel *Label1;
    QPushButton *cmd1;
    QPushButton *cmd2;
    QPushButton *cmdexit;
};
