#include "users/UserAccounts.h"

#include "data/Database.h"
#include "shell/Passwords.h"

namespace UserAccounts {
namespace {

constexpr int minimumLength = 5;

Outcome refuse(const QString &message, PromptIcon icon = PromptIcon::None,
               Outcome::Focus focus = Outcome::Focus::None)
{
    return Outcome {false, message, icon, focus};
}

} // namespace

Outcome createUser(Database &db, const NewUser &user)
{
    const QString name = user.userName.trimmed();
    const QString password = user.password.trimmed();
    const QString retyped = user.retyped.trimmed();
    if (name.isEmpty() || password.isEmpty() || retyped.isEmpty() || user.userType.isEmpty())
        return refuse(QStringLiteral(" Please fill the Details"), PromptIcon::Information);
    if (name.size() < minimumLength || password.size() < minimumLength || retyped.size() < minimumLength)
        return refuse(QStringLiteral(" Please type User name and Password above 5 charecter"),
                      PromptIcon::Information);
    if (retyped != password)
        return refuse(QStringLiteral("Re-type Password is not same"), PromptIcon::Information);

    Transaction tx(db);
    // Names compare without regard to letter case, so "Admin1" and "ADMIN1" are the same user.
    if (db.exists(QStringLiteral("SELECT us_ID FROM tbluser WHERE us_UN = ?"), {name}))
        return refuse(QStringLiteral("User name already exist"));
    db.insert(QStringLiteral("tbluser"),
              {{QStringLiteral("us_UN"), name},
               {QStringLiteral("us_PW"), Passwords::hash(password)},
               {QStringLiteral("us_Type"), user.userType}});
    tx.commit();
    return Outcome {true, QStringLiteral("Record Saved")};
}

Outcome modifyUser(Database &db, const UserChange &change)
{
    Transaction tx(db);
    Query row = db.query(QStringLiteral("SELECT us_ID, us_PW FROM tbluser WHERE us_UN = ? ORDER BY us_ID"),
                         {change.userName});
    if (!row.next())
        return refuse(QStringLiteral("Access Denied"));
    const int id = row.integer(0);
    const QString storedHash = row.text(1);

    const QString name = change.userName.trimmed();
    const QString oldPassword = change.oldPassword.trimmed();
    const QString newPassword = change.newPassword.trimmed();
    const QString retyped = change.retyped.trimmed();
    const QString type = change.userType.trimmed();
    if (name.isEmpty() || oldPassword.isEmpty() || retyped.isEmpty() || type.isEmpty()
        || newPassword.isEmpty())
        return refuse(QStringLiteral("Please fill the Details"));
    if (!Passwords::verify(oldPassword, storedHash))
        return refuse(QStringLiteral("Old Password is Wrong"), PromptIcon::None, Outcome::Focus::OldPassword);
    if (name.size() < minimumLength || newPassword.size() < minimumLength)
        return refuse(QStringLiteral(" Please type user name and password above 5 charecter "),
                      PromptIcon::Information);
    if (retyped != newPassword)
        return refuse(QStringLiteral("Re-Type Password is not same"), PromptIcon::None,
                      Outcome::Focus::Retype);

    db.update(QStringLiteral("tbluser"),
              {{QStringLiteral("us_UN"), name},
               {QStringLiteral("us_PW"), Passwords::hash(newPassword)},
               {QStringLiteral("us_Type"), type}},
              QStringLiteral("us_ID = ?"), {id});
    tx.commit();
    return Outcome {true, QStringLiteral("Record Updated"), PromptIcon::None, Outcome::Focus::Exit};
}

bool userExists(Database &db, const QString &userName)
{
    return db.exists(QStringLiteral("SELECT us_ID FROM tbluser WHERE us_UN = ?"), {userName});
}

QString userType(Database &db, const QString &userName)
{
    return Query::toText(
        db.scalar(QStringLiteral("SELECT us_Type FROM tbluser WHERE us_UN = ? ORDER BY us_ID"), {userName}));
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

namespace {
int adminCount(Database &db)
{
    return Query::toInteger(db.scalar(QStringLiteral("SELECT count(us_UN) FROM tbluser WHERE us_Type = ?"),
                                      {QStringLiteral("Admin")}));
}
} // namespace

Outcome deleteUser(Database &db, Prompter &prompter, const QString &userName)
{
    const Outcome lastAdmin =
        refuse(QStringLiteral("Can't Delete as Database have last Admin User"), PromptIcon::Information);
    if (adminCount(db) <= 1)
        return lastAdmin;
    // Nobody chosen: nothing to ask about or delete.
    if (userName.isEmpty())
        return Outcome {};
    if (!prompter.confirm(QStringLiteral("Are you want to Delete the User")))
        return Outcome {};
    // Counted again with the delete: another workstation may have removed an Admin meanwhile.
    Transaction tx(db);
    if (adminCount(db) <= 1)
        return lastAdmin;
    db.execute(QStringLiteral("DELETE FROM tbluser WHERE us_UN = ?"), {userName});
    tx.commit();
    return Outcome {true, QStringLiteral("User Deleted"), PromptIcon::Information};
}

Table userReport(Database &db)
{
    Table table;
    table.setHeader({QStringLiteral("Sr.No"), QStringLiteral("ID"), QStringLiteral("User Name"),
                     QStringLiteral("User Type")});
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
