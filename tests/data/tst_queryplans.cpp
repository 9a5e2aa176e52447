// The heavy searches of a bounded period (schedule, time card, roster, pending shifts, the booking
// and shift reports of a stretch of dates) reach
// the bookings and communications through an index bounded by the period's dates: the plan
// SQLite makes for every statement they run shows no full scan of tblSchedule or tblcall, and
// no index lookup of them that ignores the dates. The statements are the ones the searches
// really run, caught by SQLite's statement trace. SQLite only: the plans and the trace are
// SQLite's own (tst_enginegrids compares the same searches' results on PostgreSQL).
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "reports/BookingReports.h"
#include "reports/TimeCard.h"
#include "sample/SampleCentre.h"
#include "scheduling/PendingShifts.h"
#include "scheduling/Roster.h"
#include "scheduling/Schedule.h"
#include "shifts/ShiftReports.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QTest>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <sqlite3.h>

namespace {

const QDate today(2027, 3, 17);
const QDate monthStart(2026, 11, 1);
const QDate monthEnd(2026, 11, 30);

// Qt's SQLite driver loads the system SQLite; its trace function is found in the process, so
// the test needs no link of its own against the library.
using TraceFunction = int (*)(sqlite3 *, unsigned, int (*)(unsigned, void *, void *, void *), void *);

int collect(unsigned type, void *context, void *, void *sql)
{
    if (type == SQLITE_TRACE_STMT && sql)
        static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
    return 0;
}

// The statements work runs on db.
QStringList statementsOf(Database &db, const std::function<void()> &work)
{
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return {};
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    // The driver's plugin loads the library privately: ask the loaded copy by name.
    void *library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto trace =
        reinterpret_cast<TraceFunction>(dlsym(library ? library : RTLD_DEFAULT, "sqlite3_trace_v2"));
    if (!trace || !connection) {
        if (library)
            dlclose(library);
        return {};
    }
    QStringList statements;
    trace(connection, SQLITE_TRACE_STMT, collect, &statements);
    work();
    trace(connection, 0, nullptr, nullptr);
    if (library)
        dlclose(library);
    return statements;
}

// The names a statement gives tblSchedule and tblcall: the tables themselves and their aliases.
QStringList namesOfHeavyTables(const QString &sql)
{
    static const QRegularExpression table(
        QStringLiteral("\\b(tblSchedule|tblcall)\\b(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {
        QStringLiteral("join"),  QStringLiteral("where"), QStringLiteral("on"),    QStringLiteral("left"),
        QStringLiteral("inner"), QStringLiteral("order"), QStringLiteral("group"), QStringLiteral("set"),
        QStringLiteral("cross"), QStringLiteral("union"), QStringLiteral("limit")};
    QStringList names;
    for (auto it = table.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        names << m.captured(1);
        if (!m.captured(2).isEmpty() && !keywords.contains(m.captured(2).toLower()))
            names << m.captured(2);
    }
    names.removeDuplicates();
    return names;
}

// The plan's steps over tblSchedule or tblcall that read more than the period: a full scan,
// or an index lookup whose constraint has no date.
QStringList unboundedSteps(Database &db, const QString &sql)
{
    const QStringList names = namesOfHeavyTables(sql);
    if (names.isEmpty())
        return {};
    QSqlQuery plan(db.connection());
    if (!plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        return {QStringLiteral("cannot plan: ") + sql};
    for (qsizetype i = 0, marks = sql.count(u'?'); i < marks; ++i)
        plan.addBindValue(QVariant());
    if (!plan.exec())
        return {QStringLiteral("cannot plan: ") + sql};
    QStringList bad;
    while (plan.next()) {
        const QString step = plan.value(3).toString();
        for (const QString &name : names) {
            const QString n = QRegularExpression::escape(name);
            const QRegularExpression scan(QStringLiteral("^SCAN %1\\b").arg(n),
                                          QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression search(
                QStringLiteral("^SEARCH %1 USING (?:COVERING )?INDEX \\S+ \\(([^)]*)\\)").arg(n),
                QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression dated(QStringLiteral("_dt\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch lookup = search.match(step);
            if (scan.match(step).hasMatch()
                || (lookup.hasMatch() && !dated.match(lookup.captured(1)).hasMatch()))
                bad << step + QStringLiteral("    in    ") + sql;
        }
    }
    return bad;
}

} // namespace

class TestQueryPlans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SampleOptions options;
        options.employees = 60;
        options.today = today;
        SampleCentre::fill(*m_db, options);
    }

    void periodSearchesReadThePeriodOnly_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("statistics");
        for (const char *search :
             {"schedule", "time card", "roster", "pending shifts", "booking report", "shift report"}) {
            QTest::addRow("%s, with statistics", search) << QString::fromLatin1(search) << true;
            QTest::addRow("%s, without statistics", search) << QString::fromLatin1(search) << false;
        }
    }

    void periodSearchesReadThePeriodOnly()
    {
        QFETCH(QString, search);
        QFETCH(bool, statistics);
        Database &db = *m_db;
        if (!statistics) {
            // Forget what ANALYZE learned: the plans of a database that has never had it.
            db.execute(QStringLiteral("DELETE FROM sqlite_stat1"));
            db.execute(QStringLiteral("ANALYZE sqlite_schema"));
        }
        SilentPrompter prompter;
        const QStringList statements = statementsOf(db, [&] {
            if (search == QLatin1String("schedule")) {
                Schedule::Request r;
                r.from = monthStart;
                r.to = monthEnd;
                QVERIFY(Schedule::search(db, prompter, r).grid.rows() > 2);
            } else if (search == QLatin1String("time card")) {
                TimeCard::Request r;
                r.from = monthStart;
                r.to = monthEnd;
                QVERIFY(TimeCard::search(db, prompter, r).found());
            } else if (search == QLatin1String("booking report")) {
                BookingReport::Request r;
                r.byDate = true;
                r.from = monthStart;
                r.to = monthEnd;
                QVERIFY(BookingReport::search(db, prompter, r).found());
            } else if (search == QLatin1String("shift report")) {
                ShiftReports::BookingSheetRequest r;
                r.byDate = true;
                r.from = monthStart;
                r.to = monthEnd;
                QVERIFY(ShiftReports::bookingSheet(db, prompter, r));
            } else if (search == QLatin1String("roster")) {
                DatePeriod period;
                period.period = DatePeriod::Kind::Between;
                period.from = monthStart;
                period.to = monthEnd;
                QVERIFY(!Roster::search(db, prompter, Roster::Filter {}, period).bookings.isEmpty());
            } else {
                QVERIFY(PendingShifts::search(db, prompter, PendingShifts::Filter {}, monthStart,
                                              PendingShifts::Span::Month));
            }
        });
        if (!statistics)
            db.execute(QStringLiteral("ANALYZE"));
        QVERIFY2(!statements.isEmpty(), "no statement was traced");
        QStringList bad;
        int heavy = 0;
        for (const QString &sql : statements) {
            if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                continue;
            heavy += namesOfHeavyTables(sql).isEmpty() ? 0 : 1;
            bad += unboundedSteps(db, sql);
        }
        QVERIFY2(heavy > 0, "the search read neither bookings nor communications");
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    }

    void theCheckSeesAFullScan()
    {
        // The check itself: a query with no date bound is caught.
        const QStringList bad = unboundedSteps(
            *m_db, QStringLiteral("SELECT s.sc_EmpID FROM tblSchedule s WHERE s.sc_remark = ?"));
        QCOMPARE(bad.size(), 1);
        QVERIFY(unboundedSteps(*m_db,
                               QStringLiteral("SELECT s.sc_EmpID FROM tblSchedule s WHERE s.sc_Dt >= ? "
                                              "AND s.sc_Dt <= ?"))
                    .isEmpty());
    }

private:
    TestDb m_db;
};

QTEST_GUILESS_MAIN(TestQueryPlans)
#include "tst_queryplans.moc"
