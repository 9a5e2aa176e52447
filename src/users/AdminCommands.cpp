/*
 * Runs the two command-line account actions against a database opened by address, making its
 * folder only when createFolder is set. Each action opens the database, reads the password and its
 * retype as the first two lines of input, passes them to the shared account checks, and writes
 * either a confirmation to output or the refusal to errors. Exit codes come from exitStatus, and a
 * DbError thrown anywhere inside becomes the Failed code with its message.
 */
#include "users/AdminCommands.h"

#include "common/ExitCode.h"
#include "data/Database.h"
#include "users/LoginService.h"
#include "users/UserAccounts.h"

#include <QCoreApplication>
#include <QTextStream>

// The users check comes before any input is read, so a database that already has users is refused
// without consuming the password lines.
int runInitAdmin(const DatabaseAddress &database, bool createFolder, const QString &adminName,
                 QTextStream &input, QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::open(database, createFolder);
        // Any notes that opening the database produced go to output before the outcome is known.
        for (const QString &note : db->upgradeNotes())
            output << note << '\n';
        if (UserSetup::hasUsers(*db)) {
            errors << QCoreApplication::translate("AdminCommands",
                                                  "The database %1 already has users; --init-admin only "
                                                  "works on a database without users.")
                          .arg(db->location())
                   << '\n';
            return exitStatus(ExitCode::AlreadyInUse);
        }
        // At the end of input readLine gives an empty string, so missing lines reach
        // createFirstAdmin as empty entries and are refused there as unfilled fields.
        const QString password = input.readLine();
        const QString retyped = input.readLine();
        const QString refusal = UserSetup::createFirstAdmin(*db, adminName, password, retyped);
        if (!refusal.isEmpty()) {
            // Some refusal messages from the account checks begin with a blank, hence the trim.
            errors << refusal.trimmed() << '\n';
            return exitStatus(ExitCode::Refused);
        }
        output << QCoreApplication::translate("AdminCommands", "Admin user %1 created in %2")
                      .arg(adminName.trimmed(), db->location())
               << '\n';
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return exitStatus(ExitCode::Failed);
    }
}

// No users check here: the user whose name matches, ignoring case and outer blanks, gets a new
// hash, and the old password is never asked for.
int runResetPassword(const DatabaseAddress &database, bool createFolder, const QString &userName,
                     QTextStream &input, QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::open(database, createFolder);
        const QString password = input.readLine();
        const QString retyped = input.readLine();
        const UserAccounts::Outcome outcome = UserAccounts::resetPassword(*db, userName, password, retyped);
        if (!outcome.ok) {
            errors << outcome.message.trimmed() << '\n';
            return exitStatus(ExitCode::Refused);
        }
        output << QCoreApplication::translate("AdminCommands", "The password of %1 was changed in %2")
                      .arg(userName.trimmed(), db->location())
               << '\n';
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return exitStatus(ExitCode::Failed);
    }
}
