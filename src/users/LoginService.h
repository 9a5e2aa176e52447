#pragma once

#include "common/Session.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class Clock;
class Database;

// Checks a user name and password against the user table, numbers the user's session and
// records its start and end in the user log.
class LoginService
{
public:
    // The slow password check (Passwords::verify); a test passes its own to count the calls.
    using PasswordCheck = std::function<bool(const QString &password, const QString &storedHash)>;

    LoginService(Database &db, const Clock &clock, PasswordCheck check = {});

    enum class Outcome { LoggedIn, EmptyFields, Denied, TooManyAttempts };
    struct Result
    {
        Outcome outcome = Outcome::Denied;
        QString message; // what the login screen shows; empty on success
        Session session; // username, usertype and userID on success
    };

    // The user name matches without regard to case, the password exactly; outer blanks of both
    // are ignored, as they are when a user is created. A name that matches no user costs the
    // same password check as a wrong password. After three failures for a name, further
    // attempts wait (LoginAttempts); one made too early is refused without any check.
    Result authenticate(const QString &userName, const QString &password);
    // Adds the session row (the user's highest session number + 1, read and written in one
    // transaction) and stores the number in session.sessionid.
    void openSession(Session &session);
    // Writes the time out of the session. Never fails: closing the program must not.
    void closeSession(const Session &session) noexcept;

    static QString fillDetailsMessage()
    {
        return QCoreApplication::translate("LoginService", "Please fill the details");
    }
    static QString deniedMessage() { return QCoreApplication::translate("LoginService", "Access Denied"); }
    static QString tooManyAttemptsMessage(int seconds)
    {
        return QCoreApplication::translate("LoginService", "Too many failed attempts; try again in %1 s.")
            .arg(seconds);
    }

private:
    Database &m_db;
    const Clock &m_clock;
    PasswordCheck m_check;
};

// Creating the first Admin account when the user table is empty.
namespace UserSetup {

bool hasUsers(Database &db);
// Checks the entries as the new-user screen does and adds an "Admin" user; returns the
// message to show when refused, or an empty string when the user was added.
QString createFirstAdmin(Database &db, const QString &userName, const QString &password,
                         const QString &retyped);

} // namespace UserSetup
