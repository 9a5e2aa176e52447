#pragma once

#include "common/ExitCode.h"
#include "export/GridExport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Database;
struct DatabaseAddress;
class QTextStream;

// The reports a script can run without a window (`rotaweave --report NAME … --out FILE`): each
// runs the builder its screen runs, with the criteria a command line can give, and yields the
// same export request the screen's Export button writes. The request is then written as a
// workbook, as CSV or, by the program (which may paint), as the printed PDF.
namespace HeadlessReports {

// What a command line can narrow a report by.
enum Criterion : unsigned {
    Period = 1, // --from D --to D
    Employee = 2, // --employee ID (one, or two for the range between them)
    Department = 4, // --department NAME or id
    CallCentre = 8, // --call-centre NAME or id
};

struct Report
{
    QString name; // as typed after --report
    QString title; // what it is, for --list-reports
    unsigned accepts = 0; // the criteria it takes
    unsigned required = 0; // the criteria it cannot run without
};

// Every report a command line can run, in the order --list-reports names them.
const QList<Report> &reports();
// The text --list-reports prints: each name with its title and criteria.
QString listText();

struct Criteria
{
    QDate from, to; // both or neither
    QStringList employees; // as typed
    QString department; // as typed: a name or an id
    QString callCentre;
};

enum class Format { Workbook, Csv, Pdf };
// The format a file name's extension asks for; false when it names none of them.
bool formatOf(const QString &path, Format *format);

struct Outcome
{
    ExitCode code = ExitCode::Success;
    QString message; // why it stopped, or what the builder told (nothing found …)
    ExportRequest request; // what the screen's Export button would write
};

// Checks the criteria against the report (Usage with a message when one is wrong or missing),
// runs its builder and returns the export request. A database failure throws DbError.
Outcome build(Database &db, const QString &name, const Criteria &criteria);

// The grids of the request as CSV (RFC 4180: CRLF line ends, fields with a comma, quote or line
// break quoted, quotes doubled; UTF-8 without a byte-order mark): every cell of every grid, the
// header row first; grids of a stacked layout follow one another after an empty line.
QByteArray toCsv(const ExportRequest &request);
// Writes the whole file or nothing (an existing file keeps its content); false with the reason.
bool writeCsv(const ExportRequest &request, const QString &path, QString *error = nullptr);

// Paints the request's pages into a PDF file (the program's printing, which needs Qt's painting
// and so lives above this library); false with the reason in error.
using PdfWriter = std::function<bool(const ExportRequest &, const QString &path, QString *error)>;

// `--report`: opens the database, builds the report and writes it to outPath in the format its
// extension names; returns the exit status: 0, 64 for a wrong name or criterion (said on err),
// 1 when the database cannot be opened or read or the file not written.
int runReport(const DatabaseAddress &database, const QString &name, const Criteria &criteria,
              const QString &outPath, const QString &maker, const PdfWriter &writePdf, QTextStream &out,
              QTextStream &err);

// `--calendar`: the employees' calendar over from … to (see BookingCalendar::exportCalendar).
int runCalendar(const DatabaseAddress &database, const QStringList &employees, QDate from, QDate to,
                const QString &outPath, QTextStream &out, QTextStream &err);

} // namespace HeadlessReports
