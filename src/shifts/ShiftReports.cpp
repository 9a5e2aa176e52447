/*
 * Builds the two shift reports: the shift-definition search, which runs one query and fills a
 * Table itself, and the booking sign-in sheet, a RowReport subclass fed one query row at a time.
 * Both gather their conditions in a Criteria object whose where() and values() are appended to a
 * fixed SELECT over comma-joined tables, with the join conditions added first as a plain clause.
 * searchShifts stops at the first ticked criterion that is empty or that Criteria rejects, and
 * returns the field to focus. bookingSheetReport checks Criteria's error once, after every
 * criterion is added, and bookingSheet drives that report to a whole table.
 */
#include "shifts/ShiftReports.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"
#include <QCoreApplication>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace ShiftReports {
namespace {

// Tells the text, then returns a result marked refused with a default-built table; focus stays
// None for criteria that have no box to return to.
ShiftSearchResult refused(Prompter &prompter, const QString &text,
                          ShiftDefinitions::Field focus = ShiftDefinitions::Field::None)
{
    prompter.message(text);
    ShiftSearchResult result;
    result.refused = true;
    result.focus = focus;
    return result;
}

// Day columns are read as integers, so only the value 1 shows "Yes" and any other value shows
// "No".
QString yesNo(const Query &q, int column)
{
    return q.integer(column) == 1 ? u"Yes"_s : u"No"_s;
}

} // namespace

// The join clause drops any shift whose department, key, pager or team leader row is missing.
// Ticked criteria are checked in the order below, and the first refusal ends the search before any
// query runs.
ShiftSearchResult searchShifts(Database &db, Prompter &prompter, const ShiftSearchRequest &request)
{
    using ShiftDefinitions::Field;
    Criteria c(prompter, db.dialect());
    c.addClause(
        u"s.sft_departmentid = d.dpt_departmentid AND s.sft_keyid = k.ky_keyid AND s.sft_pagerid = p.pg_ID "
        "AND s.sft_teamleaderid = tl.tl_id"_s);
    // An empty shift id is refused with no focus field; a given id must match exactly, not as a
    // prefix.
    if (request.byShiftId) {
        if (request.shiftId.isEmpty())
            return refused(prompter, QCoreApplication::translate("ShiftReports", "Please Insert Shift ID."));
        c.addClause(u"s.sft_shiftid = ?"_s, {request.shiftId});
    }
    if (request.byDescription) {
        c.addLike(u"sft_Description"_s, request.description);
        // A description refused by the shared builder carries no message and no focus here.
        if (c.hasError()) {
            ShiftSearchResult result;
            result.refused = true;
            return result;
        }
    }
    if (request.byTeamLeader) {
        if (request.teamLeaderId.isNull())
            return refused(prompter, QCoreApplication::translate("ShiftReports", "Please fill Teamleader"),
                           Field::TeamLeader);
        c.addClause(u"s.sft_teamleaderid = ?"_s, {request.teamLeaderId});
    }
    if (request.byDepartment) {
        if (request.departmentId.isNull())
            return refused(prompter,
                           QCoreApplication::translate("ShiftReports", "Please Select the Department"),
                           Field::Department);
        c.addClause(u"d.dpt_departmentid = ?"_s, {request.departmentId});
    }
    if (request.byKey) {
        if (request.keyId.isNull())
            return refused(prompter, QCoreApplication::translate("ShiftReports", "Please Select key"),
                           Field::Key);
        c.addClause(u"k.ky_keyid = ?"_s, {request.keyId});
    }
    if (request.byPager) {
        if (request.pagerId.isNull())
            return refused(prompter, QCoreApplication::translate("ShiftReports", "Please Select Pager"),
                           Field::Pager);
        c.addClause(u"p.pg_ID = ?"_s, {request.pagerId});
    }
    // Each ticked day adds its own "= 1" clause, so a shift must run on all of them; index 0 is
    // Sunday, as in dayColumns.
    for (std::size_t i = 0; i < request.days.size(); ++i) {
        if (request.days[i])
            c.addClause(u"s.%1 = 1"_s.arg(QString::fromLatin1(ShiftDefinitions::dayColumns[i])));
    }

    // The selected day columns run Monday to Sunday, unlike the Sunday-first request array, and
    // the table's day headers follow this select order.
    Query q =
        db.query(u"SELECT s.sft_shiftid, s.sft_description, d.dpt_departmentname, tl.tl_lastname, "
                 "s.sft_starttime, s.sft_endtime, s.sft_totalhours, s.sft_timecard, k.ky_key, p.pg_PagerID, "
                 "s.sft_score, s.sft_mon, s.sft_tue, s.sft_wed, s.sft_thu, s.sft_fri, s.sft_sat, s.sft_sun "
                 "FROM tblshift s, tbldepartment d, tblteamleader tl, tblKey k, tblPager p"_s
                     + c.where() + u" ORDER BY s.sft_shiftid"_s,
                 c.values());

    Table table;
    table.setHeader({QCoreApplication::translate("ShiftReports", "Sr.No."),
                     QCoreApplication::translate("ShiftReports", "Shift ID"),
                     QCoreApplication::translate("ShiftReports", "Description"),
                     QCoreApplication::translate("ShiftReports", "Department"),
                     QCoreApplication::translate("ShiftReports", "Team Leader"),
                     QCoreApplication::translate("ShiftReports", "Start Time"),
                     QCoreApplication::translate("ShiftReports", "End Time"),
                     QCoreApplication::translate("ShiftReports", "Total Hours"),
                     QCoreApplication::translate("ShiftReports", "TCHrs."),
                     QCoreApplication::translate("ShiftReports", "Key"),
                     QCoreApplication::translate("ShiftReports", "Pager"),
                     QCoreApplication::translate("ShiftReports", "Score"),
                     QCoreApplication::translate("ShiftReports", "Mon"),
                     QCoreApplication::translate("ShiftReports", "Tue"),
                     QCoreApplication::translate("ShiftReports", "Wed"),
                     QCoreApplication::translate("ShiftReports", "Thu"),
                     QCoreApplication::translate("ShiftReports", "Fri"),
                     QCoreApplication::translate("ShiftReports", "Sat"),
                     QCoreApplication::translate("ShiftReports", "Sun")});
    // One width for each of the 19 header columns; the loop reads widths[col] for every column, so
    // the two lists must keep the same length. Columns 5 onward (times, key, pager, score and
    // days) are left-aligned.
    const int widths[] = {600, 1200, 2000, 1500, 1200, 1000, 1000, 1000, 1000, 800,
                          800, 800,  800,  800,  800,  800,  800,  800,  800};
    for (int col = 0; col < table.cols(); ++col)
        table.setColWidth(col, widths[col]);
    for (int col = 5; col < table.cols(); ++col)
        table.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);

    int n = 0;
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, QString::number(++n));
        // Table column c reads query column c - 1 because column 0 holds the running number: Team
        // Leader (column 4) reads tl_lastname (query column 3), and the four times in columns 5 to
        // 8 read query columns 4 to 7 as HH:MM.
        for (int col = 1; col <= 4; ++col)
            table.setText(row, col, q.text(col - 1));
        for (int col = 5; col <= 8; ++col)
            table.setText(row, col, DateText::hhmm(q.time(col - 1)));
        table.setText(row, 9, q.text(8));
        table.setText(row, 10, q.text(9));
        table.setText(row, 11, q.text(10));
        // Days fill table columns 12 to 18 from query columns 11 to 17, Monday first.
        for (int col = 12; col <= 18; ++col)
            table.setText(row, col, yesNo(q, col - 1));
    }
    // Nothing found leaves the heading row alone.
    if (n > 0)
        table.appendRow();
    // The trailing empty row is added only after at least one match, so found(), which needs more
    // than one row, stays false for an empty search.
    ShiftSearchResult result;
    result.table = std::move(table);
    return result;
}

