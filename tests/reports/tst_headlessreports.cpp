// Reports without a window: every --report name, run by the program itself on a small centre,
// writes the grid its screen shows for the same criteria, cell by cell; wrong input ends with
// the usual exit codes and a message.
#include "attendance/AttendanceReports.h"
#include "common/SilentPrompter.h"
#include "reports/BookingReports.h"
#include "export/ExportCatalog.h"
#include "reports/HeadlessReports.h"
#include "reports/Overtime.h"
#include "reports/TimeCard.h"
#include "sample/SampleCentre.h"
#include "scheduling/Roster.h"
#include "scheduling/Schedule.h"
#include "shifts/ShiftReports.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the program's command-line report mode against the in-process searches that the screens
// use. fill() seeds a sample centre and picks employees, a department and a call centre that give
// each report rows. everyReportEqualsItsScreen runs each report into a CSV file and compares it
// with the screen's Table cell by cell. Other tests check the xlsx and pdf outputs, the exit code
// and message for each kind of bad input, --list-reports, and the calendar export. Each test
// builds its own TestDb and QTemporaryDir, so no state is shared between them apart from the
// members fill() sets.
const QDate today(2027, 3, 17);

// The program run in the locale the tests pin, so its dates read as the screens' do here.
ProgramRun runInTestLocale(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables are set, so the locale is pinned whichever one the child reads first; the
    // rest of the environment is inherited unchanged.
    env.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
    env.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    return runProgram(arguments, {}, env);
}
// The test period is all of March 2027, the month that holds the sample's today.
const QDate from(2027, 3, 1);
const QDate to(2027, 3, 31);

// RFC 4180 read back: quoted fields may hold commas, quotes (doubled) and line breaks.
QList<QStringList> parseCsv(const QByteArray &bytes, QString *fault)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        *fault = u"a byte-order mark"_s;
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one literal quote; ++i skips its partner.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else if (c == u'\n') {
            *fault = u"a bare LF ends a record"_s;
        } else {
            field += c;
        }
    }
    // A record that lacks its CRLF is reported but not added to rows.
    if (!row.isEmpty() || !field.isEmpty())
        *fault = u"the last record has no CRLF"_s;
    return rows;
}

// Returns an empty string when the grids match. Otherwise it describes the first mismatch,
// checking the row count first, then each row's field count, then the cells. Indices in the
// message start at zero.
QString firstDifference(const Table &screen, const QList<QStringList> &written)
{
    if (screen.rows() != written.size())
        return u"%1 rows on the screen, %2 written"_s.arg(screen.rows()).arg(written.size());
    for (int r = 0; r < screen.rows(); ++r) {
        if (written[r].size() != screen.cols())
            return u"row %1 has %2 fields, the grid %3 columns"_s.arg(r).arg(written[r].size()).arg(screen.cols());
        for (int c = 0; c < screen.cols(); ++c) {
            if (screen.text(r, c) != written[r][c])
                return u"row %1 column %2: screen \"%3\", written \"%4\""_s.arg(r).arg(c).arg(screen.text(r, c),
                                                                                           written[r][c]);
        }
    }
    return {};
}

} // namespace

class TestHeadlessReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Pins the in-process locale, so the screen tables built here format dates as the child does
    // under runInTestLocale.
    void initTestCase() { useTestLocale(); }
    void everyReportEqualsItsScreen();
    void workbookAndPdfOfTheSameRun();
    void wrongInputEndsWithItsExitCode_data();
    void wrongInputEndsWithItsExitCode();
    void listNamesEveryReportAndCalendarRuns();

private:
    void fill(TestDb &db);
    // Set by fill(). They are the ends of the employee-ID range passed as two --employee
    // arguments.
    int m_employeeA = 0, m_employeeB = 0;
    // Names of the lowest-ID department and position. The command line takes them by name, while
    // the screen requests use the matching MIN id.
    QString m_department, m_callCentre;
};

