#pragma once

#include "refdata/screens/RefdataWidgets.h"
#include "shell/widgets/Screen.h"

class QPushButton;

// The add screen of a type-ahead list: its fields above a Save and an Exit button.
class EntryAddScreen : public Screen
{
    Q_OBJECT
public:
    EntryAddScreen(ScreenHost &host, Screen::Kind kind, const QString &caption);

    QPushButton *cmdsave = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    // Called by the screen's constructor once its fields exist: adds the buttons and lays the
    // screen out.
    void finishScreen(const RefdataWidgets::FieldRows &fields);
    virtual void save() = 0;
};
