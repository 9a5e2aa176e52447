// One small sample centre written into SQLite and into PostgreSQL: every report and list that
// returns a grid shows the same cells on both, in the same order. A cell that differs is a fault
// of the engine-neutral SQL (a missing ORDER BY, a date stored or compared differently, rows lost
// to a statement run before the previous one's rows were read).
#include "attendance/AttendanceReports.h"
#include "attendance/LateEntries.h"
#include "data/RowStream.h"
#include "data/Schema.h"
#include "employees/EmployeeSearch.h"
#include "employees/TeamLeader.h"
#include "refdata/CommOutputs.h"
#include "refdata/EntryLists.h"
#include "refdata/Holidays.h"
#include "refdata/Pagers.h"
#include "refdata/ReferenceReports.h"
#include "refdata/TrackingCodes.h"
#include "reminders/ReminderSearch.h"
#include "reports/ActivityCharts.h"
#include "reports/BookingReports.h"
#include "reports/CommunicationReports.h"
#include "reports/CurrentlyWorking.h"
#include "reports/DayWorkReports.h"
#include "reports/Overtime.h"
#include "reports/Performance.h"
#include "reports/Seniority.h"
#include "reports/TimeCard.h"
#include "sample/SampleCentre.h"
#include "scheduling/Availability.h"
#include "scheduling/PendingShifts.h"
#include "scheduling/Roster.h"
#include "scheduling/Schedule.h"
#include "scheduling/SwitchReport.h"
#include "shifts/ShiftCancellation.h"
#include "shifts/ShiftReports.h"
#include "shifts/Training.h"
#include "support/TestSupport.h"
#include "users/UserAccounts.h"
#include "users/UserLogs.h"

#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The day the sample centre takes as today; the currently working grid asks about 10:00 on it.
const QDate today(2027, 3, 17);
// A stretch of past and coming bookings, holidays, weekends and month ends.
const QDate from(2026, 11, 20);
// from and to bound every request that goes through between(), and several others that set their
// dates themselves.
const QDate to(2027, 4, 10);

// What both databases hold the same of, read from the SQLite one.
struct Facts
{
    // Each fact is read once from SQLite, with ties broken by id, and then used as is on both
    // engines, which hold the same rows as sameCentreOnBoth checks.
    int employee = 0; // the employee with the most bookings
    int recordsEmployee = 0; // the employee with the most records
    QString shift; // the first shift
    int callCenter = 0;
    int teamLeader = 0;
    QList<int> outputs;
    // The generator's last date plus seven days; the availability week starts here.
    QDate afterLastBooking;
};

using Build = std::function<Table(Database &, Prompter &, const Facts &)>;

// Sets a Between period over from..to on any request type with period, from and to fields. The
// request is taken and returned by value, so the function can wrap a temporary such as
// Overtime::Request {}.
template<typename Request> Request between(Request r)
{
    r.period = DatePeriod::Kind::Between;
    r.from = from;
    r.to = to;
    return r;
}

// Quotes a cell so that an empty text or a space stays visible. A cell past this grid's edge, one
// the other grid has and this one lacks, is written as (none).
QString cell(const Table &t, int row, int col)
{
    return row < t.rows() && col < t.cols() ? QLatin1Char('"') + t.text(row, col) + QLatin1Char('"')
                                            : QStringLiteral("(none)");
}