void TestHeadlessReports::fill(TestDb &db)
{
    SampleOptions options;
    // A fixed employee count and seed make the sample data the same on every run.
    options.employees = 20;
    options.seed = 5;
    options.today = today;
    SampleCentre::fill(*db, options);
    // Some overtime, so that report has rows.
    db->execute(u"UPDATE tblSchedule SET sc_overtime = 1 WHERE sc_ID % 4 = 0"_s);
    // The employee with the most held bookings in the period, so his booking detail has rows.
    m_employeeA = db->scalar(u"SELECT sc_EmpID FROM tblSchedule WHERE sc_status = 1 AND sc_Dt >= ? AND sc_Dt <= ? "
                             "GROUP BY sc_EmpID ORDER BY COUNT(*) DESC, sc_EmpID"_s,
                             {from, to})
                      .toInt();
    // B is A plus 9, so the range spans ten employee IDs. The query does not check that B exists.
    m_employeeB = m_employeeA + 9;
    // Ordering by ID picks the same row that MIN(dpt_departmentid) gives later, so the name and
    // the id match.
    m_department = db->scalar(u"SELECT dpt_departmentname FROM tbldepartment ORDER BY dpt_departmentid"_s).toString();
    m_callCentre = db->scalar(u"SELECT po_position FROM tblposition ORDER BY po_positionid"_s).toString();
}

void TestHeadlessReports::everyReportEqualsItsScreen()
{
    TestDb db;
    fill(db);
    QTemporaryDir dir;
    SilentPrompter p;
    const QString a = QString::number(m_employeeA), b = QString::number(m_employeeB);
    // Kept as a QVariant because it is assigned straight to the callCenterId request fields.
    const QVariant centre = db->scalar(u"SELECT MIN(po_positionid) FROM tblposition"_s);
    const int department = db->scalar(u"SELECT MIN(dpt_departmentid) FROM tbldepartment"_s).toInt();
    DatePeriod period;
    period.period = DatePeriod::Kind::Between;
    period.from = from;
    period.to = to;
    const QStringList periodArgs {u"--from"_s, from.toString(Qt::ISODate), u"--to"_s, to.toString(Qt::ISODate)};
    const QStringList range {u"--employee"_s, a, u"--employee"_s, b};

    // A report name, the command-line criteria for it, and the Table the screen's search gives for
    // the same criteria.
    struct Case
    {
        QString name;
        QStringList arguments;
        Table screen; // what the screen's search shows for the same criteria
    };
    QList<Case> cases;
    {
        TimeCard::Request r;
        r.from = from;
        r.to = to;
        r.byEmployeeId = true;
        r.employeeIdFrom = a;
        r.employeeIdTo = b;
        cases << Case {u"time-card"_s, periodArgs + range, TimeCard::search(*db, p, r).table};
    }
    {
        Overtime::Request r;
        // Assigns only the DatePeriod base part of the request, which sets the Between kind and
        // the March bounds.
        static_cast<DatePeriod &>(r) = period;
        r.byDepartment = true;
        r.departmentIds = {department};
        cases << Case {u"overtime"_s, periodArgs + QStringList {u"--department"_s, m_department},
                       Overtime::search(*db, p, r).table};
    }
    {
        BookingReport::Request r;
        r.byDate = true;
        r.from = from;
        r.to = to;
        r.byCallCenter = true;
        r.callCenterId = centre;
        cases << Case {u"booking-report"_s, periodArgs + QStringList {u"--call-centre"_s, m_callCentre},
                       BookingReport::search(*db, p, r).table};
    }
    // BookingDetail::search returns its Table directly; the other searches return a result holding
    // one.
    cases << Case {u"booking-detail"_s, periodArgs + QStringList {u"--employee"_s, a},
                   BookingDetail::search(*db, {m_employeeA, from, to})};
    AttendanceReports::EmployeeCriteria employee;
    employee.byEmployeeId = true;
    employee.employeeIdFrom = a;
    employee.employeeIdTo = b;
    {
        AttendanceReports::LateRequest r;
        r.employee = employee;
        cases << Case {u"late"_s, range, AttendanceReports::searchLate(*db, p, r).table};
    }
    {
        AttendanceReports::TrackingRequest r;
        r.byDate = true;
        // Tracking runs from the start of 2026 rather than over March alone.
        r.dateFrom = QDate(2026, 1, 1);
        r.dateTo = to;
        cases << Case {u"tracking"_s, {u"--from"_s, u"2026-01-01"_s, u"--to"_s, to.toString(Qt::ISODate)},
                       AttendanceReports::searchTracking(*db, p, r).table};
    }
    {
        AttendanceReports::RecordRequest r;
        // A default request, matching the run with no criteria.
        cases << Case {u"records"_s, {}, AttendanceReports::searchRecords(*db, p, r).table};
    }
    {
        Roster::Filter filter;
        filter.byDepartment = true;
        filter.departmentIds = {department};
        // Roster takes the department as a number here, while overtime takes it by name.
        cases << Case {u"roster"_s, periodArgs + QStringList {u"--department"_s, QString::number(department)},
                       Roster::rosterTable(Roster::search(*db, p, filter, period))};
    }
    {
        Schedule::Request r;
        r.from = from;
        r.to = to;
        r.byCallCenter = true;
        r.callCenterId = centre;
        cases << Case {u"schedule"_s, periodArgs + QStringList {u"--call-centre"_s, m_callCentre},
                       Schedule::searchAgain(*db, p, r).grid};
    }
    {
        ShiftReports::BookingSheetRequest r;
        r.byDate = true;
        r.from = from;
        // The shift booking sheet covers a single week, 1 to 7 March. If bookingSheet gives no
        // value, the empty Table fails the row check below.
        r.to = from.addDays(6);
        cases << Case {u"shift-report"_s,
                       {u"--from"_s, from.toString(Qt::ISODate), u"--to"_s, from.addDays(6).toString(Qt::ISODate)},
                       ShiftReports::bookingSheet(*db, p, r).value_or(Table())};
    }
    // Only the counts are compared. A case whose name is not a report would fail when the program
    // runs it.
    QCOMPARE(cases.size(), HeadlessReports::reports().size());

    for (const Case &c : std::as_const(cases)) {
        // More than two rows is required, so a report that is empty on both sides cannot pass.
        QVERIFY2(c.screen.rows() > 2, qPrintable(c.name + u": the sample centre gives this report rows"_s));
        const QString out = dir.filePath(c.name + u".csv"_s);
        const ProgramRun run = runInTestLocale(
            QStringList {u"--database"_s, db.path(), u"--report"_s, c.name} + c.arguments + QStringList {u"--out"_s, out});
        QVERIFY2(run.code == 0, qPrintable(c.name + u": "_s + run.err));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString fault;
        // The output is parsed strictly, so a byte-order mark, bare LF or missing final CRLF fails
        // the case even when the cells match.
        const QList<QStringList> written = parseCsv(file.readAll(), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(c.name + u": "_s + fault));
        const QString difference = firstDifference(c.screen, written);
        QVERIFY2(difference.isEmpty(), qPrintable(c.name + u": "_s + difference));
    }
}

