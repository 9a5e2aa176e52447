#pragma once

#include "data/DatabaseAddress.h"

#include <QDate>
#include <QString>

class QTextStream;

// --fill-proposal: proposes how to fill the open slots of from … to without a window and
// without writing to the database, for scripts and nightly planning. The proposal and the
// unfilled slots with their reasons go to outPath as CSV (standard output when empty); the
// headline goes to standard output with a file, else to the errors. Returns the exit code:
// 0 proposed, 1 the database or the file failed, 64 a period that cannot be proposed for.
int runFillProposal(const DatabaseAddress &database, const QDate &from, const QDate &to, const QString &outPath,
                    QTextStream &output, QTextStream &errors);