// The first place the two grids differ, or an empty text.
QString firstDifference(const Table &sqlite, const Table &postgres, const QString &sqliteName = QStringLiteral("SQLite"),
                        const QString &postgresName = QStringLiteral("PostgreSQL"))
{
    // Kept as a prefix of whatever is returned, so a size mismatch is always reported, for example
    // "SQLite 12 x 5, PostgreSQL 11 x 5; ".
    QString sizes;
    if (sqlite.rows() != postgres.rows() || sqlite.cols() != postgres.cols())
        sizes = QStringLiteral("%5 %1 x %2, %6 %3 x %4; ")
                    .arg(sqlite.rows())
                    .arg(sqlite.cols())
                    .arg(postgres.rows())
                    .arg(postgres.cols())
                    .arg(sqliteName, postgresName);
    // Walking the larger of both sizes turns an extra row or column into a difference at its first
    // cell, where one side reads (none).
    const int rows = std::max(sqlite.rows(), postgres.rows());
    const int cols = std::max(sqlite.cols(), postgres.cols());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool both =
                r < sqlite.rows() && r < postgres.rows() && c < sqlite.cols() && c < postgres.cols();
            // Text and background must both match, and a cell outside either grid never matches.
            if (both && sqlite.text(r, c) == postgres.text(r, c)
                && sqlite.background(r, c) == postgres.background(r, c))
                continue;
            QString what = QStringLiteral("%1first difference at row %2, column %3: %6 %4, %7 %5")
                               .arg(sizes)
                               .arg(r)
                               .arg(c)
                               .arg(cell(sqlite, r, c), cell(postgres, r, c), sqliteName, postgresName);
            // When the texts are equal, it was the backgrounds that differed; value_or(-1) writes
            // a missing colour as -1.
            if (both && sqlite.text(r, c) == postgres.text(r, c))
                what += QStringLiteral(" (colour %1 against %2)")
                            .arg(sqlite.background(r, c).value_or(-1))
                            .arg(postgres.background(r, c).value_or(-1));
            // Both whole rows are added for context; std::min falls back to the last row of a grid
            // shorter than r.
            return what + QStringLiteral("; %1 row: ").arg(sqliteName)
                + sqlite.rowTexts(std::min(r, sqlite.rows() - 1)).join(u'|')
                + QStringLiteral("; %1 row: ").arg(postgresName)
                + (postgres.rows() ? postgres.rowTexts(std::min(r, postgres.rows() - 1)).join(u'|')
                                   : QString());
        }
    }
    // Layout is compared only once every cell has matched.
    for (int c = 0; c < cols; ++c) {
        if (sqlite.colWidth(c) != postgres.colWidth(c) || sqlite.colAlignment(c) != postgres.colAlignment(c))
            return QStringLiteral("column %1 is laid out differently").arg(c);
    }
    // Empty when everything matches. Grids with no columns, such as 3 x 0 against 5 x 0, skip both
    // loops entirely, and returning sizes still reports them.
    return sizes;
}

// What the sample centre leaves out, the same on both: users and their sessions and failed
// logins, reminders, switches. Several rows share a date and a time, so a grid whose order
// leaves ties open shows it.
void addUsersRemindersAndSwitches(Database &db)
{
    // Three accounts; the logs below refer to users by the numbers 1 to 3.
    const QString users[][2] = {{QStringLiteral("chief"), QStringLiteral("Admin")},
                                {QStringLiteral("ann"), QStringLiteral("Scheduler")},
                                {QStringLiteral("bob"), QStringLiteral("Scheduler")}};
    for (const auto &[name, type] : users)
        db.insert(QStringLiteral("tbluser"),
                  {{QStringLiteral("us_UN"), name},
                   {QStringLiteral("us_PW"), QStringLiteral("not a hash")},
                   {QStringLiteral("us_Type"), type}});
    // Nulls that still carry a type, QTime and int, for the columns left empty below.
    const QVariant noTime(QMetaType(QMetaType::QTime));
    const QVariant noUser(QMetaType(QMetaType::Int));
    // Thirty sessions, four a day from 4 January, starting at 08:00, 09:00 or 10:00 in turn.
    // Sessions i = 0 and i = 3 both fall on 4 January at 08:00. Each seventh session, i = 0, 7,
    // 14, 21 and 28, has no logout time.
    for (int i = 0; i < 30; ++i) {
        const QTime in(8 + i % 3, 0);
        db.insert(QStringLiteral("tbluserlogs"),
                  {{QStringLiteral("ul_UserID"), 1 + i % 3},
                   {QStringLiteral("ul_sessionID"), i + 1},
                   {QStringLiteral("ul_Dt"), QDate(2027, 1, 4).addDays(i / 4)},
                   {QStringLiteral("ul_TimeIN"), in},
                   {QStringLiteral("ul_TimeOut"), i % 7 == 0 ? noTime : QVariant(in.addSecs(3 * 3600))}});
    }
    // Eight failed logins, two a day at 08:00 and 09:00; the odd ones name user 2 and the even
    // ones no user.
    for (int i = 0; i < 8; ++i)
        db.insert(QStringLiteral("tblloginfail"),
                  {{QStringLiteral("lf_UserID"), i % 2 ? QVariant(2) : noUser},
                   {QStringLiteral("lf_Dt"), QDate(2027, 1, 4).addDays(i / 2)},
                   {QStringLiteral("lf_Time"), QTime(8 + i % 2, 0)}});
    // Twenty reminders for chief, five a day from 10 March, at 09:30 or 10:30 in turn. They use
    // three memo texts, and the status alternates between 0 and 1.
    for (int i = 0; i < 20; ++i)
        db.insert(QStringLiteral("tblRem"),
                  {{QStringLiteral("Rem_DT"), QDate(2027, 3, 10).addDays(i / 5)},
                   {QStringLiteral("Rem_Time"), QTime(9 + i % 2, 30)},
                   {QStringLiteral("Rem_Memo"), QStringLiteral("Call back %1").arg(i % 3)},
                   {QStringLiteral("Rem_UserName"), QStringLiteral("chief")},
                   {QStringLiteral("Rem_Status"), i % 2}});
    // Employees are taken in id order and the first shift by sft_order, so the switches name the
    // same people and shift on both engines.
    QList<int> employees;
    Query q = db.query(QStringLiteral("SELECT emp_empid FROM tblemployee ORDER BY emp_empid"));
    while (q.next())
        employees << q.integer(0);
    const QString shift =
        db.scalar(QStringLiteral("SELECT sft_shiftid FROM tblshift ORDER BY sft_order LIMIT 1")).toString();
    // Twelve switches, three a day from 1 February, all at 10:00 under team leader 1, so only the
    // SQL's own order separates each day's three. Every fourth switch is Denied and every odd one
    // a Swap. Each pairs the i-th employee with the one five places on, wrapping at the end of the
    // list, for dates seven and eight days later.
    for (int i = 0; i < 12; ++i) {
        const QDate date = QDate(2027, 2, 1).addDays(i / 3);
        db.insert(
            QStringLiteral("tblswitch"),
            {{QStringLiteral("sw_id"), i + 1},
             {QStringLiteral("sw_date"), date},
             {QStringLiteral("Sw_time"), QTime(10, 0)},
             {QStringLiteral("sw_Teamleader"), 1},
             {QStringLiteral("sw_result"), i % 4 ? QStringLiteral("Accepted") : QStringLiteral("Denied")},
             {QStringLiteral("sw_swap_switch"), i % 2 ? QStringLiteral("Swap") : QStringLiteral("Switch")},
             {QStringLiteral("sw_EmpID1"), employees.value(i % employees.size())},
             {QStringLiteral("sw_EmpID2"), employees.value((i + 5) % employees.size())},
             {QStringLiteral("sw_sft1"), shift},
             {QStringLiteral("sw_sft2"), shift},
             {QStringLiteral("sw_dt1"), date.addDays(7)},
             {QStringLiteral("sw_dt2"), date.addDays(8)}});
    }
}

} // namespace

