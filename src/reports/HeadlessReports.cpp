/*
 * Runs the program's report builders without a window. build checks the typed criteria against the
 * report list, turns department and call-centre names into ids, fills the request of the matching
 * screen and turns the builder's table into an export request. runReport opens the database, calls
 * build and writes the request as a workbook, as CSV or through the caller's PDF writer;
 * runCalendar validates ids and dates and hands them to the booking calendar export. Message boxes
 * a builder raises are collected by a NotingPrompter and passed on as notes. Wrong input ends with
 * the Usage exit code, and database or file errors end with Failed.
 */
#include "reports/HeadlessReports.h"

#include "attendance/AttendanceReports.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "reports/BookingReports.h"
#include "export/ExportCatalog.h"
#include "reports/Overtime.h"
#include "reports/TimeCard.h"
#include "scheduling/Roster.h"
#include "scheduling/Schedule.h"
#include "shifts/ShiftReports.h"

#include "reports/BookingCalendar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <memory>

namespace HeadlessReports {

namespace {

// Uses the same "HeadlessReports" translation context as the plural message in runCalendar, so all
// strings of this file translate together.
QString tr(const char *text)
{
    return QCoreApplication::translate("HeadlessReports", text);
}

// A run has no one to answer: boxes are kept as the report's notes, questions answered No.
class NotingPrompter final : public Prompter
{
public:
    void message(const QString &text, PromptIcon) override { notes << text; }
    bool confirm(const QString &text) override
    {
        notes << text;
        return false;
    }
    // Returns -1 as the chosen index, an index that no entry of the offered list has.
    int choose(const QString &text, const QStringList &, PromptIcon) override
    {
        notes << text;
        return -1;
    }
    // Kept in the order the builder raised them; build joins them with line breaks into the
    // outcome's message.
    QStringList notes;
};

// Built once, on the first call, so the titles are translated with whatever translator is
// installed at that moment. accepts and required are masks of Criterion bits; for example,
// booking-detail needs both a period and an employee.
const QList<Report> &all()
{
    static const QList<Report> list = {
        {QStringLiteral("time-card"), tr("Time card"), Period | Employee | CallCentre, Period},
        {QStringLiteral("overtime"), tr("Overtime shifts"), Period | Employee | Department | CallCentre, 0},
        {QStringLiteral("booking-report"), tr("Booking report"), Period | Employee | Department | CallCentre, 0},
        {QStringLiteral("booking-detail"), tr("Booking details of one employee"), Period | Employee,
         Period | Employee},
        {QStringLiteral("late"), tr("Late employees"), Period | Employee | CallCentre, 0},
        {QStringLiteral("tracking"), tr("Tracking entries"), Period | Employee | CallCentre, 0},
        {QStringLiteral("records"), tr("Employee records"), Period | Employee | CallCentre, 0},
        {QStringLiteral("roster"), tr("Roster"), Period | Employee | Department | CallCentre, 0},
        {QStringLiteral("schedule"), tr("Schedule"), Period | Department | CallCentre, Period},
        {QStringLiteral("shift-report"), tr("Shift report (sign-in sheet)"), Period, 0},
    };
    return list;
}

// Maps a single Criterion bit to its command-line form; a combined mask or an unknown value gives
// an empty string.
QString criterionText(unsigned criterion)
{
    switch (criterion) {
    case Period:
        return QStringLiteral("--from D --to D");
    case Employee:
        return QStringLiteral("--employee ID [--employee ID]");
    case Department:
        return QStringLiteral("--department X");
    case CallCentre:
        return QStringLiteral("--call-centre X");
    default:
        return {};
    }
}

// The order in which --list-reports shows a report's criteria, and the order in which build checks
// them, so the first wrong criterion in this order is the one reported.
constexpr unsigned allCriteria[] = {Period, Employee, Department, CallCentre};

// A refusal carries the Usage code, the message, and an empty export request.
Outcome refuse(const QString &message)
{
    return {ExitCode::Usage, message, {}};
}

// A code-list entry named by its name (any letter case) or its number; nullopt when none is.
std::optional<int> lookUp(Database &db, const QString &typed, const QString &table, const QString &idColumn,
                          const QString &nameColumn)
{
    // Reads the whole code table in id order. The first row whose trimmed name equals the trimmed
    // input, ignoring case, wins. Otherwise an id equal to the typed number is used, if the input
    // parses as a whole number. For example, typing "2" where id 5 is named "2" and id 2 also
    // exists gives 5.
    bool isNumber = false;
    const int number = typed.trimmed().toInt(&isNumber);
    Query q = db.query(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(idColumn, nameColumn, table));
    std::optional<int> byName;
    std::optional<int> byNumber;
    while (q.next()) {
        if (!byName && q.text(1).trimmed().compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            byName = q.integer(0);
        if (isNumber && q.integer(0) == number)
            byNumber = q.integer(0);
    }
    // A name match takes precedence over an id match.
    return byName ? byName : byNumber;
}

} // namespace

const QList<Report> &reports()
{
    return all();
}

// Each report's line pads its name to 15 columns, then lists each accepted criterion and marks
// those not required as optional; a report that accepts none says so.
QString listText()
{
    QString text = tr("Reports (rotaweave --database DB --report NAME [criteria] --out FILE.xlsx|.csv|.pdf):\n");
    for (const Report &report : reports()) {
        QStringList criteria;
        for (unsigned c : allCriteria) {
            if (report.accepts & c)
                criteria << criterionText(c) + (report.required & c ? QString() : tr(" (optional)"));
        }
        text += QStringLiteral("  %1  %2\n      %3\n")
                    .arg(report.name.leftJustified(15), report.title,
                         criteria.isEmpty() ? tr("no criteria") : criteria.join(QStringLiteral(", ")));
    }
    text += tr("Calendars: --calendar --employee ID [--employee ID …] --from D --to D --out FILE.ics\n");
    return text;
}

// Only the last suffix counts, lowercased: "Week.XLSX" asks for a workbook and "a.tar.csv" asks
// for CSV. On false, *format is left as it was.
bool formatOf(const QString &path, Format *format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        *format = Format::Workbook;
    else if (suffix == QLatin1String("csv"))
        *format = Format::Csv;
    else if (suffix == QLatin1String("pdf"))
        *format = Format::Pdf;
    else
        return false;
    return true;
}

Outcome build(Database &db, const QString &name, const Criteria &criteria)
{
    // Exact, case-sensitive match on the name typed after --report.
    const auto report = std::find_if(reports().cbegin(), reports().cend(),
                                     [&name](const Report &r) { return r.name == name; });
    if (report == reports().cend())
        return refuse(tr("There is no report '%1'; --list-reports names them.").arg(name));

    // Only the criteria the report's screen has, and every one it cannot run without.
    unsigned given = 0;
    // Either date alone marks the period as given. A one-sided period therefore passes the "needs"
    // check below and is caught by the clearer "both --from and --to" message.
    if (criteria.from.isValid() || criteria.to.isValid())
        given |= Period;
    if (!criteria.employees.isEmpty())
        given |= Employee;
    if (!criteria.department.isEmpty())
        given |= Department;
    if (!criteria.callCentre.isEmpty())
        given |= CallCentre;
    // For each criterion, an unwanted one is checked before a missing one, and the first failure
    // ends the run.
    for (unsigned c : allCriteria) {
        if ((given & c) && !(report->accepts & c))
            return refuse(tr("The report %1 takes no %2.").arg(report->name, criterionText(c)));
        if ((report->required & c) && !(given & c))
            return refuse(tr("The report %1 needs %2.").arg(report->name, criterionText(c)));
    }
    if ((given & Period) && (!criteria.from.isValid() || !criteria.to.isValid()))
        return refuse(tr("A period needs both --from and --to, written YYYY-MM-DD."));
    // Equal dates pass, giving a one-day period.
    if ((given & Period) && criteria.to < criteria.from)
        return refuse(tr("--to comes before --from."));

    // One employee, or two for the range between them, as the screens' two id boxes take.
    QString idFrom, idTo;
    if (given & Employee) {
        for (const QString &id : criteria.employees) {
            bool ok = false;
            // Refuses zero, negative and non-numeric ids: "0012" passes as 12, while "-3" and
            // "abc" are refused.
            if (id.trimmed().toInt(&ok) <= 0 || !ok)
                return refuse(tr("--employee needs an employee id (a whole number); '%1' is none.").arg(id));
        }
        // booking-detail takes exactly one id; every other report takes one id, or two that form a
        // range.
        const int most = report->name == QLatin1String("booking-detail") ? 1 : 2;
        if (criteria.employees.size() > most)
            return refuse(most == 1 ? tr("The report %1 is of one employee: give one --employee.").arg(report->name)
                                    : tr("Give one --employee, or two for the range of ids between them."));
        // With one id, both ends are that id, which gives a range of one. The ids stay the trimmed
        // text ("0012" remains "0012"), while the swap below compares them as numbers, so
        // "--employee 40 --employee 12" becomes 12 to 40.
        idFrom = criteria.employees.first().trimmed();
        idTo = criteria.employees.last().trimmed();
        if (idFrom.toInt() > idTo.toInt())
            std::swap(idFrom, idTo);
    }
    std::optional<int> department;
    if (given & Department) {
        department = lookUp(db, criteria.department, QStringLiteral("tbldepartment"),
                            QStringLiteral("dpt_departmentid"), QStringLiteral("dpt_departmentname"));
        if (!department)
            return refuse(tr("There is no department '%1'.").arg(criteria.department));
    }
    std::optional<int> callCentre;
    if (given & CallCentre) {
        callCentre = lookUp(db, criteria.callCentre, QStringLiteral("tblposition"), QStringLiteral("po_positionid"),
                            QStringLiteral("po_position"));
        if (!callCentre)
            return refuse(tr("There is no call centre '%1'.").arg(criteria.callCentre));
    }
    const bool byPeriod = given & Period;
    const bool byEmployee = given & Employee;
    // A null QVariant when no call centre was given.
    const QVariant centre = callCentre ? QVariant(*callCentre) : QVariant();
    // Left default-constructed when no period was given; only a given period becomes Between from
    // and to.
    DatePeriod period;
    if (byPeriod) {
        period.period = DatePeriod::Kind::Between;
        period.from = criteria.from;
        period.to = criteria.to;
    }

    // Lives for the whole build so that every builder's boxes end up in one list of notes.
    NotingPrompter prompter;
    Outcome outcome;
    bool refused = false;
    // Each name in all() has one branch below; the branch fills that screen's request type from
    // the checked criteria.
    const QString &n = report->name;
    if (n == QLatin1String("time-card")) {
        TimeCard::Request r;
        r.from = criteria.from;
        r.to = criteria.to;
        r.byEmployeeId = byEmployee;
        r.employeeIdFrom = idFrom;
        r.employeeIdTo = idTo;
        r.byCallCenter = callCentre.has_value();
        r.callCenterId = centre;
        const TimeCard::Result result = TimeCard::search(db, prompter, r);
        refused = result.refused;
        outcome.request = ExportCatalog::timeCard(result.table, result.from, result.to);
    } else if (n == QLatin1String("overtime")) {
        Overtime::Request r;
        // Copies the period into the request's DatePeriod base part, leaving its employee and
        // department fields untouched.
        static_cast<DatePeriod &>(r) = period;
        r.employee.byEmployeeId = byEmployee;
        r.employee.employeeIdFrom = idFrom;
        r.employee.employeeIdTo = idTo;
        r.employee.byCallCenter = callCentre.has_value();
        r.employee.callCenterId = centre;
        r.byDepartment = department.has_value();
        if (department)
            r.departmentIds = {*department};
        const Overtime::Result result = Overtime::search(db, prompter, r);
        refused = result.refused;
        outcome.request = ExportCatalog::grid(QStringLiteral("frmOverTime1"), result.table);
    } else if (n == QLatin1String("booking-report")) {
        BookingReport::Request r;
        r.byEmployeeId = byEmployee;
        r.employeeIdFrom = idFrom;
        r.employeeIdTo = idTo;
        r.byDate = byPeriod;
        r.from = criteria.from;
        r.to = criteria.to;
        r.byCallCenter = callCentre.has_value();
        r.callCenterId = centre;
        r.byDepartment = department.has_value();
        r.departmentId = department ? QVariant(*department) : QVariant();
        const BookingReport::Result result = BookingReport::search(db, prompter, r);
        refused = result.refused;
        outcome.request = ExportCatalog::grid(QStringLiteral("frmbookingreportgrid"), result.table);
    } else if (n == QLatin1String("booking-detail")) {
        // This builder takes no prompter and reports no refusal; idFrom holds the single employee
        // checked above.
        const Table table = BookingDetail::search(db, {idFrom.toInt(), criteria.from, criteria.to});
        outcome.request = ExportCatalog::grid(QStringLiteral("frmgridofbookingdetails"), table);
    } else if (n == QLatin1String("late") || n == QLatin1String("tracking") || n == QLatin1String("records")) {
        AttendanceReports::EmployeeCriteria employee;
        employee.byEmployeeId = byEmployee;
        employee.employeeIdFrom = idFrom;
        employee.employeeIdTo = idTo;
        employee.byCallCenter = callCentre.has_value();
        employee.callCenterId = centre;
        AttendanceReports::Result result;
        QString screen;
        if (n == QLatin1String("late")) {
            AttendanceReports::LateRequest r;
            r.employee = employee;
            r.byDate = byPeriod;
            r.dateFrom = criteria.from;
            r.dateTo = criteria.to;
            result = AttendanceReports::searchLate(db, prompter, r);
            screen = QStringLiteral("frmgridoflate");
        } else if (n == QLatin1String("tracking")) {
            AttendanceReports::TrackingRequest r;
            r.employee = employee;
            r.byDate = byPeriod;
            r.dateFrom = criteria.from;
            r.dateTo = criteria.to;
            result = AttendanceReports::searchTracking(db, prompter, r);
            screen = QStringLiteral("frmreportgridofabsent");
        } else {
            AttendanceReports::RecordRequest r;
            r.employee = employee;
            r.byDate = byPeriod;
            r.dateFrom = criteria.from;
            r.dateTo = criteria.to;
            result = AttendanceReports::searchRecords(db, prompter, r);
            screen = QStringLiteral("frmreportgridofdisc");
        }
        refused = result.refused;
        outcome.request = ExportCatalog::grid(screen, result.table);
    } else if (n == QLatin1String("roster")) {
        Roster::Filter filter;
        filter.byDepartment = department.has_value();
        if (department)
            filter.departmentIds = {*department};
        filter.byEmployeeId = byEmployee;
        filter.employeeIdFrom = idFrom;
        filter.employeeIdTo = idTo;
        filter.byCallCenter = callCentre.has_value();
        filter.callCenterId = centre;
        const Roster::Result result = Roster::search(db, prompter, filter, period);
        // The roster reports a stop rather than a refusal; either way, the request is cleared
        // below.
        refused = result.stopped;
        // No team-leader criterion: the caption under the title stays empty, as on the screen.
        outcome.request = ExportCatalog::grid(QStringLiteral("frmgridofroster"), Roster::rosterTable(result));
    } else if (n == QLatin1String("schedule")) {
        Schedule::Request r;
        r.from = criteria.from;
        r.to = criteria.to;
        r.byCallCenter = callCentre.has_value();
        r.callCenterId = centre;
        r.byDepartment = department.has_value();
        if (department)
            r.departmentIds = {*department};
        // The grid as a screen coming back builds it: the period the schedulers searched last
        // stays theirs.
        const Schedule::Result result = Schedule::searchAgain(db, prompter, r);
        outcome.request = ExportCatalog::grid(QStringLiteral("frmSchMain"), result.grid, result.teamLeaderCaption);
    } else if (n == QLatin1String("shift-report")) {
        ShiftReports::BookingSheetRequest r;
        r.byDate = byPeriod;
        r.from = criteria.from;
        r.to = criteria.to;
        // When the builder returns no table, an empty Table is exported.
        const std::optional<Table> table = ShiftReports::bookingSheet(db, prompter, r);
        outcome.request = ExportCatalog::grid(QStringLiteral("frmspecificshiftreportgrid"), table.value_or(Table()));
    }
    // Notes become the message even on success; runReport then prints them on err without failing.
    outcome.message = prompter.notes.join(QLatin1Char('\n'));
    // A refused build gives Usage and no request, leaving the notes to explain why.
    if (refused) {
        outcome.code = ExitCode::Usage;
        outcome.request = {};
    }
    return outcome;
}

// For example, the cell say "hi", then becomes "say ""hi"", then". Each row ends with CRLF, and
// each section after the first is preceded by one more CRLF, which leaves an empty line between
// grids.
QByteArray toCsv(const ExportRequest &request)
{
    QByteArray out;
    const auto field = [](const QString &text) {
        if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
            return text.toUtf8();
        QString quoted = text;
        quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return (u'"' + quoted + u'"').toUtf8();
    };
    const QList<ExportSection> sections = GridExport::printedSections(request);
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const Table &table = sections[s].table;
        if (s > 0)
            out += "\r\n";
        for (int r = 0; r < table.rows(); ++r) {
            for (int c = 0; c < table.cols(); ++c) {
                if (c > 0)
                    out += ',';
                out += field(table.text(r, c));
            }
            out += "\r\n";
        }
    }
    return out;
}

bool writeCsv(const ExportRequest &request, const QString &path, QString *error)
{
    QSaveFile file(path);
    const QByteArray text = toCsv(request);
    // A short write counts as a failure, and commit runs only after the full text was written, so
    // the target is replaced only by a complete file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

namespace {

// The database a task names, opened as the program opens it; a file that is not there is not
// made (a report of an empty centre would hide the typing mistake).
std::unique_ptr<Database> openExisting(const DatabaseAddress &database)
{
    // A PostgreSQL address has no file to check, so only file databases are tested for existence.
    if (!database.isPostgres() && !QFileInfo::exists(database.path))
        throw DbError(tr("The database %1 does not exist.").arg(QDir::toNativeSeparators(database.path)));
    return Database::open(database, false);
}

} // namespace

int runReport(const DatabaseAddress &database, const QString &name, const Criteria &criteria,
              const QString &outPath, const QString &maker, const PdfWriter &writePdf, QTextStream &out,
              QTextStream &err)
{
    // The extension is checked before the database is opened, so a wrong --out never touches the
    // database.
    Format format;
    if (!formatOf(outPath, &format)) {
        err << tr("--out must name a .xlsx, .csv or .pdf file.") << '\n';
        return exitStatus(ExitCode::Usage);
    }
    Outcome outcome;
    try {
        // The Database is destroyed at the end of the try block, before the file is written, so
        // the export request must not rely on it.
        const std::unique_ptr<Database> db = openExisting(database);
        outcome = build(*db, name, criteria);
    } catch (const DbError &e) {
        err << e.message() << '\n';
        return exitStatus(ExitCode::Failed);
    }
    // Refusals from build, and from a builder, exit with their code and print their message on
    // err.
    if (outcome.code != ExitCode::Success) {
        err << outcome.message << '\n';
        return exitStatus(outcome.code);
    }
    // What the screen would have told in a box (nothing found …) is a note, not a failure.
    if (!outcome.message.isEmpty())
        err << outcome.message << '\n';
    QString error;
    bool written = false;
    switch (format) {
    case Format::Workbook:
        written = GridExport::writeWorkbook(outcome.request, maker, outPath, &error);
        break;
    case Format::Csv:
        written = writeCsv(outcome.request, outPath, &error);
        break;
    case Format::Pdf:
        // An empty PdfWriter counts as a failed write, with an empty reason.
        written = writePdf && writePdf(outcome.request, outPath, &error);
        break;
    }
    if (!written) {
        err << tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(outPath), error) << '\n';
        return exitStatus(ExitCode::Failed);
    }
    out << tr("The report %1 was written to %2").arg(name, QDir::toNativeSeparators(outPath)) << '\n';
    return exitStatus(ExitCode::Success);
}

int runCalendar(const DatabaseAddress &database, const QStringList &employees, QDate from, QDate to,
                const QString &outPath, QTextStream &out, QTextStream &err)
{
    // Ids are parsed, and duplicates are dropped in first-seen order: "3", "3", "5" give [3, 5].
    QList<int> ids;
    for (const QString &typed : employees) {
        bool ok = false;
        const int id = typed.trimmed().toInt(&ok);
        if (!ok || id <= 0) {
            err << tr("--employee needs an employee id (a whole number); '%1' is none.").arg(typed) << '\n';
            return exitStatus(ExitCode::Usage);
        }
        if (!ids.contains(id))
            ids << id;
    }
    // Ids are checked before dates, so a bad id is reported even when the dates are reversed as
    // well.
    if (to < from) {
        err << tr("--to comes before --from.") << '\n';
        return exitStatus(ExitCode::Usage);
    }
    try {
        const std::unique_ptr<Database> db = openExisting(database);
        QString error;
        int events = 0;
        if (!BookingCalendar::exportCalendar(*db, ids, from, to, QDateTime::currentDateTimeUtc(), outPath, &error,
                                             &events)) {
            err << tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(outPath), error) << '\n';
            return exitStatus(ExitCode::Failed);
        }
        // %n picks the plural form from the number of events the export reported.
        out << QCoreApplication::translate("HeadlessReports", "The calendar was written to %1 (%n event(s)).",
                                           nullptr, events)
                   .arg(QDir::toNativeSeparators(outPath))
            << '\n';
    } catch (const DbError &e) {
        err << e.message() << '\n';
        return exitStatus(ExitCode::Failed);
    }
    return exitStatus(ExitCode::Success);
}

} // namespace HeadlessReports
