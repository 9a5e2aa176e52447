#pragma once

#include "data/DatabaseAddress.h"

#include <QString>

class QTextStream;

// --init-admin: creates the first Admin account of an empty database without a window (the
// database's folder is made only when createFolder: the program's default place). The
// password is read from the first two lines of input (a script writes it twice) and must be
// the same on both; returns the process exit code: 0 created, 1 database error, 2 refused,
// 3 the database already has users.
int runInitAdmin(const DatabaseAddress &database, bool createFolder, const QString &adminName,
                 QTextStream &input, QTextStream &output, QTextStream &errors);

// --reset-password: sets a new password for the user NAME (the way back when the only Admin
// forgot his), for an operator with access to the database. The password is read twice from
// standard input and checked as a new user's; returns 0 done, 1 database error, 2 refused.
int runResetPassword(const DatabaseAddress &database, bool createFolder, const QString &userName,
                     QTextStream &input, QTextStream &output, QTextStream &errors);