// Declared as a metatype so a std::function can serve as a QTest data column.
Q_DECLARE_METATYPE(Build)
using MakeReport = std::function<std::unique_ptr<RowReport>(Database &, Prompter &)>;
Q_DECLARE_METATYPE(MakeReport)

class TestEngineGrids : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameCentreOnBoth();
    void sameGrid_data();
    void sameGrid();
    void streamedGridIsTheWholeGrid_data();
    void streamedGridIsTheWholeGrid();

private:
    // Both databases are filled from the same options in initTestCase and shared by every test;
    // the facts come from SQLite.
    std::unique_ptr<TestDb> m_sqlite;
    std::unique_ptr<TestDb> m_postgres;
    Facts m_facts;
};

// Fills both databases alike and adds the extra rows. It then rewrites half of each PostgreSQL
// table so the physical order differs, checks that it does, and reads the facts.
void TestEngineGrids::initTestCase()
{
    useTestLocale();
    // Setup goes no further when requirePostgres() returns false.
    if (!requirePostgres())
        return;
    // The same size, seed and today on both engines, so the generator writes the same centre
    // twice; only the SQLite summary is kept.
    SampleOptions options;
    options.employees = 24;
    options.seed = 11;
    options.today = today;
    m_sqlite = std::make_unique<TestDb>(SqlDialect::Engine::Sqlite);
    m_postgres = std::make_unique<TestDb>(SqlDialect::Engine::Postgres);
    const SampleSummary summary = SampleCentre::fill(**m_sqlite, options);
    SampleCentre::fill(**m_postgres, options);
    m_facts.afterLastBooking = summary.to.addDays(7);
    for (TestDb *testDb : {m_sqlite.get(), m_postgres.get()}) {
        // The sample books no overtime: one booking in five becomes overtime, the same on both.
        (*testDb)->execute(QStringLiteral("UPDATE tblSchedule SET sc_overtime = 1 WHERE sc_ID % 5 = 0"));
        addUsersRemindersAndSwitches(**testDb);
    }
    // Rows come back in the order they were written when nothing else decides it, on both
    // engines alike for freshly filled tables. Every other row of each PostgreSQL table is
    // written again, which moves it to the end of its table: a grid whose order the SQL leaves
    // open then differs.
    for (const Schema::Table &table : Schema::tables()) {
        // Tables for which the schema names no insertion-order column, or whose columns are all
        // AutoNumber, are left alone.
        const QString order = Schema::insertionOrderColumn(table.name);
        // The first column that is not AutoNumber is set to its own value, in the form UPDATE t
        // SET c = c WHERE o % 2 = 0. The data stays equal to SQLite's; only where the row lies in
        // the table changes.
        const auto column =
            std::find_if(table.columns.cbegin(), table.columns.cend(),
                         [](const Schema::Column &c) { return c.type != Schema::ColumnType::AutoNumber; });
        if (order.isEmpty() || column == table.columns.cend())
            continue;
        (*m_postgres)
            ->execute(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 % 2 = 0")
                          .arg(table.name, column->name, order));
    }

    // The shuffle took: read without an order, the PostgreSQL bookings no longer come by id.
    {
        Query q = (*m_postgres)->query(QStringLiteral("SELECT sc_ID FROM tblSchedule"));
        bool inOrder = true;
        // last starts at 0 and takes each id after the comparison, so inOrder survives only if
        // every id exceeds the one before. A single step back is enough for the check to pass.
        for (int last = 0; q.next(); last = q.integer(0))
            inOrder = inOrder && q.integer(0) > last;
        QVERIFY(!inOrder);
    }

    Database &db = **m_sqlite;
    // Counts only bookings with sc_status 1, and ties go to the lowest id so the pick is fixed.
    m_facts.employee = db.scalar(QStringLiteral("SELECT sc_EmpID FROM tblSchedule WHERE sc_status = 1 "
                                                "GROUP BY sc_EmpID ORDER BY count(*) DESC, sc_EmpID LIMIT 1"))
                           .toInt();
    // The employee with the most tblEmpDisc rows, used for the records section of the activity
    // report.
    m_facts.recordsEmployee = db.scalar(QStringLiteral("SELECT edi_EmpID FROM tblEmpDisc GROUP BY edi_EmpID "
                                                       "ORDER BY count(*) DESC, edi_EmpID LIMIT 1"))
                                  .toInt();
    m_facts.shift =
        db.scalar(QStringLiteral("SELECT sft_shiftid FROM tblshift ORDER BY sft_order LIMIT 1")).toString();
    // The lowest ids stand for the first call centre and the first team leader.
    m_facts.callCenter =
        db.scalar(QStringLiteral("SELECT po_positionid FROM tblposition ORDER BY po_positionid LIMIT 1"))
            .toInt();
    m_facts.teamLeader =
        db.scalar(QStringLiteral("SELECT tl_id FROM tblteamleader ORDER BY tl_id LIMIT 1")).toInt();
    // Every output id in id order, used as the communication graph's outputIds.
    Query q = db.query(QStringLiteral("SELECT comm_id FROM tblcommoutput ORDER BY comm_id"));
    while (q.next())
        m_facts.outputs << q.integer(0);
}

