#pragma once

#include "shell/widgets/Screen.h"
#include "users/screens/MissingUserNotice.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Changes a password; an Admin may also change another user's type. A Scheduler only ever
// reaches his own account.
class frmUserModify : public Screen
{
    Q_OBJECT
public:
    explicit frmUserModify(ScreenHost &host);

    QComboBox *cmbusername;
    QLineEdit *txtoldpassword;
    QLineEdit *txtnewpassword;
    QLineEdit *txtretypepw;
    QComboBox *cmbusertype;
    QPushButton *cmdModify;
    QPushButton *cmdexit;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTypeOfUser();
    void modify();

    MissingUserNotice m_missingUser;
};
