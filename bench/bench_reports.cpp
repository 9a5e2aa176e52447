// Times the hours reports on a centre of 500 employees, 80 shifts and three years of held
// bookings (every shift filled every day, one booking in ten as overtime), each against the
// same rows fetched by one bound query with no report built. Times are the process's CPU time,
// so that other work on a shared machine does not count.
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "reports/BookingReports.h"
#include "reports/Overtime.h"
#include "reports/TimeCard.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

// The sample centre the reports run over: 500 part-timers, 80 shifts of 8 hours with keys
// and pagers, and from 1 January 2024 three years of bookings, each shift held every day.
void fillReportsCentre(Database &db)
{
    const QDate firstDay(2024, 1, 1);
    const int days = 3 * 365;
    Transaction tx(db);
    const QVariant pt =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = ?"),
                  {QStringLiteral("PT")});
    const int leader = int(db.insert(QStringLiteral("tblteamleader"),
                                     {{QStringLiteral("tl_lastname"), QStringLiteral("Lead")}}));
    const int key =
        int(db.insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K")}}));
    const int pager =
        int(db.insert(QStringLiteral("tblPager"), {{QStringLiteral("pg_PagerID"), QStringLiteral("P")}}));
    QList<int> employees;
    for (int e = 0; e < 500; ++e)
        employees << int(db.insert(QStringLiteral("tblemployee"),
                                   {{QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e)},
                                    {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
                                    {QStringLiteral("emp_emptype"), pt},
                                    {QStringLiteral("emp_teamleaderid"), leader},
                                    {QStringLiteral("emp_Active"), 1}}));
    for (int s = 0; s < 80; ++s) {
        const QTime start(s % 24, 0);
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)},
                   {QStringLiteral("sft_description"), QStringLiteral("Shift %1").arg(s)},
                   {QStringLiteral("sft_starttime"), start},
                   {QStringLiteral("sft_endtime"), start.addSecs(8 * 3600)},
                   {QStringLiteral("sft_totalhours"), QTime(8, 0)},
                   {QStringLiteral("sft_timecard"), QTime(8, 0)},
                   {QStringLiteral("sft_keyid"), key},
                   {QStringLiteral("sft_pagerid"), pager}});
    }
    int next = 0;
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDay.addDays(day);
        for (int s = 0; s < 80; ++s) {
            db.insert(QStringLiteral("tblSchedule"),
                      {{QStringLiteral("sc_Dt"), date},
                       {QStringLiteral("sc_EmpID"), employees[next % 500]},
                       {QStringLiteral("sc_ShiftID"), QStringLiteral("S%1").arg(s)},
                       {QStringLiteral("sc_status"), 1},
                       {QStringLiteral("sc_overtime"), next % 10 == 0 ? 1 : 0}});
            ++next;
        }
    }
    tx.commit();
    db.execute(QStringLiteral("ANALYZE"));
}

namespace {

template<class F> double bestOf(int runs, F &&work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        timespec start {}, end {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        best = std::min(best,
                        double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6);
    }
    return best;
}

// Reads every row and column of a query and drops them.
int drain(Query q)
{
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < 9; ++c)
            (void)q.value(c);
        ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    fillReportsCentre(*db);
    SilentPrompter prompter;
    bool ok = true;

    // The time card of one month, every employee.
    TimeCard::Request card;
    card.from = QDate(2026, 3, 1);
    card.to = QDate(2026, 3, 31);
    int cardRows = 0;
    const double cardMs = bestOf(5, [&] { cardRows = TimeCard::search(*db, prompter, card).table.rows(); });
    const double cardRawMs = bestOf(5, [&] {
        drain(db->query(
            QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, sc.sc_dt, "
                           "s.sft_timecard, s.sft_starttime, s.sft_endtime FROM tblEmployee e "
                           "LEFT JOIN tblSchedule sc ON sc.sc_empid = e.emp_empid AND sc.sc_status = 1 "
                           "AND sc.sc_dt >= ? AND sc.sc_dt <= ? "
                           "LEFT JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid"),
            {card.from, card.to}));
    });
    std::printf("timecard_month: %.1f ms\n", cardMs);
    std::printf("timecard_month_raw: %.1f ms\n", cardRawMs);
    ok = ok && cardRows == 501;

    // The overtime report of one year.
    Overtime::Request overtime;
    overtime.period = DatePeriod::Kind::Year;
    overtime.year = QStringLiteral("2025");
    int overtimeRows = 0;
    const double overtimeMs =
        bestOf(5, [&] { overtimeRows = Overtime::search(*db, prompter, overtime).table.rows(); });
    int overtimeRaw = 0;
    const double overtimeRawMs = bestOf(5, [&] {
        overtimeRaw = drain(db->query(
            QStringLiteral(
                "SELECT sc.sc_dt, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, s.sft_shiftid, "
                "s.sft_description, s.sft_starttime, s.sft_endtime, s.sft_totalhours FROM tblSchedule sc "
                "JOIN tblEmployee e ON e.emp_empid = sc.sc_empid JOIN tblShift s ON s.sft_shiftid = "
                "sc.sc_shiftid WHERE sc.sc_status = 1 AND sc.sc_overtime = 1 AND sc.sc_dt >= ? AND "
                "sc.sc_dt <= ? ORDER BY sc.sc_dt, e.emp_empid"),
            {QDate(2025, 1, 1), QDate(2025, 12, 31)}));
    });
    std::printf("overtime_year: %.1f ms\n", overtimeMs);
    std::printf("overtime_year_raw: %.1f ms\n", overtimeRawMs);
    ok = ok && overtimeRaw > 0 && overtimeRows == overtimeRaw + 3;

    // The booking report of the three years.
    BookingReport::Request bookings;
    int bookingRows = 0;
    const double bookingMs =
        bestOf(3, [&] { bookingRows = BookingReport::search(*db, prompter, bookings).table.rows(); });
    int bookingRaw = 0;
    const double bookingRawMs = bestOf(3, [&] {
        bookingRaw = drain(db->query(QStringLiteral(
            "SELECT e.emp_empid, sc.sc_dt, s.sft_shiftid, s.sft_description, e.emp_emplastname, "
            "e.emp_empfirstname, s.sft_starttime, s.sft_endtime, s.sft_totalhours FROM tblSchedule sc "
            "JOIN tblEmployee e ON e.emp_empid = sc.sc_empid JOIN tblShift s ON s.sft_shiftid = "
            "sc.sc_shiftid WHERE sc.sc_status = 1 ORDER BY sc.sc_dt")));
    });
    std::printf("booking_report_3y: %.1f ms\n", bookingMs);
    std::printf("booking_report_3y_raw: %.1f ms\n", bookingRawMs);
    ok = ok && bookingRaw == 80 * 3 * 365 && bookingRows == bookingRaw + 4;

    if (!ok) {
        std::fprintf(stderr, "unexpected result: card %d rows, overtime %d/%d, bookings %d/%d\n", cardRows,
                     overtimeRows, overtimeRaw, bookingRows, bookingRaw);
        return 1;
    }
    return 0;
}
