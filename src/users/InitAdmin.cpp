/*
 * Creates the first Admin of a database opened by path, returning literal exit codes: 3 when users
 * already exist, 2 when createFirstAdmin refuses the two input lines, 1 on a DbError and 0 on
 * success. Its messages are plain text, not passed through translation.
 */
#include "users/InitAdmin.h"

#include "data/Database.h"
#include "users/LoginService.h"

#include <QTextStream>

int runInitAdmin(const QString &databasePath, const QString &adminName, QTextStream &input,
                 QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::openSqlite(databasePath);
        if (UserSetup::hasUsers(*db)) {
            errors << "The database " << db->location()
                   << " already has users; --init-admin only works on a database without users.\n";
            return 3;
        }
        const QString password = input.readLine();
        const QString retyped = input.readLine();
        const QString refusal = UserSetup::createFirstAdmin(*db, adminName, password, retyped);
        if (!refusal.isEmpty()) {
            errors << refusal.trimmed() << '\n';
            return 2;
        }
        output << "Admin user " << adminName.trimmed() << " created in " << db->location() << '\n';
        return 0;
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return 1;
    }
}
