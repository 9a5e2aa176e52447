/*
 * Authenticates a typed name and password: trims both, refuses empty fields, asks LoginAttempts
 * whether the name may try now (which also counts the attempt), then checks the password against
 * each user whose name matches. A match clears the name's count and fills the session; no match
 * logs a failure and returns the denied message. Session rows go through SessionLog, and
 * first-Admin setup checks for users and creates the account through UserAccounts.
 */
#include "users/LoginService.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/SessionLog.h"
#include "users/LoginAttempts.h"
#include "users/Passwords.h"
#include "users/UserAccounts.h"

LoginService::LoginService(Database &db, const Clock &clock, PasswordCheck check)
    : m_db(db)
    , m_clock(clock)
    , m_check(check ? std::move(check) : PasswordCheck(&Passwords::verify))
{
}

LoginService::Result LoginService::authenticate(const QString &typedName, const QString &typedPassword)
{
    Result result;
    // Outer blanks count as little as when the user was created.
    const QString userName = typedName.trimmed();
    const QString password = typedPassword.trimmed();
    if (userName.isEmpty() || password.isEmpty()) {
        result.outcome = Outcome::EmptyFields;
        result.message = fillDetailsMessage();
        return result;
    }
    LoginAttempts attempts(m_db, m_clock);
    // Admitted before any user lookup, so an attempt refused for being early costs no password
    // check and tells nothing about the name.
    const LoginAttempts::Admission admission = attempts.admit(userName);
    if (admission.waitSeconds > 0) {
        result.outcome = Outcome::TooManyAttempts;
        result.message = tooManyAttemptsMessage(admission.waitSeconds);
        return result;
    }
    // Several rows can match one name; they are tried in id order and the first whose hash
    // verifies wins, so with no match the check runs once per candidate.
    const QList<int> candidates = UserAccounts::usersNamed(m_db, userName);
    if (candidates.isEmpty()) {
        // As long as a wrong password takes, so the answer does not tell which names exist.
        m_check(password, Passwords::dummyHash());
    }
    for (const int id : candidates) {
        Query q = m_db.query(QStringLiteral("SELECT us_PW, us_Type FROM tbluser WHERE us_ID = ?"), {id});
        if (q.next() && m_check(password, q.text(0))) {
            attempts.succeeded(admission.nameDigest);
            result.outcome = Outcome::LoggedIn;
            result.session.username = userName;
            result.session.usertype = q.text(1);
            result.session.userID = id;
            return result;
        }
    }
    // The log row names the first matching user, or none when no user matched.
    attempts.failed(candidates.isEmpty() ? std::nullopt : std::optional<int>(candidates.first()));
    result.outcome = Outcome::Denied;
    result.message = deniedMessage();
    return result;
}

void LoginService::openSession(Session &session)
{
    SessionLog::open(m_db, m_clock, session);
}

void LoginService::closeSession(const Session &session) noexcept
{
    SessionLog::close(m_db, m_clock, session);
}

namespace UserSetup {

bool hasUsers(Database &db)
{
    return db.exists(QStringLiteral("SELECT us_ID FROM tbluser"));
}

QString createFirstAdmin(Database &db, const QString &userName, const QString &password,
                         const QString &retyped)
{
    // The same checks and the same hashed row as any new user, in a database without users.
    Transaction tx(db);
    // Checked again inside the transaction, so a user added since any earlier hasUsers call is
    // seen before the insert.
    if (hasUsers(db))
        return QStringLiteral(
            "A user already exists; the first Admin can only be created in an empty database.");
    const UserAccounts::Outcome outcome =
        UserAccounts::createUser(db, {userName, password, retyped, QStringLiteral("Admin")});
    if (!outcome.ok)
        return outcome.message;
    tx.commit();
    return {};
}

} // namespace UserSetup
