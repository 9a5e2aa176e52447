/*
 * Modify-user screen. The name and type lists are filled from the distinct values in the user
 * table, and a non-Admin session gets both boxes fixed to its own account. Leaving the name box
 * looks up that user's stored type. Modify passes all five fields to UserAccounts::modifyUser,
 * shows the message, moves the focus where the outcome says and clears the passwords on success.
 * Each activation checks that the logged-in user still exists.
 */
#include "users/screens/frmUserModify.h"

#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"
#include "users/UserAccounts.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit *passwordBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    return box;
}
} // namespace

frmUserModify::frmUserModify(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Modify User"));
    cmbusername = new QComboBox(this);
    cmbusername->setObjectName(QStringLiteral("cmbusername"));
    cmbusername->setEditable(true);
    txtoldpassword = passwordBox("txtoldpassword", this);
    txtnewpassword = passwordBox("txtnewpassword", this);
    txtretypepw = passwordBox("txtretypepw", this);
    cmbusertype = new QComboBox(this);
    cmbusertype->setObjectName(QStringLiteral("cmbusertype"));
    cmbusertype->setEditable(true);
    cmdModify = new QPushButton(tr("&Modify"), this);
    cmdModify->setObjectName(QStringLiteral("cmdModify"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *form = new QFormLayout;
    form->addRow(tr("User Name"), cmbusername);
    form->addRow(tr("Old Password"), txtoldpassword);
    form->addRow(tr("New Password"), txtnewpassword);
    form->addRow(tr("Re-Type PW"), txtretypepw);
    form->addRow(tr("User Type"), cmbusertype);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdModify);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tbluser"), cmbusername, QStringLiteral("us_UN"));
        FormHelpers::FillListDistinct(db(), QStringLiteral("tbluser"), cmbusertype,
                                      QStringLiteral("us_type"));
    });
    // The lists are filled first and the selection is then cleared, so both boxes start empty
    // instead of showing the first entry; the non-Admin branch then writes the session's own
    // values in.
    cmbusername->setCurrentIndex(-1);
    cmbusertype->setCurrentIndex(-1);
    if (!session().isAdmin()) {
        // Everyone but an Admin changes only his own password.
        cmbusername->setCurrentText(session().username);
        cmbusertype->setCurrentText(session().usertype);
        // A disabled name box also makes showTypeOfUser return at once, so the fixed type is never
        // replaced.
        cmbusername->setEnabled(false);
        cmbusertype->setEnabled(false);
    }
    // The filter is installed on the combo and on its line edit, since the focus-out may come from
    // either.
    cmbusername->installEventFilter(this);
    if (cmbusername->lineEdit())
        cmbusername->lineEdit()->installEventFilter(this);

    connect(cmdModify, &QPushButton::clicked, this, &frmUserModify::modify);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

bool frmUserModify::eventFilter(QObject *watched, QEvent *event)
{
    // Every event still goes on to Screen's filter after the lookup, so nothing is swallowed here.
    if (event->type() == QEvent::FocusOut && (watched == cmbusername || watched == cmbusername->lineEdit()))
        showTypeOfUser();
    return Screen::eventFilter(watched, event);
}

void frmUserModify::activated()
{
    guarded([&] { m_missingUser.check(db(), prompter(), session().username); });
}

void frmUserModify::showTypeOfUser()
{
    if (!cmbusername->isEnabled())
        return;
    guarded([&] {
        const QString type = UserAccounts::userType(db(), cmbusername->currentText());
        // An unknown name gives an empty type, and the type box then keeps what it showed.
        if (!type.isEmpty())
            cmbusertype->setCurrentText(type);
    });
}

void frmUserModify::modify()
{
    guarded([&] {
        const UserAccounts::Outcome out = UserAccounts::modifyUser(
            db(),
            {cmbusername->currentText(), txtoldpassword->text(), txtnewpassword->text(), txtretypepw->text(),
             cmbusertype->currentText()});
        prompter().message(out.message, out.icon);
        // The focus moves even on a refusal, to the field the outcome names; None leaves it where
        // it was.
        switch (out.focus) {
        case UserAccounts::Outcome::Focus::OldPassword:
            txtoldpassword->setFocus();
            break;
        case UserAccounts::Outcome::Focus::Retype:
            txtretypepw->setFocus();
            break;
        case UserAccounts::Outcome::Focus::Exit:
            cmdexit->setFocus();
            break;
        case UserAccounts::Outcome::Focus::None:
            break;
        }
        // The name and type stay, so the same user can be changed again.
        if (out.ok) {
            txtoldpassword->clear();
            txtnewpassword->clear();
            txtretypepw->clear();
        }
    });
}