void TestEngineGrids::sameCentreOnBoth()
{
    // Every row the generator wrote, on both, in the order each table was filled.
    const char *const tables[][2] = {
        {"tblemployee", "emp_empid"}, {"tblshift", "sft_order"},   {"tblSchedule", "sc_ID"},
        {"tblcall", "ca_id"},         {"tblTrained", "tr_ID"},     {"tblSftCancel", "can_id"},
        {"tbllateemp", "lt_id"},      {"tblEmpAbsense", "eab_ID"}, {"tblEmpDisc", "edi_ID"}};
    // Both engines' rows are read in step under the same ORDER BY; moreA == moreB fails on the
    // first row only one engine has.
    for (const auto &[name, order] : tables) {
        const QString table = QString::fromLatin1(name);
        // The column count comes from SQLite's record of the table and is used for both queries.
        const int columns = int(m_sqlite->db().connection().record(table).count());
        QVERIFY(columns > 0);
        const QString sql =
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, QString::fromLatin1(order));
        Query a = m_sqlite->db().query(sql);
        Query b = m_postgres->db().query(sql);
        int row = 0;
        for (;; ++row) {
            const bool moreA = a.next();
            const bool moreB = b.next();
            QVERIFY2(moreA == moreB,
                     qPrintable(QStringLiteral("%1: row %2 on one engine only").arg(table).arg(row)));
            if (!moreA)
                break;
            // Differing texts are not yet a failure, because the same value may come back typed
            // differently from each engine.
            for (int c = 0; c < columns; ++c) {
                // Dates and times are read as the program reads them.
                const QVariant va = a.value(c), vb = b.value(c);
                const QString ta = Query::toText(va), tb = Query::toText(vb);
                if (ta == tb)
                    continue;
                // Two values count as the same date when both the date and the time match. A value
                // with no date counts as the same when it reads as the same time.
                const bool sameDate = Query::toDate(va).isValid() && Query::toDate(va) == Query::toDate(vb)
                    && Query::toTime(va) == Query::toTime(vb);
                const bool sameTime = !Query::toDate(va).isValid() && Query::toTime(va).isValid()
                    && Query::toTime(va) == Query::toTime(vb);
                // Numbers compare by value, except when a text is empty: a null and a 0 would both
                // convert to 0.
                const bool sameNumber = va.toDouble() == vb.toDouble() && !ta.isEmpty() && !tb.isEmpty();
                QVERIFY2(sameDate || sameTime || sameNumber,
                         qPrintable(QStringLiteral("%1 row %2 column %3: SQLite \"%4\", PostgreSQL \"%5\"")
                                        .arg(table)
                                        .arg(row)
                                        .arg(c)
                                        .arg(ta, tb)));
            }
        }
        // A table with no rows would compare as equal without proving anything.
        QVERIFY2(row > 0, name);
    }
}