void TestHeadlessReports::workbookAndPdfOfTheSameRun()
{
    TestDb db;
    fill(db);
    QTemporaryDir dir;
    SilentPrompter p;
    TimeCard::Request r;
    r.from = from;
    r.to = to;
    // No employee criteria are set, so this is the time card for all employees over March.
    const TimeCard::Result screen = TimeCard::search(*db, p, r);
    const QStringList arguments {u"--database"_s, db.path(), u"--report"_s, u"time-card"_s,
                                 u"--from"_s, from.toString(Qt::ISODate), u"--to"_s, to.toString(Qt::ISODate)};

    const QString workbook = dir.filePath(u"cards.xlsx"_s);
    // The --out extension chooses the format, so the same arguments give xlsx here and pdf below.
    ProgramRun run = runInTestLocale(arguments + QStringList {u"--out"_s, workbook});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const XlsxSheet sheet = readXlsx(workbook);
    QVERIFY2(sheet.isValid(), qPrintable(sheet.error()));
    // The title sits at sheet row 2, column 3.
    QCOMPARE(sheet.text(2, 3), ExportCatalog::timeCardTitle(from, to));
    for (int row = 0; row < screen.table.rows(); ++row) {
        for (int col = 0; col < screen.table.cols(); ++col)
            QCOMPARE(sheet.text(row + 6, col + 1), screen.table.text(row, col));
    }
    QCOMPARE(sheet.print().orientation, u"landscape"_s);

    // The PDF is made without any display (the run has none).
    const QString pdf = dir.filePath(u"cards.pdf"_s);
    run = runInTestLocale(arguments + QStringList {u"--out"_s, pdf});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the file's opening magic bytes are checked, not its content.
    QVERIFY(file.read(5) == "%PDF-");
}

