// Books a 365-date daily series of an accepting output for one employee, every check passing,
// on a sample centre (three years of bookings), and the check run of it; each beside its raw
// twin: the same rows written, or the same facts read, by plain bound statements.
#include "BenchSupport.h"
#include "common/Platform.h"
#include "sample/BulkInsert.h"
#include "scheduling/BookingEngine.h"

#include <QCoreApplication>

namespace {

// Counts every prompt the engine raises. confirm always agrees and choose always takes the first
// option, so no question stops a check or save. main requires exactly one prompt over all four
// checks and the save.
class CountingPrompter final : public Prompter
{
public:
    void message(const QString &, PromptIcon) override { ++shown; }
    bool confirm(const QString &) override { return ++shown, true; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return ++shown, 0; }
    int shown = 0;
};

// Two shift codes so the engine's series and its raw twin each book a shift of their own: the
// engine books benchShift, and rawSave writes the same dates on rawShift.
const QString benchShift = QStringLiteral("BENCH");
const QString rawShift = QStringLiteral("BENCHRAW");

// An employee free all year, and two shifts nobody else holds, added to the sample centre.
int addBenchEmployee(Database &db)
{
    // The employee is part-time (the type coded 'PT'), available every weekday, with 7 consecutive
    // days and 100 hours a week allowed. A daily series of 8-hour shifts needs 7 × 8 = 56 hours a
    // week, so the limit checks pass.
    Fields f = {
        {QStringLiteral("emp_emplastname"), QStringLiteral("Bench")},
        {QStringLiteral("emp_empfirstname"), QStringLiteral("Booking")},
        {QStringLiteral("emp_emptype"),
         db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = 'PT'"))},
        {QStringLiteral("emp_Active"), 1},
        {QStringLiteral("emp_ConsecutiveDays"), 7},
        {QStringLiteral("emp_MaxHourPerWeek"), 100},
        {QStringLiteral("emp_av_2dtstatus"), 0},
        {QStringLiteral("emp_av_fullavail"), 1}};
    for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
        f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), 1});
    const int employee = int(db.insert(QStringLiteral("tblemployee"), f));
    // Each shift runs 09:00–17:00 (8 hours) on all seven days. The employee is recorded as trained
    // on it in tblTrained, so the training check finds a row.
    for (const QString &code : {benchShift, rawShift}) {
        Fields s = {{QStringLiteral("sft_shiftid"), code},
                    {QStringLiteral("sft_starttime"), QTime(9, 0)},
                    {QStringLiteral("sft_endtime"), QTime(17, 0)},
                    {QStringLiteral("sft_totalhours"), QTime(8, 0)}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
            s.append({QStringLiteral("sft_") + QString::fromLatin1(day), 1});
        db.insert(QStringLiteral("tblshift"), s);
        db.insert(QStringLiteral("tblTrained"),
                  {{QStringLiteral("tr_EmpID"), employee}, {QStringLiteral("tr_ShiftID"), code}});
    }
    return employee;
}

// What the checks of a series read, in one query each, read and dropped.
int rawCheck(Database &db, int employee, const QString &shift, const QDate &from, const QDate &to)
{
    // Counts only rows whose first column reads as non-empty text; main only requires the total to
    // be above 0.
    int rows = 0;
    const auto read = [&](const QString &sql, const QVariantList &values) {
        Query q = db.query(sql, values);
        while (q.next())
            rows += q.text(0).isEmpty() ? 0 : 1;
    };
    read(QStringLiteral("SELECT e.*, t.typ_emptype FROM tblemployee e LEFT JOIN tblEmpType t ON "
                        "t.typ_emptypecode = e.emp_emptype WHERE e.emp_empid = ?"),
         {employee});
    read(QStringLiteral("SELECT sft_shiftid, sft_starttime, sft_totalhours FROM tblshift"), {});
    read(QStringLiteral("SELECT tr_ID FROM tblTrained WHERE tr_EmpID = ? AND tr_ShiftID = ?"),
         {employee, shift});
    // The employee's bookings are read from 7 days before the series to 7 days after it, so
    // bookings next to either end are seen too.
    read(QStringLiteral(
             "SELECT sc_ID, sc_Dt, sc_ShiftID FROM tblSchedule WHERE sc_EmpID = ? AND sc_Dt >= ? AND "
             "sc_Dt <= ? AND sc_status = 1"),
         {employee, from.addDays(-7), to.addDays(7)});
    read(QStringLiteral(
             "SELECT sc_Dt, sc_EmpID FROM tblSchedule WHERE sc_ShiftID = ? AND sc_Dt >= ? AND sc_Dt <= ? "
             "AND sc_status = 1"),
         {shift, from, to});
    read(QStringLiteral(
             "SELECT c.ca_id, c.ca_Dt, o.comm_type FROM tblcall c JOIN tblcommoutput o ON o.comm_id = "
             "c.ca_output WHERE c.ca_EmpID = ? AND c.ca_Dt >= ? AND c.ca_Dt <= ? AND o.comm_category = ?"),
         {employee, from, to, QStringLiteral("Leave")});
    read(QStringLiteral(
             "SELECT can_date FROM tblSftCancel WHERE can_shiftid = ? AND can_date >= ? AND can_date <= ?"),
         {shift, from, to});
    return rows;
}

