/*
 * Opens the database at the given address, times SampleCentre::fill on it and prints a summary
 * with the seconds taken and the booked date range, then a note about the first Admin; any DbError
 * goes to the error stream and becomes an exit status.
 */
#include "sample/SampleCommand.h"

#include "common/ExitCode.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int runSampleCentre(const DatabaseAddress &database, bool createFolder, const SampleOptions &options,
                    QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::open(database, createFolder);
        QElapsedTimer timer;
        // Started after opening, so only the fill is timed.
        timer.start();
        const SampleSummary made = SampleCentre::fill(*db, options);
        output << QCoreApplication::translate(
                      "SampleCommand",
                      "A sample centre was written to %1 in %2 s: %3 employees, %4 shifts, "
                      "%5 bookings and %6 communications from %7 to %8.")
                      .arg(db->location(), QString::number(double(timer.elapsed()) / 1000.0, 'f', 1),
                           QString::number(made.employees), QString::number(made.shifts),
                           QString::number(made.bookings), QString::number(made.communications),
                           made.from.toString(Qt::ISODate), made.to.toString(Qt::ISODate))
               << '\n'
               << QCoreApplication::translate("SampleCommand",
                                              "The first start on it asks for the first Admin.")
               << '\n';
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        // A used database is told apart from other failures only by its message equalling
        // notEmptyText(), so those texts must stay identical.
        return exitStatus(e.message() == SampleCentre::notEmptyText() ? ExitCode::AlreadyInUse : ExitCode::Failed);
    }
}