void TestHeadlessReports::wrongInputEndsWithItsExitCode_data()
{
    // The placeholder OUT in any argument is replaced by the test's temporary directory.
    QTest::addColumn<QStringList>("arguments"); // after --database DB
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString out = u"OUT/x.csv"_s;
    // 64 marks wrong usage found before any work. Code 1 marks failures at run time, such as an
    // unwritable output path or a missing database.
    QTest::newRow("unknown report") << QStringList {u"--report"_s, u"payroll"_s, u"--out"_s, out} << 64
                                    << "There is no report 'payroll'";
    QTest::newRow("criterion the report lacks")
        << QStringList {u"--report"_s, u"schedule"_s, u"--from"_s, u"2027-03-01"_s, u"--to"_s, u"2027-03-02"_s,
                        u"--employee"_s, u"1"_s, u"--out"_s, out}
        << 64 << "takes no --employee";
    QTest::newRow("required period missing") << QStringList {u"--report"_s, u"time-card"_s, u"--out"_s, out} << 64
                                             << "needs --from";
    QTest::newRow("not a date") << QStringList {u"--report"_s, u"roster"_s, u"--from"_s, u"1st March"_s,
                                                u"--to"_s, u"2027-03-02"_s, u"--out"_s, out}
                                << 64 << "--from needs a date";
    QTest::newRow("no such department")
        << QStringList {u"--report"_s, u"roster"_s, u"--department"_s, u"Nowhere"_s, u"--out"_s, out} << 64
        << "There is no department 'Nowhere'";
    QTest::newRow("three employees") << QStringList {u"--report"_s, u"late"_s, u"--employee"_s, u"1"_s,
                                                     u"--employee"_s, u"2"_s, u"--employee"_s, u"3"_s,
                                                     u"--out"_s, out}
                                     << 64 << "two for the range";
    QTest::newRow("unknown format") << QStringList {u"--report"_s, u"late"_s, u"--out"_s, u"OUT/x.txt"_s} << 64
                                    << ".xlsx, .csv or .pdf";
    // A criterion given without --report or --calendar is rejected.
    QTest::newRow("criterion without a task") << QStringList {u"--employee"_s, u"1"_s} << 64 << "only goes with";
    QTest::newRow("file cannot be written")
        << QStringList {u"--report"_s, u"late"_s, u"--out"_s, u"OUT/missing/x.csv"_s} << 1 << "could not be written";
    QTest::newRow("no such database") << QStringList {u"--report"_s, u"late"_s, u"--out"_s, out} << 1
                                      << "does not exist";
}

void TestHeadlessReports::wrongInputEndsWithItsExitCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);
    TestDb db;
    QTemporaryDir dir;
    QString database = db.path();
    // Only this row replaces the real database, with a file path inside the empty temporary
    // directory.
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("no such database")) {
        if (db.onPostgres())
            QSKIP("a missing file is a SQLite case");
        database = dir.filePath(u"none.db"_s);
    }
    for (QString &argument : arguments)
        argument.replace(u"OUT"_s, dir.path());
    // The run uses the inherited locale, since only the message text and the exit code are
    // checked.
    const ProgramRun run = runProgram(QStringList {u"--database"_s, database} + arguments);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.code, code);
    // Every failing row leaves no x.csv behind. In the .txt row the program writes no file either,
    // and the check looks only for x.csv.
    QVERIFY(!QFile::exists(dir.filePath(u"x.csv"_s)));
}

void TestHeadlessReports::listNamesEveryReportAndCalendarRuns()
{
    // Listing needs no database.
    const ProgramRun list = runProgram({u"--list-reports"_s});
    QCOMPARE(list.code, 0);
    for (const HeadlessReports::Report &report : HeadlessReports::reports())
        QVERIFY2(list.out.contains(report.name), qPrintable(report.name));
    // The listing also names the --call-centre option and the calendar task.
    QVERIFY(list.out.contains(u"--call-centre"_s));
    QVERIFY(list.out.contains(u"--calendar"_s));

    TestDb db;
    fill(db);
    QTemporaryDir dir;
    const QString ics = dir.filePath(u"shifts.ics"_s);
    const ProgramRun run = runProgram({u"--database"_s, db.path(), u"--calendar"_s, u"--employee"_s,
                                       QString::number(m_employeeA), u"--from"_s, from.toString(Qt::ISODate),
                                       u"--to"_s, to.toString(Qt::ISODate), u"--out"_s, ics});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QFile file(ics);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // An iCalendar file opens with this line and uses CRLF line endings.
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(text.contains("X-WR-CALNAME:"));
    // The calendar request without --from and --to, for employee 1, must end with usage code 64.
    QCOMPARE(runProgram({u"--database"_s, db.path(), u"--calendar"_s, u"--employee"_s, u"1"_s, u"--out"_s, ics}).code,
             64);
}

QTEST_MAIN(TestHeadlessReports)
#include "tst_headlessreports.moc"