// The rows a saved series writes, one date to a transaction as the engine writes them.
void rawSave(Database &db, int employee, const QDate &from, int dates, int output, int commType)
{
    // Both writers insert through BulkInsert; each date adds one call and one booking in its own
    // transaction, so 365 dates give 730 rows in 365 commits.
    BulkInsert calls(db, QStringLiteral("tblcall"),
                     {QStringLiteral("ca_EmpID"), QStringLiteral("ca_Dt"), QStringLiteral("ca_ShiftID"),
                      QStringLiteral("ca_commDt"), QStringLiteral("ca_commTime"),
                      QStringLiteral("ca_commtype"), QStringLiteral("ca_output"), QStringLiteral("ca_Memo")});
    BulkInsert bookings(db, QStringLiteral("tblSchedule"),
                        {QStringLiteral("sc_Dt"), QStringLiteral("sc_EmpID"), QStringLiteral("sc_ShiftID"),
                         QStringLiteral("sc_status"), QStringLiteral("sc_overtime")});
    for (int d = 0; d < dates; ++d) {
        Transaction tx(db);
        const QDate date = from.addDays(d);
        // The call's date of communication is `from` for every date, as the engine's request uses
        // commDate = first for the whole series.
        calls.add({employee, date, rawShift, from, QTime(9, 0), commType, output, QStringLiteral("")});
        bookings.add({date, employee, rawShift, 1, 0});
        tx.commit();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Args args = Bench::parse(app.arguments());
    QTemporaryDir dir;
    Bench::CentreFill made;
    // made receives the fill, copy and kept-file figures, and reportFill prints them before any
    // case runs.
    std::unique_ptr<Database> db = Bench::sampleDatabase(dir, args, &made);
    Bench::reportFill(args, made);
    const int employee = addBenchEmployee(*db);
    // The ids of the 'Accept' output and the 'Outgoing Call' communication type are read from the
    // centre, so the request and rawSave name the same rows.
    const int output =
        db->scalar(QStringLiteral("SELECT comm_id FROM tblcommoutput WHERE comm_type = 'Accept'")).toInt();
    const int commType =
        db->scalar(QStringLiteral("SELECT com_id FROM tblcommunication WHERE com_commtype = 'Outgoing Call'"))
            .toInt();
    // The series runs from today() (2027-01-15) to first + 364 days, so it covers 365 dates with
    // both ends included.
    const QDate first = Bench::today();

    BookingRequest r;
    r.employeeText = QStringLiteral("Bench Booking");
    r.employeeId = employee;
    r.shiftId = benchShift;
    r.shiftListed = true;
    r.commTypeText = QStringLiteral("Outgoing Call");
    r.commTypeId = commType;
    r.outputText = QStringLiteral("Accept");
    r.outputId = output;
    r.outputCategory = QStringLiteral("Acceptance");
    r.commDate = first;
    r.commTime = QTime(9, 0);
    r.recurrence.from = first;
    r.recurrence.to = first.addDays(364);

    CountingPrompter prompter;
    BookingEngine engine(*db, prompter);
    QElapsedTimer timer;

    // The first Check of a session also prepares its statements; the case is timed warm, as its
    // twin is, and the first run is printed beside it.
    timer.start();
    BookingOutcome checked = engine.check(r);
    const double checkFirstMs = double(timer.nsecsElapsed()) / 1e6;
    // The best of three warm runs. `checked` keeps the last outcome, which must report 365 dates
    // to write.
    const double checkMs = Bench::bestOf(3, [&] { checked = engine.check(r); });
    int rawRows = 0;
    // The raw twin reads the same facts for benchShift over the same 365 dates.
    const double checkRawMs =
        Bench::bestOf(3, [&] { rawRows = rawCheck(*db, employee, benchShift, first, first.addDays(364)); });

    // The save and its twin are each timed once rather than best of several. The engine writes its
    // series on benchShift first, then rawSave writes the same 365 dates on rawShift.
    timer.restart();
    const BookingOutcome saved = engine.save(r);
    const double saveMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    rawSave(*db, employee, first, 365, output, commType);
    const double saveRawMs = double(timer.nsecsElapsed()) / 1e6;

    Bench::reportMs(Bench::caseName("save_series_365", args), saveMs);
    Bench::reportMs(Bench::caseName("save_series_365", args) + QStringLiteral("_raw"), saveRawMs);
    Bench::reportMs(Bench::caseName("check_series_365", args), checkMs);
    Bench::reportMs(Bench::caseName("check_series_365", args) + QStringLiteral("_raw"), checkRawMs);
    Bench::reportMs(Bench::caseName("check_series_365", args) + QStringLiteral("_first"), checkFirstMs);
    Bench::reportValue(Bench::caseName("booking_peak_mb", args), Bench::peakMb());
    // All lines are printed before the result is checked. Both the check and the save must count
    // 365 dates, exactly one prompt must have been shown, and the raw check must have read rows.
    // Otherwise the run exits with 1.
    if (saved.written != 365 || checked.written != 365 || prompter.shown != 1 || rawRows == 0) {
        std::fprintf(stderr, "unexpected result: saved %d, checked %d, boxes %d, raw rows %d\n",
                     saved.written, checked.written, prompter.shown, rawRows);
        return 1;
    }
    return 0;
}