namespace {

// Held bookings by date with their shift's key and pager, and empty sign-in and sign-out
// columns; rows painted by the employee's type; the number of shifts below.
class SheetRows final : public RowReport
{
public:
    using RowReport::RowReport;

    // Loads the employee-type colours once, keyed by employee id, before any row is added; addRow
    // looks each booking's employee up here.
    void prepare(Database &db) override { m_colours = FormData::employeeTypeColours(db); }

    // Twelve columns, all left-aligned; the widths list must keep one entry for each header.
    Table heading() const override
    {
        Table table;
        table.setHeader({QCoreApplication::translate("ShiftReports", "Date"),
                         QCoreApplication::translate("ShiftReports", "Description"),
                         QCoreApplication::translate("ShiftReports", "ShiftID"),
                         QCoreApplication::translate("ShiftReports", "Key"),
                         QCoreApplication::translate("ShiftReports", "Pager"),
                         QCoreApplication::translate("ShiftReports", "StartTime"),
                         QCoreApplication::translate("ShiftReports", "EndTime"),
                         QCoreApplication::translate("ShiftReports", "TotalHrs"),
                         QCoreApplication::translate("ShiftReports", "Name"),
                         QCoreApplication::translate("ShiftReports", "EmpID"),
                         QCoreApplication::translate("ShiftReports", "Sign-In"),
                         QCoreApplication::translate("ShiftReports", "Sign-Out")});
        const int widths[] = {1000, 1900, 1000, 1200, 1000, 1000, 1000, 1000, 2500, 1000, 1500, 1500};
        for (int col = 0; col < table.cols(); ++col) {
            table.setColWidth(col, widths[col]);
            table.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
        }
        return table;
    }

