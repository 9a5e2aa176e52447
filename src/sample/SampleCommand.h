#pragma once

#include "data/DatabaseAddress.h"
#include "sample/SampleCentre.h"

#include <QString>

class QTextStream;

// --sample-centre: fills a new database with a sample centre without a window (the database's
// folder is made only when createFolder: the program's default place) and tells what it
// wrote. Returns the process exit code: 0 made, 1 database error, 3 the database already holds
// employees, shifts or bookings (nothing is written then).
int runSampleCentre(const DatabaseAddress &database, bool createFolder, const SampleOptions &options,
                    QTextStream &output, QTextStream &errors);
