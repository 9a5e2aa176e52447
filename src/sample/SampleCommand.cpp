#include "sample/SampleCommand.h"

#include "common/ExitCode.h"
#include "data/Database.h"

#include <QElapsedTimer>
#include <QTextStream>

int runSampleCentre(const DatabaseAddress &database, bool createFolder, const SampleOptions &options,
                    QTextStream &output, QTextStream &errors)
{
    try {
        auto db = Database::open(database, createFolder);
        QElapsedTimer timer;
        timer.start();
        const SampleSummary made = SampleCentre::fill(*db, options);
        output << "A sample centre was written to " << db->location() << " in "
               << QString::number(double(timer.elapsed()) / 1000.0, 'f', 1) << " s: " << made.employees
               << " employees, " << made.shifts << " shifts, " << made.bookings << " bookings and "
               << made.communications << " communications from " << made.from.toString(Qt::ISODate) << " to "
               << made.to.toString(Qt::ISODate) << ".\n"
               << "The first start on it asks for the first Admin.\n";
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return exitStatus(e.message() == SampleCentre::notEmptyText() ? ExitCode::AlreadyInUse : ExitCode::Failed);
    }
}
