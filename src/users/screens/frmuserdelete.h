/*
 * Declares the Admin-only screen that lists users, shows the chosen one's name and type read-only,
 * and deletes it, keeping a MissingUserNotice that is checked on activation.
 */
#pragma once

#include "shell/widgets/Screen.h"
#include "users/screens/MissingUserNotice.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// Deletes a user; the last Admin always stays.
class frmuserdelete : public Screen
{
    Q_OBJECT
public:
    explicit frmuserdelete(ScreenHost &host);

    QListWidget *lstUser;
    QLineEdit *txtusername;
    QLineEdit *cmbusertype;
    QPushButton *cmdDelete;
    QPushButton *cmdexit;

protected:
    void activated() override;

private:
    void fillUsers();
    void showChosenUser();
    void deleteUser();

    MissingUserNotice m_missingUser;
};