    // Query columns are: 0 date, 1 description, 2 shift id, 3 key, 4 pager, 5 to 7 start, end and
    // total, 8 last name, 9 first name, 10 employee id. Sign-In and Sign-Out (columns 10 and 11)
    // are never written.
    void addRow(Table &table, const Query &q) override
    {
        const int row = table.appendRow();
        table.setText(row, 0, m_dates(q.date(0)));
        // Years of bookings repeat a few hundred shifts: each shift's texts are made once.
        const QString shiftId = q.text(2);
        auto shift = m_shifts.find(shiftId);
        if (shift == m_shifts.end()) {
            // The seven texts are kept in the order of table columns 1 to 7, with the three times
            // already formatted as HH:MM, and are reused for every later booking of the same shift
            // id.
            shift = m_shifts.insert(shiftId, {{q.text(1), shiftId, q.text(3), q.text(4), DateText::hhmm(q.time(5)),
                                               DateText::hhmm(q.time(6)), DateText::hhmm(q.time(7))}});
        }
        // The kept texts reach the table as ids through setTextId, and ids[col - 1] lines up with
        // column col.
        const auto &ids = shift->in(table, *this);
        for (int col = 1; col <= 7; ++col)
            table.setTextId(row, col, ids[col - 1]);
        // The name column reads "last first", for example "Smith Ann".
        table.setText(row, 8, q.text(8) + u' ' + q.text(9));
        const int employee = q.integer(10);
        table.setText(row, 9, QString::number(employee));
        // An employee with no colour entry keeps the default row background.
        if (const auto colour = m_colours.constFind(employee); colour != m_colours.cend())
            table.setRowBackground(row, *colour);
    }

    // Adds one empty row, then the total row with its label in column 1 and, in column 2,
    // rowsRead(), the report's count of the booking rows it read.
    void finish(Table &table) override
    {
        table.appendRow();
        const int total = table.appendRow();
        table.setText(total, 1, QCoreApplication::translate("ShiftReports", "Total Shift"));
        table.setText(total, 2, QString::number(rowsRead()));
    }

private:
    QHash<int, int> m_colours;
    // Keyed by the exact shift id text, so ids that differ only in letter case are kept apart.
    QHash<QString, KeptTexts<7>> m_shifts; // description, id, key, pager, start, end, length
    DateTexts m_dates;
};

} // namespace

// Only held bookings (sc_status = 1) are listed. Shift id and both names are matched by their
// start through addLike, and the date range includes both ends. When Criteria reports an error, no
// report is made and nullptr is returned.
std::unique_ptr<RowReport> bookingSheetReport(Database &db, Prompter &prompter, const BookingSheetRequest &request)
{
    Criteria c(prompter, db.dialect());
    c.addClause(u"sc.sc_EmpID = e.emp_empid AND sc.sc_ShiftID = s.sft_shiftid AND s.sft_keyid = k.ky_keyid "
                "AND s.sft_pagerid = p.pg_ID AND sc.sc_status = 1"_s);
    if (request.byShiftId)
        c.addLike(u"sft_shiftid"_s, request.shiftId);
    if (request.byFirstName)
        c.addLike(u"emp_empfirstname"_s, request.firstName);
    if (request.byLastName)
        c.addLike(u"emp_emplastname"_s, request.lastName);
    // A range whose from date is later than its to date matches no booking.
    if (request.byDate)
        c.addClause(u"sc.sc_Dt >= ? AND sc.sc_Dt <= ?"_s, {request.from, request.to});
    if (c.hasError())
        return nullptr;
    // Sorted by date, then by sc_ID, so bookings on the same day keep a fixed order.
    return std::make_unique<SheetRows>(
        u"SELECT sc.sc_Dt, s.sft_description, s.sft_shiftid, k.ky_key, p.pg_PagerID, s.sft_starttime, "
        "s.sft_endtime, s.sft_totalhours, e.emp_emplastname, e.emp_empfirstname, e.emp_empid "
        "FROM tblemployee e, tblSchedule sc, tblshift s, tblPager p, tblKey k"_s
            + c.where() + u" ORDER BY sc.sc_Dt, sc.sc_ID"_s,
        c.values());
}

// Builds the whole table first, then uses the count of rows read to decide, so finding no match
// says "No Record" and returns nothing rather than a table of heading and total rows alone.
std::optional<Table> bookingSheet(Database &db, Prompter &prompter, const BookingSheetRequest &request)
{
    const std::unique_ptr<RowReport> report = bookingSheetReport(db, prompter, request);
    if (!report)
        return std::nullopt;
    Table table = report->buildWhole(db);
    if (report->rowsRead() == 0) {
        prompter.message(QCoreApplication::translate("ShiftReports", "No Record"));
        return std::nullopt;
    }
    return table;
}

} // namespace ShiftReports
