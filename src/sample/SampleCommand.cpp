#include "sample/SampleCommand.h"

#include "common/ExitCode.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <sys/resource.h>

namespace {

// The most memory the process has held, in MB.
double peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

int runSampleCentre(const DatabaseAddress &database, bool createFolder, const SampleOptions &options,
                    QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::open(database, createFolder);
        QElapsedTimer timer;
        timer.start();
        const SampleSummary made = SampleCentre::fill(*db, options);
        output << QCoreApplication::translate(
                      "SampleCommand",
                      "A sample centre was written to %1 in %2 s (peak memory %3 MB): %4 "
                      "employees, %5 shifts, %6 bookings and %7 communications from %8 "
                      "to %9.")
                      .arg(db->location(), QString::number(double(timer.elapsed()) / 1000.0, 'f', 1),
                           QString::number(peakMemoryMb(), 'f', 0), QString::number(made.employees),
                           QString::number(made.shifts), QString::number(made.bookings),
                           QString::number(made.communications), made.from.toString(Qt::ISODate),
                           made.to.toString(Qt::ISODate))
               << '\n'
               << QCoreApplication::translate("SampleCommand",
                                              "The first start on it asks for the first Admin.")
               << '\n';
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return exitStatus(e.message() == SampleCentre::notEmptyText() ? ExitCode::AlreadyInUse
                                                                      : ExitCode::Failed);
    }
}
