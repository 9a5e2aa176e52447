#pragma once

#include "common/Session.h"

#include <QString>

class Clock;
class Database;

// Checks a user name and password against the user table, numbers the user's session and
// records its start and end in the user log.
class LoginService
{
public:
    LoginService(Database &db, const Clock &clock)
        : m_db(db)
        , m_clock(clock)
    {
    }

    enum class Outcome { LoggedIn, EmptyFields, Denied };
    struct Result
    {
        Outcome outcome = Outcome::Denied;
        QString message; // what the login screen shows; empty on success
        Session session; // username, usertype and userID on success
    };

    // The user name matches without regard to case, the password exactly; outer blanks of both
    // are ignored, as they are when a user is created.
    Result authenticate(const QString &userName, const QString &password) const;
    // Adds the session row (the user's highest session number + 1, read and written in one
    // transaction) and stores the number in session.sessionid.
    void openSession(Session &session);
    // Writes the time out of the session. Never fails: closing the program must not.
    void closeSession(const Session &session) noexcept;

    static QString fillDetailsMessage() { return QStringLiteral("Please fill the details"); }
    static QString deniedMessage() { return QStringLiteral("Access Denied"); }

private:
    Database &m_db;
    const Clock &m_clock;
};

// Creating the first Admin account when the user table is empty.
namespace UserSetup {

bool hasUsers(Database &db);
// Checks the entries as the new-user screen does and adds an "Admin" user; returns the
// message to show when refused, or an empty string when the user was added.
QString createFirstAdmin(Database &db, const QString &userName, const QString &password,
                         const QString &retyped);

} // namespace UserSetup
