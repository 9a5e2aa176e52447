/*
 * Keeps the user table: creating, changing, resetting, deleting and listing users. Every lookup by
 * name goes through usersNamed, which trims and compares without regard to case in code rather
 * than in SQL. Each change that depends on what is already in the table reads and writes inside
 * one Transaction. Entry checks return an Outcome carrying the message, icon and field to focus
 * for the screen, built by refuse, before any row is written; passwords are stored only as
 * Passwords::hash output.
 */
#include "users/UserAccounts.h"

#include "data/Database.h"
#include "data/NameCheck.h"
#include "users/Passwords.h"
#include <QCoreApplication>

namespace UserAccounts {
namespace {

// Names and passwords are measured after trimming and need at least this many characters, so
// exactly five is accepted.
constexpr int minimumLength = 5;
const QString adminType = QStringLiteral("Admin");
const QString schedulerType = QStringLiteral("Scheduler");

// Fields in order: ok, message, icon, focus; a refusal always has ok false.
Outcome refuse(const QString &message, PromptIcon icon = PromptIcon::None,
               Outcome::Focus focus = Outcome::Focus::None)
{
    return Outcome {false, message, icon, focus};
}

// Users whose type is Admin in any letter case, as Session::isAdmin() reads it (the column
// compares without regard to case).
int adminCount(Database &db)
{
    return Query::toInteger(
        db.scalar(QStringLiteral("SELECT count(*) FROM tbluser WHERE us_Type = ?"), {adminType}));
}

Outcome typeRefused()
{
    return refuse(QCoreApplication::translate("UserAccounts", "User Type must be Admin or Scheduler"),
                  PromptIcon::Information);
}

} // namespace

// Returns the stored spelling of a known type: " aDmIn " becomes "Admin"; anything else gives
// nullopt, which callers turn into typeRefused.
std::optional<QString> canonicalType(const QString &typed)
{
    const QString type = typed.trimmed();
    for (const QString &known : {adminType, schedulerType}) {
        if (NameCheck::sameIgnoringCase(type, known))
            return known;
    }
    return std::nullopt;
}

// Applied to stored types too, so a row holding "admin" still counts as an Admin.
bool isAdminType(const QString &type)
{
    return NameCheck::sameIgnoringCase(type.trimmed(), adminType);
}

QList<int> usersNamed(Database &db, const QString &userName)
{
    // Every letter's case is ignored, not only ASCII's, and outer blanks do not count: the
    // user table is small, so it is read whole and compared here.
    const QString name = userName.trimmed();
    QList<int> ids;
    // A blank name matches nobody and skips the query.
    if (name.isEmpty())
        return ids;
    Query q =
        db.query(QStringLiteral("SELECT us_ID, us_UN FROM tbluser WHERE us_UN IS NOT NULL ORDER BY us_ID"));
    while (q.next()) {
        // Stored names are trimmed as well, so a stored " Ann" matches a typed "ann".
        if (NameCheck::sameIgnoringCase(q.text(1).trimmed(), name))
            ids << q.integer(0);
    }
    return ids;
}

// Checks run in a fixed order and return the first refusal: empty fields, length, retype mismatch,
// type, then the duplicate name inside the transaction. The trimmed name and password are the ones
// stored.
Outcome createUser(Database &db, const NewUser &user)
{
    const QString name = user.userName.trimmed();
    const QString password = user.password.trimmed();
    const QString retyped = user.retyped.trimmed();
    if (name.isEmpty() || password.isEmpty() || retyped.isEmpty() || user.userType.isEmpty())
        return refuse(QCoreApplication::translate("UserAccounts", " Please fill the Details"),
                      PromptIcon::Information);
    // Lengths count after trimming: "  abcd " has 4 characters and is refused.
    if (name.size() < minimumLength || password.size() < minimumLength || retyped.size() < minimumLength)
        return refuse(QCoreApplication::translate("UserAccounts",
                                                  " Please type User name and Password above 5 charecter"),
                      PromptIcon::Information);
    if (retyped != password)
        return refuse(QCoreApplication::translate("UserAccounts", "Re-type Password is not same"),
                      PromptIcon::Information);
    const std::optional<QString> type = canonicalType(user.userType);
    if (!type)
        return typeRefused();

    Transaction tx(db);
    // Names compare without regard to letter case, so "Élodie" and "ÉLODIE" are the same user.
    if (!usersNamed(db, name).isEmpty())
        return refuse(QCoreApplication::translate("UserAccounts", "User name already exist"));
    // Only the hash of the password is stored, under the canonical type spelling.
    db.insert(QStringLiteral("tbluser"),
              {{QStringLiteral("us_UN"), name},
               {QStringLiteral("us_PW"), Passwords::hash(password)},
               {QStringLiteral("us_Type"), *type}});
    tx.commit();
    return Outcome {true, QCoreApplication::translate("UserAccounts", "Record Saved")};
}

Outcome modifyUser(Database &db, const UserChange &change)
{
    // The transaction opens before the lookup, so the row read, the checks against other users and
    // the update all happen inside it.
    Transaction tx(db);
    const QList<int> found = usersNamed(db, change.userName);
    if (found.isEmpty())
        return refuse(QCoreApplication::translate("UserAccounts", "Access Denied"));
    // With several matches, the one with the lowest id is changed.
    const int id = found.first();
    Query row = db.query(QStringLiteral("SELECT us_PW, us_Type FROM tbluser WHERE us_ID = ?"), {id});
    row.next();
    const QString storedHash = row.text(0);
    const bool wasAdmin = isAdminType(row.text(1));

    const QString name = change.userName.trimmed();
    const QString oldPassword = change.oldPassword.trimmed();
    const QString newPassword = change.newPassword.trimmed();
    const QString retyped = change.retyped.trimmed();
    const QString typed = change.userType.trimmed();
    if (name.isEmpty() || oldPassword.isEmpty() || retyped.isEmpty() || typed.isEmpty()
        || newPassword.isEmpty())
        return refuse(QCoreApplication::translate("UserAccounts", "Please fill the Details"));
    // The old password is checked before the lengths of the new entries, so a wrong old password
    // is reported first and focus goes to its box.
    if (!Passwords::verify(oldPassword, storedHash))
        return refuse(QCoreApplication::translate("UserAccounts", "Old Password is Wrong"), PromptIcon::None,
                      Outcome::Focus::OldPassword);
    if (name.size() < minimumLength || newPassword.size() < minimumLength)
        return refuse(QCoreApplication::translate("UserAccounts",
                                                  " Please type user name and password above 5 charecter "),
                      PromptIcon::Information);
    if (retyped != newPassword)
        return refuse(QCoreApplication::translate("UserAccounts", "Re-Type Password is not same"),
                      PromptIcon::None, Outcome::Focus::Retype);
    const std::optional<QString> type = canonicalType(typed);
    if (!type)
        return typeRefused();
    // The new spelling of the name may not be another user's name.
    if (NameCheck::exists(db, QStringLiteral("tbluser"), QStringLiteral("us_UN"), name,
                          QStringLiteral("us_ID"), id))
        return refuse(QCoreApplication::translate("UserAccounts", "User name already exist"));
    // Counted inside the write: another workstation may have demoted or deleted an Admin.
    if (wasAdmin && !isAdminType(*type) && adminCount(db) <= 1)
        return refuse(
            QCoreApplication::translate("UserAccounts", "Can't change the User Type of the last Admin User"),
            PromptIcon::Information);

    // Name, hash and type are all rewritten even when only one changed; the new password is hashed
    // afresh, with a new salt.
    db.update(QStringLiteral("tbluser"),
              {{QStringLiteral("us_UN"), name},
               {QStringLiteral("us_PW"), Passwords::hash(newPassword)},
               {QStringLiteral("us_Type"), *type}},
              QStringLiteral("us_ID = ?"), {id});
    tx.commit();
    return Outcome {true, QCoreApplication::translate("UserAccounts", "Record Updated"), PromptIcon::None,
                    Outcome::Focus::Exit};
}

// Unlike modifyUser, no old password is needed and the type is left alone; the entries are checked
// before the transaction opens, so bad input touches no table.
Outcome resetPassword(Database &db, const QString &userName, const QString &typedPassword,
                      const QString &typedRetyped)
{
    const QString password = typedPassword.trimmed();
    const QString retyped = typedRetyped.trimmed();
    if (password.isEmpty() || retyped.isEmpty())
        return refuse(QCoreApplication::translate("UserAccounts", " Please fill the Details"),
                      PromptIcon::Information);
    if (password.size() < minimumLength)
        return refuse(QCoreApplication::translate("UserAccounts",
                                                  " Please type User name and Password above 5 charecter"),
                      PromptIcon::Information);
    if (retyped != password)
        return refuse(QCoreApplication::translate("UserAccounts", "Re-type Password is not same"),
                      PromptIcon::Information);
    Transaction tx(db);
    // The name is looked up only now, inside the transaction, and the lowest matching id gets the
    // new hash.
    const QList<int> found = usersNamed(db, userName);
    if (found.isEmpty())
        return refuse(
            QCoreApplication::translate("UserAccounts", "There is no user named %1").arg(userName.trimmed()));
    db.update(QStringLiteral("tbluser"), {{QStringLiteral("us_PW"), Passwords::hash(password)}},
              QStringLiteral("us_ID = ?"), {found.first()});
    tx.commit();
    return Outcome {true, QCoreApplication::translate("UserAccounts", "Record Updated")};
}

bool userExists(Database &db, const QString &userName)
{
    return !usersNamed(db, userName).isEmpty();
}

// Empty when no user matches; otherwise the type as stored, without canonicalising its case.
QString userType(Database &db, const QString &userName)
{
    const QList<int> found = usersNamed(db, userName);
    if (found.isEmpty())
        return {};
    return Query::toText(
        db.scalar(QStringLiteral("SELECT us_Type FROM tbluser WHERE us_ID = ?"), {found.first()}));
}

QStringList userNames(Database &db)
{
    // Ordered by id: a plain scan may come back in the name index's order.
    QStringList names;
    Query q = db.query(QStringLiteral("SELECT us_UN FROM tbluser WHERE us_UN IS NOT NULL ORDER BY us_ID"));
    while (q.next())
        names << q.text(0);
    return names;
}

// The first count runs before asking, so with one Admin or none no user can be deleted, Admin or
// not, and the prompt never appears.
Outcome deleteUser(Database &db, Prompter &prompter, const QString &userName)
{
    const Outcome lastAdmin =
        refuse(QCoreApplication::translate("UserAccounts", "Can't Delete as Database have last Admin User"),
               PromptIcon::Information);
    if (adminCount(db) <= 1)
        return lastAdmin;
    // Nobody chosen: nothing to ask about or delete.
    if (userName.isEmpty())
        return Outcome {};
    // A declined prompt returns the same empty Outcome as no choice.
    if (!prompter.confirm(QCoreApplication::translate("UserAccounts", "Are you want to Delete the User")))
        return Outcome {};
    // Counted again with the delete: another workstation may have removed an Admin meanwhile.
    Transaction tx(db);
    if (adminCount(db) <= 1)
        return lastAdmin;
    // A user already removed by another workstation gives an empty Outcome and nothing is deleted.
    const QList<int> found = usersNamed(db, userName);
    if (found.isEmpty())
        return Outcome {};
    db.execute(QStringLiteral("DELETE FROM tbluser WHERE us_ID = ?"), {found.first()});
    tx.commit();
    return Outcome {true, QCoreApplication::translate("UserAccounts", "User Deleted"),
                    PromptIcon::Information};
}

// Builds a four-column listing in id order, with a running serial number in the first column, and
// ends it with one blank row.
Table userReport(Database &db)
{
    Table table;
    table.setHeader({QCoreApplication::translate("UserAccounts", "Sr.No"),
                     QCoreApplication::translate("UserAccounts", "ID"),
                     QCoreApplication::translate("UserAccounts", "User Name"),
                     QCoreApplication::translate("UserAccounts", "User Type")});
    const int widths[] = {700, 700, 2500, 1700};
    for (int c = 0; c < 4; ++c)
        table.setColWidth(c, widths[c]);
    Query q = db.query(QStringLiteral("SELECT us_ID, us_UN, us_Type FROM tbluser ORDER BY us_ID"));
    int n = 0;
    while (q.next()) {
        const int r = table.appendRow();
        table.setText(r, 0, QString::number(++n));
        table.setText(r, 1, q.text(0));
        table.setText(r, 2, q.text(1));
        table.setText(r, 3, q.text(2));
    }
    table.appendRow();
    return table;
}

} // namespace UserAccounts
