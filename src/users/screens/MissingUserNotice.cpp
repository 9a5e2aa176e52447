/*
 * Says "Access Denied" once for each absence of the user; finding the user again resets the told
 * flag.
 */
#include "users/screens/MissingUserNotice.h"

#include "common/Platform.h"
#include "users/UserAccounts.h"

void MissingUserNotice::check(Database &db, Prompter &prompter, const QString &userName)
{
    if (UserAccounts::userExists(db, userName)) {
        m_told = false;
    } else if (!m_told) {
        m_told = true;
        prompter.message(QCoreApplication::translate("MissingUserNotice", "Access Denied"));
    }
}
