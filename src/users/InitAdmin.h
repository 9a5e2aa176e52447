#pragma once

#include <QString>

class QTextStream;

// --init-admin: creates the first Admin account of an empty database without a window. The
// password is read from the first two lines of input (a script writes it twice) and must be
// the same on both; returns the process exit code: 0 created, 1 database error, 2 refused,
// 3 the database already has users.
int runInitAdmin(const QString &databasePath, const QString &adminName, QTextStream &input,
                 QTextStream &output, QTextStream &errors);
