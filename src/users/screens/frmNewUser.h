/*
 * Declares the new-user screen; its widgets are public members, and its save is private.
 */
#pragma once

#include "shell/widgets/Screen.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Creates a user who may log in.
class frmNewUser : public Screen
{
    Q_OBJECT
public:
    explicit frmNewUser(ScreenHost &host);

    QLineEdit *txtusername;
    QLineEdit *txtpassword;
    QLineEdit *txtretypepw;
    QComboBox *cmbusertype;
    QPushButton *cmdSave;
    QPushButton *cmdexit;

private:
    void save();
};