// Each row is a Build that sameGrid runs once per engine. It returns the report's grid, or an
// empty Table when the report gives none, which sameGrid then fails as empty.
void TestEngineGrids::sameGrid_data()
{
    QTest::addColumn<Build>("build");
    const auto add = [](const char *name, Build build) { QTest::newRow(name) << build; };

    add("booking report", [](Database &db, Prompter &p, const Facts &) {
        BookingReport::Request r;
        r.byDate = true;
        r.from = from;
        r.to = to;
        return BookingReport::search(db, p, r).table;
    });
    add("booking detail", [](Database &db, Prompter &, const Facts &f) {
        // f.employee has the most bookings, so the detail grid is long.
        return BookingDetail::search(db, {f.employee, from, to});
    });
    add("overtime", [](Database &db, Prompter &p, const Facts &) {
        return Overtime::search(db, p, between(Overtime::Request {})).table;
    });
    add("overtime by last name", [](Database &db, Prompter &p, const Facts &) {
        Overtime::Request r = between(Overtime::Request {});
        r.order = Overtime::Order::LastName;
        return Overtime::search(db, p, r).table;
    });
    // Two weeks around today, from 28 February to 13 March 2027.
    add("time card", [](Database &db, Prompter &p, const Facts &) {
        TimeCard::Request r;
        r.from = QDate(2027, 2, 28);
        r.to = QDate(2027, 3, 13);
        return TimeCard::search(db, p, r).table;
    });
    add("holidays worked", [](Database &db, Prompter &p, const Facts &) {
        return DayWorkReports::search(db, p, DayWorkReports::Days::Holidays,
                                      between(DayWorkReports::Request {}))
            .table;
    });
    add("weekends worked", [](Database &db, Prompter &p, const Facts &) {
        return DayWorkReports::search(db, p, DayWorkReports::Days::Weekends,
                                      between(DayWorkReports::Request {}))
            .table;
    });
    add("full-time seniority", [](Database &db, Prompter &p, const Facts &) {
        Seniority::FullTimeRequest r;
        r.status = QStringLiteral("All");
        return Seniority::fullTime(db, p, r).table;
    });
    add("part-time seniority",
        [](Database &db, Prompter &p, const Facts &) { return Seniority::partTime(db, p, false, {}); });
    add("communications", [](Database &db, Prompter &p, const Facts &) {
        CommunicationReports::CallSearch r;
        r.byDate = true;
        r.dateFrom = from;
        r.dateTo = to;
        return CommunicationReports::search(db, p, r).table;
    });
    add("communications of a year", [](Database &db, Prompter &, const Facts &f) {
        return CommunicationReports::yearSummary(db, f.employee, 2026);
    });
    add("communication graph", [](Database &db, Prompter &p, const Facts &f) {
        // A graph of 2026 for the first team leader over every output.
        CommunicationReports::GraphRequest r;
        r.byTeamLeader = true;
        r.teamLeaderId = f.teamLeader;
        r.year = QStringLiteral("2026");
        r.outputIds = f.outputs;
        return CommunicationReports::graph(db, p, r).table;
    });
    add("activity chart", [](Database &db, Prompter &p, const Facts &) {
        ActivityCharts::ChartRequest r;
        r.from = from;
        r.to = to;
        r.selectAll();
        return ActivityCharts::activityChart(db, p, r).table;
    });
    add("monthly calendar", [](Database &db, Prompter &, const Facts &f) {
        ActivityCharts::Details d;
        d.selectAll();
        return ActivityCharts::monthlyCalendar(db, f.employee, 2027, 2, d);
    });
    add("weekly chart", [](Database &db, Prompter &, const Facts &) {
        ActivityCharts::Details d;
        d.selectAll();
        return ActivityCharts::weeklyChart(db, QDate(2027, 3, 10), d);
    });
    add("tracking chart",
        [](Database &db, Prompter &, const Facts &) { return ActivityCharts::trackingChart(db, 2026, 12); });
    // Four rows come from one Performance search, each returning one of its four tables by the
    // same index as names. The period is then set to Complete, replacing the Between set by
    // between(). Section 1 uses the employee with the most records.
    for (int section = 0; section < 4; ++section) {
        static const char *const names[] = {"employee activity: shifts", "employee activity: records",
                                            "employee activity: tracking",
                                            "employee activity: communications"};
        add(names[section], [section](Database &db, Prompter &p, const Facts &f) {
            Performance::Request r = between(Performance::Request {});
            r.period = DatePeriod::Kind::Complete;
            r.employeeId = section == 1 ? f.recordsEmployee : f.employee;
            // The name box holds the chosen employee's name, as the screen hands it over.
            r.name =
                db.scalar(QStringLiteral("SELECT emp_emplastname || ' ' || emp_empfirstname FROM tblemployee "
                                         "WHERE emp_empid = ?"),
                          {r.employeeId})
                    .toString();
            const Performance::Result result = Performance::search(db, p, r);
            const Table *tables[] = {&result.shifts, &result.records, &result.tracking,
                                     &result.communications};
            return *tables[section];
        });
    }
    add("currently working", [](Database &db, Prompter &, const Facts &) {
        // Asks who is working at 10:00 on today.
        return CurrentlyWorking::list(db, QDateTime(today, QTime(10, 0)));
    });
    add("schedule", [](Database &db, Prompter &p, const Facts &) {
        Schedule::Request r;
        r.from = QDate(2027, 3, 1);
        r.to = QDate(2027, 3, 31);
        return Schedule::search(db, p, r).grid;
    });
    add("roster", [](Database &db, Prompter &p, const Facts &) {
        DatePeriod period = between(DatePeriod {});
        period.from = QDate(2027, 3, 1);
        period.to = QDate(2027, 3, 14);
        return Roster::rosterTable(Roster::search(db, p, Roster::Filter {}, period));
    });
    add("roster by last name", [](Database &db, Prompter &p, const Facts &) {
        DatePeriod period = between(DatePeriod {});
        period.from = QDate(2027, 3, 1);
        period.to = QDate(2027, 3, 14);
        Roster::Filter filter;
        filter.order = Roster::Order::LastName;
        return Roster::rosterTable(Roster::search(db, p, filter, period));
    });
    // Flattens the days into one grid. Column 0 holds the day's caption and the rest hold its
    // cells with their backgrounds; the width grows to the widest day plus one.
    add("weekly roster", [](Database &db, Prompter &p, const Facts &) {
        Table all;
        for (const Roster::WeekDay &day : Roster::weekly(db, p, Roster::Filter {}, QDate(2027, 3, 10))) {
            for (int r = 0; r < day.table.rows(); ++r) {
                const int row = all.appendRow();
                if (all.cols() < day.table.cols() + 1)
                    all.setCols(day.table.cols() + 1);
                all.setText(row, 0, day.caption);
                for (int c = 0; c < day.table.cols(); ++c) {
                    all.setText(row, c + 1, day.table.text(r, c));
                    all.setBackground(row, c + 1, day.table.background(r, c));
                }
            }
        }
        return all;
    });
    add("pending shifts", [](Database &db, Prompter &p, const Facts &) {
        // No grid becomes an empty Table, which sameGrid then reports as empty.
        const auto grid = PendingShifts::search(db, p, PendingShifts::Filter {}, QDate(2027, 3, 20),
                                                PendingShifts::Span::Month);
        return grid ? grid->table : Table();
    });
    // Flattened the same way as the weekly roster, but only the texts are copied.
    add("upcoming pending shifts", [](Database &db, Prompter &, const Facts &) {
        Table all;
        for (const PendingShifts::UpcomingDay &day :
             PendingShifts::upcoming(db, PendingShifts::Filter {}, QDate(2027, 3, 20))) {
            for (int r = 0; r < day.table.rows(); ++r) {
                const int row = all.appendRow();
                if (all.cols() < day.table.cols() + 1)
                    all.setCols(day.table.cols() + 1);
                all.setText(row, 0, day.caption);
                for (int c = 0; c < day.table.cols(); ++c)
                    all.setText(row, c + 1, day.table.text(r, c));
            }
        }
        return all;
    });
    // One row per ranking; names is indexed by int(ranking).
    for (const Availability::Ranking ranking :
         {Availability::Ranking::TotalShifts, Availability::Ranking::Seniority,
          Availability::Ranking::Both}) {
        static const char *const names[] = {"availability by total shifts", "availability by seniority",
                                            "availability by both"};
        add(names[int(ranking)], [ranking](Database &db, Prompter &p, const Facts &f) {
            // A week after the last booking: everybody is free, and the rules and rankings decide.
            Availability::Request r;
            r.shiftId = f.shift;
            r.from = f.afterLastBooking;
            r.to = f.afterLastBooking.addDays(6);
            r.scoreFrom = QDate(2026, 9, 1);
            r.scoreTo = QDate(2027, 3, 16);
            r.byTrained = false;
            r.byEmployeeType = false;
            r.ranking = ranking;
            return Availability::search(db, p, r).table;
        });
    }
    add("switches", [](Database &db, Prompter &p, const Facts &) {
        return SwitchReport::search(db, p, between(SwitchReport::Request {})).grid;
    });
    add("users", [](Database &db, Prompter &, const Facts &) { return UserAccounts::userReport(db); });
    add("user log", [](Database &db, Prompter &p, const Facts &) {
        UserLogs::Search r;
        r.period = DatePeriod::Kind::Complete;
        return UserLogs::search(db, p, r).table;
    });
    // The same search with failed logins added: several of those rows share a date and time, and
    // one in two has no user.
    add("user log with failed logins", [](Database &db, Prompter &p, const Facts &) {
        UserLogs::Search r;
        r.period = DatePeriod::Kind::Complete;
        r.withFailedLogins = true;
        return UserLogs::search(db, p, r).table;
    });
    // Searches the reminders of chief, the only name written into Rem_UserName.
    add("reminders", [](Database &db, Prompter &p, const Facts &) {
        ReminderSearch::Request r;
        r.period = DatePeriod::Kind::Complete;
        const auto result = ReminderSearch::search(db, p, QStringLiteral("chief"), r);
        return result ? result->table : Table();
    });
    add("shifts",
        [](Database &db, Prompter &p, const Facts &) { return ShiftReports::searchShifts(db, p, {}).table; });
    add("booking sheet", [](Database &db, Prompter &p, const Facts &) {
        ShiftReports::BookingSheetRequest r;
        r.byDate = true;
        r.from = QDate(2027, 3, 1);
        r.to = QDate(2027, 3, 7);
        // bookingSheet gives an optional, and no sheet becomes an empty Table.
        return ShiftReports::bookingSheet(db, p, r).value_or(Table());
    });
    add("training",
        [](Database &db, Prompter &p, const Facts &) { return Training::search(db, p, {}).table; });
    add("cancelled shifts", [](Database &db, Prompter &p, const Facts &) {
        const auto result = ShiftCancellation::search(db, p, {});
        return result ? result->table : Table();
    });
    add("late entries", [](Database &db, Prompter &p, const Facts &) {
        AttendanceReports::LateRequest r;
        r.byDate = true;
        r.dateFrom = from;
        r.dateTo = to;
        return AttendanceReports::searchLate(db, p, r).table;
    });
    add("tracking", [](Database &db, Prompter &p, const Facts &) {
        AttendanceReports::TrackingRequest r;
        r.byDate = true;
        r.dateFrom = QDate(2025, 1, 1);
        r.dateTo = to;
        return AttendanceReports::searchTracking(db, p, r).table;
    });
    add("employee records", [](Database &db, Prompter &p, const Facts &) {
        return AttendanceReports::searchRecords(db, p, {}).table;
    });
    add("bookings of a day", [](Database &db, Prompter &, const Facts &) {
        return LateEntries::bookingsOn(db, QDate(2027, 3, 10)).table;
    });
    add("employee search", [](Database &db, Prompter &p, const Facts &) {
        EmployeeSearchRequest r;
        // build gives either a Statement or something else. Only a Statement is reported; anything
        // else yields an empty Table.
        const auto built = EmployeeSearch::build(r, db, p);
        return std::holds_alternative<EmployeeSearch::Statement>(built)
            ? EmployeeSearch::report(db, std::get<EmployeeSearch::Statement>(built))
            : Table();
    });
    add("team leader search", [](Database &db, Prompter &p, const Facts &) {
        TeamLeaderSearchRequest r;
        const auto built = TeamLeaderSearch::build(r, db, p);
        return std::holds_alternative<TeamLeaderSearch::Statement>(built)
            ? TeamLeaderSearch::report(db, std::get<TeamLeaderSearch::Statement>(built))
            : Table();
    });
    add("holiday list", [](Database &db, Prompter &, const Facts &) { return Holidays::list(db, {}); });
    add("pager list", [](Database &db, Prompter &, const Facts &) { return Pagers::list(db, {}); });
    add("tracking code list",
        [](Database &db, Prompter &, const Facts &) { return TrackingCodes::list(db, {}); });
    add("output list", [](Database &db, Prompter &, const Facts &) { return CommOutputs::list(db, {}); });
    add("holiday report",
        [](Database &db, Prompter &p, const Facts &) { return ReferenceReports::holidays(db, p, {}); });
    add("pager report",
        [](Database &db, Prompter &p, const Facts &) { return ReferenceReports::pagers(db, p, {}); });
    add("output report",
        [](Database &db, Prompter &p, const Facts &) { return ReferenceReports::outputs(db, p, {}); });
    add("tracking code report",
        [](Database &db, Prompter &p, const Facts &) { return ReferenceReports::trackingCodes(db, p, {}); });
}

