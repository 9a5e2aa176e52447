/*
 * Runs the command-line fill proposal. It checks the period and, for a file database, that the
 * file exists; then it reads the problem, proposes, and renders the proposal as CSV. csvField,
 * csvLine and proposalCsv build the CSV text. runFillProposal decides where the CSV and the
 * headline go, and maps each failure to an exit status; a DbError thrown anywhere from opening the
 * database to proposing ends with the failed status.
 */
#include "fill/FillCommand.h"

#include "common/ExitCode.h"
#include "data/Database.h"
#include "fill/FillProblem.h"
#include "fill/FillReport.h"
#include "fill/FillSolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a double quote or a line break; the text 5"
    // wide becomes "5"" wide", and a plain name stays as it is.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << csvField(f);
    // Every line, the last included, ends in a single LF.
    return out.join(u',') + u'\n';
}

QString proposalCsv(const Fill::Problem &p, const Fill::Proposal &proposal)
{
    // The header has ten columns, and each row below fills all ten, empty where it has nothing.
    QString text = csvLine({QStringLiteral("kind"), QStringLiteral("date"), QStringLiteral("shift"),
                            QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("employee_id"),
                            QStringLiteral("employee"), QStringLiteral("alternate_1"), QStringLiteral("alternate_2"),
                            QStringLiteral("why")});
    // Any negative index gives an empty field, so a missing alternate leaves its column blank.
    const auto name = [&](int c) { return c >= 0 ? p.candidates[c].name : QString(); };
    for (int s = 0; s < p.openSlots.size(); ++s) {
        const Fill::Slot &slot = p.openSlots[s];
        const Fill::ShiftInfo &shift = p.shifts[slot.shift];
        // chosen is indexed by the slot's position in p.openSlots; a negative value marks the slot
        // unfilled.
        const int c = proposal.chosen[std::size_t(s)];
        // The date is written in ISO form (yyyy-MM-dd) and both times as 24-hour HH:mm, so the
        // file reads the same in any locale.
        const QStringList common = {slot.date.toString(Qt::ISODate), shift.code,
                                    shift.facts.start.toString(QStringLiteral("HH:mm")),
                                    shift.end.toString(QStringLiteral("HH:mm"))};
        if (c >= 0) {
            const std::array<int, 2> alt = Fill::alternates(p, proposal, s);
            text += csvLine(QStringList {QStringLiteral("proposed")} + common
                            + QStringList {QString::number(p.candidates[c].id), name(c), name(alt[0]), name(alt[1]),
                                           Fill::why(p, proposal, s)});
        } else {
            // An unfilled row leaves the employee id, the name and both alternates empty and puts
            // the reason in the why column.
            text += csvLine(QStringList {QStringLiteral("unfilled")} + common
                            + QStringList {QString(), QString(), QString(), QString(),
                                           Fill::reasonText(p, proposal, s)});
        }
    }
    return text;
}

} // namespace

int runFillProposal(const DatabaseAddress &database, const QDate &from, const QDate &to, const QString &outPath,
                    QTextStream &output, QTextStream &errors)
{
    // Checked before any database is opened, so a bad period gets the usage status without
    // touching the database.
    if (const std::optional<QString> refused = Fill::periodRefusal(from, to)) {
        errors << *refused << '\n';
        return exitStatus(ExitCode::Usage);
    }
    // Reading only: a file that is not there is not made.
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        // A file database that is missing fails here, before Database::open gets a path it might
        // create.
        errors << QCoreApplication::translate("Fill", "There is no database at %1.").arg(database.path) << '\n';
        return exitStatus(ExitCode::Failed);
    }
    try {
        auto db = Database::open(database);
        Fill::Filter filter;
        filter.from = from;
        filter.to = to;
        // Today is passed through because the candidates' scores are taken over today's calendar
        // year.
        const Fill::Problem problem = Fill::Problem::read(*db, filter, QDate::currentDate());
        // Default options; their seconds also go into the headline.
        const Fill::SolveOptions options;
        const Fill::Proposal proposal = Fill::propose(problem, options);
        const QString csv = proposalCsv(problem, proposal);
        const QString line = Fill::headline(problem, proposal, options.seconds);
        // With no path, the CSV goes to output and the headline to errors, so piped CSV stays free
        // of the summary line.
        if (outPath.isEmpty()) {
            output << csv;
            errors << line << '\n';
            return exitStatus(ExitCode::Success);
        }
        // QSaveFile writes to a temporary file and replaces outPath only on commit, so a failed
        // run leaves an earlier file as it was.
        QSaveFile file(outPath);
        // The checks short-circuit: commit is reached only after open and write have both
        // succeeded, and errorString reports whichever step failed.
        if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0 || !file.commit()) {
            errors << QCoreApplication::translate("Fill", "The file %1 could not be written: %2").arg(outPath, file.errorString()) << '\n';
            return exitStatus(ExitCode::Failed);
        }
        output << line << '\n';
        return exitStatus(ExitCode::Success);
    } catch (const DbError &e) {
        errors << e.message() << '\n';
        return exitStatus(ExitCode::Failed);
    }
}
