#pragma once

#include "shell/widgets/Screen.h"

class QPlainTextEdit;
class QPushButton;

// What a check run of the communication log found, line by line; "&Save" runs the save.
class frmCallInfo : public Screen
{
    Q_OBJECT
public:
    explicit frmCallInfo(ScreenHost &host);
    // Adds the collected lines after the text already there.
    void appendCollected(const QString &text);

    QPlainTextEdit *txtInfo;
    QPushButton *cmdSave;
    QPushButton *cmdExit;
};
