// Times the hours reports and the shift report (the sign-in sheet) on a sample centre, each
// against the same rows fetched by one bound query with no report built, and the memory the
// shift report of the whole three years holds and its export takes. Times are the process's
// CPU time, so that other work on a shared machine does not count.
#include "BenchSupport.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "data/RowStream.h"
#include "reports/BookingReports.h"
#include "export/GridExport.h"
#include "reports/Overtime.h"
#include "reports/TimeCard.h"
#include "shifts/ShiftReports.h"

#include <QCoreApplication>
#include <xlsxwriter.h>
#include <QTemporaryDir>
#include <cstdio>

using Bench::drain;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args);
    SilentPrompter prompter;
    bool ok = true;
    const auto report = [&](const char *name, double ms, double rawMs) {
        Bench::reportMs(Bench::caseName(name, args), ms);
        Bench::reportMs(Bench::caseName(name, args) + QStringLiteral("_raw"), rawMs);
    };

    // The time card of one month, every employee.
    TimeCard::Request card;
    card.from = QDate(2026, 3, 1);
    card.to = QDate(2026, 3, 31);
    int cardRows = 0;
    const double cardMs =
        Bench::bestCpuOf(5, [&] { cardRows = TimeCard::search(*db, prompter, card).table.rows(); });
    // The rows the card shows: every employee with the month's held bookings and their shifts,
    // the late entries and leaves of the month, and the colours of the employee types.
    const double cardRawMs = Bench::bestCpuOf(5, [&] {
        drain(db->query(QStringLiteral("SELECT lt_empid, lt_shiftid, lt_dt, lt_lateby FROM tblLateEmp "
                                       "WHERE lt_dt >= ? AND lt_dt <= ?"),
                        {card.from, card.to}),
              4);
        drain(db->query(QStringLiteral("SELECT c.ca_empid, c.ca_dt, o.comm_type FROM tblCall c "
                                       "JOIN tblcommoutput o ON o.comm_id = c.ca_output "
                                       "WHERE o.comm_category = ? AND c.ca_dt >= ? AND c.ca_dt <= ?"),
                        {QStringLiteral("Leave"), card.from, card.to}),
              3);
        drain(db->query(QStringLiteral("SELECT e.emp_empid, t.typ_color FROM tblEmployee e "
                                       "JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype")),
              2);
        drain(db->query(
                  QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, sc.sc_dt, "
                                 "s.sft_timecard, s.sft_starttime, s.sft_endtime FROM tblEmployee e "
                                 "LEFT JOIN tblSchedule sc ON sc.sc_empid = e.emp_empid AND sc.sc_status = 1 "
                                 "AND sc.sc_dt >= ? AND sc.sc_dt <= ? "
                                 "LEFT JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid"),
                  {card.from, card.to}),
              7);
    });
    report("timecard_month", cardMs, cardRawMs);
    const int employees = db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblEmployee")).toInt();
    ok = ok && cardRows == employees + 1;

    // The overtime report of one year.
    Overtime::Request overtime;
    overtime.period = DatePeriod::Kind::Year;
    overtime.year = QStringLiteral("2026");
    int overtimeRows = 0;
    const double overtimeMs =
        Bench::bestCpuOf(5, [&] { overtimeRows = Overtime::search(*db, prompter, overtime).table.rows(); });
    int overtimeRaw = 0;
    const double overtimeRawMs = Bench::bestCpuOf(5, [&] {
        overtimeRaw = drain(
            db->query(
                QStringLiteral(
                    "SELECT sc.sc_dt, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, s.sft_shiftid, "
                    "s.sft_description, s.sft_starttime, s.sft_endtime, s.sft_totalhours FROM tblSchedule sc "
                    "JOIN tblEmployee e ON e.emp_empid = sc.sc_empid JOIN tblShift s ON s.sft_shiftid = "
                    "sc.sc_shiftid WHERE sc.sc_status = 1 AND sc.sc_overtime = 1 AND sc.sc_dt >= ? AND "
                    "sc.sc_dt <= ? ORDER BY sc.sc_dt, e.emp_empid"),
                {QDate(2026, 1, 1), QDate(2026, 12, 31)}),
            9);
    });
    report("overtime_year", overtimeMs, overtimeRawMs);
    ok = ok && (overtimeRaw == 0 || overtimeRows == overtimeRaw + 3);

    // The booking report of the three years.
    BookingReport::Request bookings;
    int bookingRows = 0;
    const double bookingMs = Bench::bestCpuOf(
        3, [&] { bookingRows = BookingReport::search(*db, prompter, bookings).table.rows(); });
    int bookingRaw = 0;
    const double bookingRawMs = Bench::bestCpuOf(3, [&] {
        bookingRaw = drain(
            db->query(QStringLiteral(
                "SELECT e.emp_empid, sc.sc_dt, s.sft_shiftid, s.sft_description, e.emp_emplastname, "
                "e.emp_empfirstname, s.sft_starttime, s.sft_endtime, s.sft_totalhours FROM tblSchedule sc "
                "JOIN tblEmployee e ON e.emp_empid = sc.sc_empid JOIN tblShift s ON s.sft_shiftid = "
                "sc.sc_shiftid WHERE sc.sc_status = 1 ORDER BY sc.sc_dt")),
            9);
    });
    report("booking_report_3y", bookingMs, bookingRawMs);
    ok = ok && bookingRaw > 0 && bookingRows == bookingRaw + 4;

    // What a scheduler waits for on the screens: from Search to the first screenful of rows, read
    // on a connection of the stream's own (wall time, the connection's opening included).
    const auto firstRows = [&](const char *name, const std::function<std::unique_ptr<RowReport>()> &make) {
        int shown = 0;
        double ms = 1e12;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            RowStream stream(db->address(), make());
            stream.waitForFirstRows();
            ms = std::min(ms, double(timer.nsecsElapsed()) / 1e6);
            const QList<Table> parts = stream.takeParts();
            shown = parts.isEmpty() ? 0 : parts.first().rows();
            // Closing the screen now: the rest is not read (not timed here).
        }
        Bench::reportMs(Bench::caseName(name, args), ms);
        return shown >= RowStream::firstPartRows;
    };
    ok = firstRows("booking_report_3y_first", [&] { return BookingReport::plan(*db, prompter, bookings).report; })
        && ok;

    // The shift report (sign-in sheet) of every held booking of the three years: its time, the
    // memory its grid holds, and the export of that grid.
    int sheetRows = 0;
    const double sheetMs = Bench::bestCpuOf(3, [&] {
        const std::optional<Table> sheet = ShiftReports::bookingSheet(*db, prompter, {});
        sheetRows = sheet ? sheet->rows() : 0;
    });
    int sheetRaw = 0;
    const double sheetRawMs = Bench::bestCpuOf(3, [&] {
        sheetRaw = drain(
            db->query(QStringLiteral(
                "SELECT sc.sc_Dt, s.sft_description, s.sft_shiftid, k.ky_key, p.pg_PagerID, s.sft_starttime, "
                "s.sft_endtime, s.sft_totalhours, e.emp_emplastname, e.emp_empfirstname, e.emp_empid, "
                "e.emp_emptype FROM tblSchedule sc JOIN tblemployee e ON sc.sc_EmpID = e.emp_empid "
                "JOIN tblshift s ON sc.sc_ShiftID = s.sft_shiftid JOIN tblKey k ON s.sft_keyid = k.ky_keyid "
                "JOIN tblPager p ON s.sft_pagerid = p.pg_ID WHERE sc.sc_status = 1 ORDER BY sc.sc_Dt, "
                "sc.sc_ID")),
            12);
    });
    report("shift_report_3y", sheetMs, sheetRawMs);
    ok = ok && sheetRaw > 0 && sheetRows == sheetRaw + 3;
    ok = firstRows("shift_report_3y_first", [&] { return ShiftReports::bookingSheetReport(*db, prompter, {}); }) && ok;

    const double before = Bench::heapInUseMb();
    std::optional<Table> sheet = ShiftReports::bookingSheet(*db, prompter, {});
    const double held = Bench::heapInUseMb() - before;
    Bench::reportValue(Bench::caseName("shift_report_3y_mb", args), held);
    Bench::reportValue(Bench::caseName("shift_report_3y_bytes_per_row", args),
                       sheetRows > 0 ? held * 1024 * 1024 / sheetRows : 0);

    ExportRequest exported;
    exported.title = QStringLiteral("Shift Report");
    exported.table = *sheet;
    Bench::resetPeak();
    const double exportBefore = Bench::residentMb();
    QElapsedTimer exportTimer;
    exportTimer.start();
    const bool written = GridExport::writeWorkbook(exported, QStringLiteral("Bench"),
                                                   dir.filePath(QStringLiteral("shifts.xlsx")));
    Bench::reportMs(Bench::caseName("shift_export_3y", args), double(exportTimer.nsecsElapsed()) / 1e6);
    Bench::reportValue(Bench::caseName("shift_export_3y_peak_mb", args), Bench::peakMb() - exportBefore);
    ok = ok && written;

    // The twin: a bare libxlsxwriter loop writing the same cells (texts only) in the same
    // constant-memory mode.
    exportTimer.restart();
    {
        lxw_workbook_options options {};
        options.constant_memory = LXW_TRUE;
        const QByteArray path = dir.filePath(QStringLiteral("shifts_raw.xlsx")).toUtf8();
        lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook, nullptr);
        const Table &cells = exported.table;
        for (int r = 0; r < cells.rows(); ++r) {
            for (int c = 0; c < cells.cols(); ++c) {
                const QString text = cells.text(r, c);
                if (!text.isEmpty())
                    worksheet_write_string(worksheet, lxw_row_t(r), lxw_col_t(c), text.toUtf8().constData(), nullptr);
            }
        }
        ok = workbook_close(workbook) == LXW_NO_ERROR && ok;
    }
    Bench::reportMs(Bench::caseName("shift_export_3y", args) + QStringLiteral("_raw"),
                    double(exportTimer.nsecsElapsed()) / 1e6);
    sheet.reset();
    exported.table = Table();

    if (!ok) {
        std::fprintf(stderr, "unexpected result: card %d rows, overtime %d/%d, bookings %d/%d, sheet %d/%d\n",
                     cardRows, overtimeRows, overtimeRaw, bookingRows, bookingRaw, sheetRows, sheetRaw);
        return 1;
    }
    return 0;
}
