/*
 * Builds a screen that lists every user name, shows the chosen user's name and type in two
 * read-only boxes, and deletes that user on request. Choosing a row in the list fills the boxes,
 * and Delete hands the name in txtusername to UserAccounts::deleteUser. A successful delete
 * reloads the list and clears the boxes. The Admin check runs both when the screen is activated
 * and again at each delete.
 */
#include "users/screens/frmuserdelete.h"

#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"
#include "users/UserAccounts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmuserdelete::frmuserdelete(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Delete User"));
    lstUser = new QListWidget(this);
    lstUser->setObjectName(QStringLiteral("lstUser"));
    txtusername = new QLineEdit(this);
    txtusername->setObjectName(QStringLiteral("txtusername"));
    // Read-only because deleteUser takes the name from this box, so only a list choice can set it.
    txtusername->setReadOnly(true);
    cmbusertype = new QLineEdit(this);
    cmbusertype->setObjectName(QStringLiteral("cmbusertype"));
    cmbusertype->setReadOnly(true);
    cmdDelete = new QPushButton(tr("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    auto *form = new QFormLayout;
    form->addRow(tr("User Name"), txtusername);
    form->addRow(tr("User Type"), cmbusertype);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdexit);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lstUser);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch();
    right->addLayout(buttons);
    layout->addLayout(right);

    // Filled before currentRowChanged is connected, so the first load does not run showChosenUser;
    // later reloads do, and the null-item check covers the cleared list.
    fillUsers();
    connect(lstUser, &QListWidget::currentRowChanged, this, &frmuserdelete::showChosenUser);
    // Enter in the list only moves focus to Delete, so deleting still needs a second press.
    FormHelpers::OnEnter(lstUser, [this] { cmdDelete->setFocus(); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmuserdelete::deleteUser);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmuserdelete::fillUsers()
{
    lstUser->clear();
    // Cleared so a deleted user's name and type do not stay shown; until a new row is chosen,
    // Delete would pass an empty name.
    txtusername->clear();
    cmbusertype->clear();
    guarded([&] { lstUser->addItems(UserAccounts::userNames(db())); });
}

void frmuserdelete::activated()
{
    if (!session().isAdmin()) {
        prompter().message(tr("Access Denied"));
        // Closed once the activation has finished, not in the middle of it.
        QTimer::singleShot(0, this, &Screen::closeScreen);
        return;
    }
    // Reached only for an Admin, and given the logged-in user's name.
    guarded([&] { m_missingUser.check(db(), prompter(), session().username); });
}

void frmuserdelete::showChosenUser()
{
    const QListWidgetItem *item = lstUser->currentItem();
    // No current row, as after a reload, leaves the boxes as they are.
    if (!item)
        return;
    const QString name = item->text();
    guarded([&] {
        cmbusertype->setText(UserAccounts::userType(db(), name));
        txtusername->setText(name);
    });
}

void frmuserdelete::deleteUser()
{
    // Checked again at the moment of deleting, not only on activation.
    if (!session().isAdmin()) {
        prompter().message(tr("Access Denied"));
        return;
    }
    const QString name = txtusername->text();
    guarded([&] {
        const UserAccounts::Outcome out = UserAccounts::deleteUser(db(), prompter(), name);
        // An empty message shows nothing; on failure the list is not reloaded and the boxes keep
        // the name.
        if (!out.message.isEmpty())
            prompter().message(out.message, out.icon);
        if (out.ok)
            fillUsers();
    });
}
