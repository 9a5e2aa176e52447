/*
 * Entry screen that collects a new user's name, password, retyped password and type, and hands
 * them to UserAccounts::createUser on Save or on Enter in the type box. The screen itself checks
 * nothing. It shows the outcome's message and, on success, clears the name and both passwords and
 * puts the focus back on the name for the next user. The type box keeps its value.
 */
#include "users/screens/frmNewUser.h"

#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"
#include "users/UserAccounts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNewUser::frmNewUser(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("New User"));
    txtusername = new QLineEdit(this);
    txtusername->setObjectName(QStringLiteral("txtusername"));
    txtpassword = new QLineEdit(this);
    txtpassword->setObjectName(QStringLiteral("txtpassword"));
    txtpassword->setEchoMode(QLineEdit::Password);
    txtretypepw = new QLineEdit(this);
    txtretypepw->setObjectName(QStringLiteral("txtretypepw"));
    txtretypepw->setEchoMode(QLineEdit::Password);
    cmbusertype = new QComboBox(this);
    cmbusertype->setObjectName(QStringLiteral("cmbusertype"));
    cmbusertype->setEditable(true);
    cmbusertype->addItems({QStringLiteral("Admin"), QStringLiteral("Scheduler")});
    // No type is preselected, so one must be chosen or typed. The box is editable, so any typed
    // text reaches createUser as it stands.
    cmbusertype->setCurrentIndex(-1);
    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *form = new QFormLayout;
    form->addRow(tr("User Name"), txtusername);
    form->addRow(tr("Password"), txtpassword);
    form->addRow(tr("Re-Type Pw"), txtretypepw);
    form->addRow(tr("User Type"), cmbusertype);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Enter in the type box saves instead of moving on to the next field.
    FormHelpers::OnEnter(cmbusertype, [this] { save(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmNewUser::save);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmNewUser::save()
{
    guarded([&] {
        const UserAccounts::Outcome out = UserAccounts::createUser(
            db(),
            {txtusername->text(), txtpassword->text(), txtretypepw->text(), cmbusertype->currentText()});
        prompter().message(out.message, out.icon);
        // On a refusal every field keeps its text, so the user can correct it and save again.
        if (out.ok) {
            txtusername->clear();
            txtpassword->clear();
            txtretypepw->clear();
            txtusername->setFocus();
        }
    });
}