// Each engine gets its own prompter. Both must have shown the same messages, the SQLite grid must
// hold more than one row, and then the grids must match cell by cell.
void TestEngineGrids::sameGrid()
{
    QFETCH(Build, build);
    ScriptedPrompter sqlitePrompter, postgresPrompter;
    const Table sqlite = build(**m_sqlite, sqlitePrompter, m_facts);
    const Table postgres = build(**m_postgres, postgresPrompter, m_facts);
    QCOMPARE(postgresPrompter.texts(), sqlitePrompter.texts());
    // A grid of nothing would prove nothing: the sample centre fills every report.
    QVERIFY2(sqlite.rows() > 1,
             qPrintable(QStringLiteral("the SQLite grid is empty: ") + sqlitePrompter.texts().join(u'|')));
    const QString difference = firstDifference(sqlite, postgres);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Each report runs twice, once per engine; a factory is stored because every run needs a fresh
// report object.
void TestEngineGrids::streamedGridIsTheWholeGrid_data()
{
    QTest::addColumn<MakeReport>("make");
    QTest::addColumn<bool>("postgres");
    const QList<std::pair<const char *, MakeReport>> reports = {
        {"booking report",
         [](Database &db, Prompter &p) { return BookingReport::plan(db, p, {}).report; }},
        {"booking report of a stretch",
         [](Database &db, Prompter &p) {
             BookingReport::Request r;
             r.byDate = true;
             r.from = from;
             r.to = to;
             return BookingReport::plan(db, p, r).report;
         }},
        {"shift report", [](Database &db, Prompter &p) { return ShiftReports::bookingSheetReport(db, p, {}); }},
    };
    for (const auto &[name, make] : reports) {
        QTest::addRow("%s, SQLite", name) << make << false;
        QTest::addRow("%s, PostgreSQL", name) << make << true;
    }
}

// A report streamed in parts into a grid, as the screens show it, is the report built at once:
// every cell, colour and total, in order.
void TestEngineGrids::streamedGridIsTheWholeGrid()
{
    QFETCH(MakeReport, make);
    QFETCH(bool, postgres);
    // The postgres column picks which database the report is both built and streamed from.
    TestDb &testDb = postgres ? *m_postgres : *m_sqlite;
    ScriptedPrompter prompter;
    // buildWhole uses a report made just for it, and the stream below gets a second one from make.
    const Table whole = make(*testDb, prompter)->buildWhole(*testDb);
    // More rows than firstPartRows plus the header means the first part is full and rows remain
    // for later parts.
    QVERIFY(whole.rows() > RowStream::firstPartRows + 1);

    RowStream stream(testDb.address(), make(*testDb, prompter));
    // After waitForFirstRows the heading and the first part can be taken, and that first part
    // holds exactly firstPartRows rows.
    stream.waitForFirstRows();
    Table streamed = stream.heading();
    QList<Table> parts = stream.takeParts();
    QVERIFY(!parts.isEmpty());
    QCOMPARE(parts.first().rows(), RowStream::firstPartRows);
    // The parts taken earlier are kept, and takeParts after waitForAll returns the rest, appended
    // behind them.
    stream.waitForAll();
    parts += stream.takeParts();
    QVERIFY(stream.failure().isEmpty());
    // Parts are appended to the heading in the order received, which rebuilds the grid the screens
    // would show.
    for (const Table &part : std::as_const(parts))
        streamed.appendRows(part);
    const QString difference = firstDifference(whole, streamed, QStringLiteral("whole"), QStringLiteral("streamed"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestEngineGrids)
#include "tst_enginegrids.moc"
