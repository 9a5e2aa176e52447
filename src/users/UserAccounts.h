#pragma once

#include "common/Platform.h"
#include "common/Table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The user table: creating, changing, deleting and listing the accounts that may log in.
// Names and passwords are kept trimmed; passwords only as hashes.
namespace UserAccounts {

// What a refused or finished action tells the user, and where the focus should go.
struct Outcome
{
    enum class Focus { None, OldPassword, Retype, Exit };
    bool ok = false;
    QString message;
    PromptIcon icon = PromptIcon::None;
    Focus focus = Focus::None;
};

// "Admin" or "Scheduler" for a type typed in any letter case; nullopt for anything else.
std::optional<QString> canonicalType(const QString &typed);
// Whether a stored type is Admin; the same test counts Admins and grants Admin access.
bool isAdminType(const QString &type);

// The ids of the users with this name (outer blanks and every letter's case ignored), oldest
// first.
QList<int> usersNamed(Database &db, const QString &userName);

struct NewUser
{
    QString userName;
    QString password;
    QString retyped;
    QString userType;
};
Outcome createUser(Database &db, const NewUser &user);

struct UserChange
{
    QString userName; // finds the row, letter case ignored
    QString oldPassword;
    QString newPassword;
    QString retyped;
    QString userType;
};
// Changes the password (and name spelling and type) of the user found by name. The row keeps
// its id, so its login history stays with it. The type must be Admin or Scheduler, the name
// may not become another user's, and the last Admin keeps the Admin type.
Outcome modifyUser(Database &db, const UserChange &change);

// Sets a new password without the old one (the operator's way back when it is forgotten); the
// new password is checked as a new user's.
Outcome resetPassword(Database &db, const QString &userName, const QString &password, const QString &retyped);

bool userExists(Database &db, const QString &userName);
// The stored type of the named user; empty when there is none.
QString userType(Database &db, const QString &userName);

// Every user name in the order the accounts were created.
QStringList userNames(Database &db);

// Deleting is refused while the table holds fewer than two Admins, whichever user is chosen,
// so the last Admin can never go. confirm asks the user; nothing is deleted on No, nor when no
// name is given.
Outcome deleteUser(Database &db, Prompter &prompter, const QString &userName);

// Every user by id: "Sr.No", "ID", "User Name", "User Type". Passwords are never read.
Table userReport(Database &db);

} // namespace UserAccounts
