/*
 * Serves the communication log screens. It offers a criteria search over tblcall with rows
 * coloured by output, a check on whether a selection may be modified together, and deletion of
 * chosen communications that also undoes their schedule effects. It also gives a yearly count per
 * output for one employee and a month-by-output table for a graph. search and graph both turn
 * their requests into Criteria through CriteriaRows and stop when it reports a refused row. The
 * column constants (SrNo … CallId, CallColumns) are shared by callHeader, search, modifyAllowed
 * and deleteRows, so each reads the same grid layout.
 */
#include "reports/CommunicationReports.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "scheduling/ScheduleEdits.h"

#include <QHash>
#include <algorithm>
#include <iterator>
#include <optional>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace CommunicationReports {
namespace {

// The criteria of the communication search as rows: a ticked criterion left empty is told with
// its own message and stops the search at its field; a time range without its times, or a
// status other than "Active" and "Non-Active", narrows nothing.
QList<CriteriaRows::Row> callRows(const CallSearch &c)
{
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    // Every criterion made through row refuses when ticked and empty, and reports its own field so
    // the screen can focus it.
    const auto row = [](Field field, bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message) {
        return CriteriaRows::value(int(field), ticked, value, test, condition, message, WhenEmpty::Refuse);
    };
    // The date and time ranges and the status carry Field::None, so a refusal from one of them
    // leaves search with no field to focus.
    return {
        CriteriaRows::numberRange(int(Field::EmployeeId), c.byEmployeeId, c.employeeIdFrom, c.employeeIdTo,
                                  u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                                  QCoreApplication::translate("CommunicationReports", "Please Fill EmpID.")),
        row(Field::FirstName, c.byFirstName, c.firstName, Test::Like, u"e.emp_empfirstname"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill FirstName.")),
        row(Field::LastName, c.byLastName, c.lastName, Test::Like, u"e.emp_emplastname"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill LastName")),
        CriteriaRows::range(int(Field::None), c.byDate, c.dateFrom, c.dateTo, u"c.ca_Dt >= ? AND c.ca_Dt <= ?"_s,
                            QCoreApplication::translate("CommunicationReports", "Please fill Date")),
        CriteriaRows::range(int(Field::None), c.byTime, c.timeFrom, c.timeTo,
                            u"c.ca_commTime >= ? AND c.ca_commTime <= ?"_s, {}, WhenEmpty::Skip),
        row(Field::Output, c.byOutput, c.outputId, Test::Clause, u"co.comm_id = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Output")),
        row(Field::Communication, c.byCommunication, c.communicationId, Test::Clause, u"cm.com_id = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Communication")),
        row(Field::Memo, c.byMemo, c.memo, Test::Like, u"c.ca_Memo"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Memo")),
        row(Field::TeamLeader, c.byTeamLeader, c.teamLeader, Test::Like, u"tl.tl_lastname"_s,
            QCoreApplication::translate("CommunicationReports", "Please fill Teamleader")),
        row(Field::City, c.byCity, c.cityId, Test::Clause, u"e.emp_cityid = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill City")),
        row(Field::EmployeeType, c.byEmployeeType, c.employeeTypeId, Test::Clause, u"e.emp_emptype = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill EmpType")),
        row(Field::Shift, c.byShift, c.shift, Test::Clause, u"c.ca_ShiftID = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill ShiftID")),
        row(Field::PostalCode, c.byPostalCode, c.postalCode, Test::Like, u"e.emp_postalcode"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill PostalCode")),
        row(Field::Gender, c.byGender, c.gender, Test::Clause, u"e.emp_gender = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Gender")),
        CriteriaRows::activeStatus(int(Field::None), c.byStatus, c.status, u"e.emp_active"_s),
        row(Field::Province, c.byProvince, c.provinceId, Test::Clause, u"e.emp_provinceid = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Province")),
        row(Field::CallCenter, c.byCallCenter, c.callCenterId, Test::Clause, u"e.emp_positionid = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please Fill Call Center")),
    };
}

Table callHeader()
{
    Table table;
    table.setHeader({QCoreApplication::translate("CommunicationReports", "Sr.No."),
                     QCoreApplication::translate("CommunicationReports", "Comm Dt"),
                     QCoreApplication::translate("CommunicationReports", "Comm Time"),
                     QCoreApplication::translate("CommunicationReports", "ShiftID"),
                     QCoreApplication::translate("CommunicationReports", "Name"),
                     QCoreApplication::translate("CommunicationReports", "EmpID"),
                     QCoreApplication::translate("CommunicationReports", "Date"),
                     QCoreApplication::translate("CommunicationReports", "Comm Output"),
                     QCoreApplication::translate("CommunicationReports", "Comm Category"),
                     QCoreApplication::translate("CommunicationReports", "Comm Type"),
                     QCoreApplication::translate("CommunicationReports", "Memo"),
                     QCoreApplication::translate("CommunicationReports", "Call_ID")});
    // The array is sized by CallColumns and holds one width per column, in the order of the column
    // constants.
    const int widths[CallColumns] = {500, 1200, 1200, 1000, 2500, 1000, 1000, 1600, 1600, 1600, 2000, 2000};
    const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
    for (int c = 0; c < CallColumns; ++c)
        table.setColWidth(c, widths[c]);
    // SrNo, Name, Output, Category, CommType and CallId keep the default alignment.
    for (int c : {CommDate, CommTime, ShiftId, EmpId, Date, Memo})
        table.setColAlignment(c, leftTop);
    return table;
}

// Null or invalid dates from the query show as an empty cell instead of a formatted invalid date.
QString dateText(const QDate &date)
{
    return date.isValid() ? DateText::shortDate(date) : QString();
}

} // namespace

// On refusal the table stays default and focus names the field to return to.
CallResult search(Database &db, Prompter &prompter, const CallSearch &criteria)
{
    CallResult result;
    Criteria where(prompter, db.dialect());
    if (const int refused = CriteriaRows::add(where, prompter, callRows(criteria));
        refused != CriteriaRows::noField) {
        result.refused = true;
        result.focus = Field(refused);
        return result;
    }
    // Outer joins: a communication whose employee has no team leader, or whose type or output
    // is no longer listed, is still a communication of the log.
    const QString sql =
        u"SELECT c.ca_id, c.ca_EmpID, c.ca_Dt, c.ca_commTime, c.ca_ShiftID, c.ca_Memo, c.ca_commDt, "
        "e.emp_empfirstname, e.emp_emplastname, cm.com_commtype, co.comm_type, co.comm_category "
        "FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID "
        "LEFT JOIN tblcommunication cm ON cm.com_id = c.ca_commtype "
        "LEFT JOIN tblcommoutput co ON co.comm_id = c.ca_output "
        "LEFT JOIN tblteamleader tl ON tl.tl_id = e.emp_teamleaderid"_s
        + where.where() + u" ORDER BY c.ca_id"_s;
    Query q = db.query(sql, where.values());
    result.table = callHeader();
    while (q.next()) {
        const int row = result.table.appendRow();
        Table &t = result.table;
        // The row index is the running number: the header is row 0, so the first communication is
        // numbered 1.
        t.setText(row, SrNo, QString::number(row));
        // Comm Dt comes from ca_commDt (query column 6) and Date from ca_Dt (column 2). Comm Dt is
        // also what modifyAllowed tests to tell a communication row from the trailing blank one.
        t.setText(row, CommDate, dateText(q.date(6)));
        t.setText(row, CommTime, q.isNull(3) ? QString() : DateText::hhmm(q.time(3)));
        t.setText(row, ShiftId, q.text(4));
        // Name shows the last name, then the first name (query columns 8 and 7).
        t.setText(row, Name, q.text(8) + u' ' + q.text(7));
        t.setText(row, EmpId, q.text(1));
        t.setText(row, Date, dateText(q.date(2)));
        t.setText(row, Output, q.text(10));
        t.setText(row, Category, q.text(11));
        t.setText(row, CommType, q.text(9));
        t.setText(row, Memo, q.text(5));
        t.setText(row, CallId, q.text(0));
    }
    // When only the header is there, the user is told and the header-only table is returned, with
    // no blank row and no colouring.
    if (result.table.rows() == 1) {
        prompter.information(QCoreApplication::translate("CommunicationReports", "No Record Found"));
        return result;
    }
    // A trailing blank row, whose empty Comm Dt keeps modifyAllowed from accepting it; then rows
    // are coloured by the text in the Output column.
    result.table.appendRow();
    FormData::colourRowsByOutput(db, result.table, Output);
    return result;
}

// row is the clicked row and rowSel the other end of the selection, in either order. The result is
// true for a single row, or when at least one pair of neighbouring rows in the span shares shift,
// employee, output, category and type. For example, with row 5 and rowSel 3, pairs 3–4 and 4–5 are
// compared, and a match in either is enough.
bool modifyAllowed(const Table &table, int row, int rowSel)
{
    // Row 0 is the header and a row without Comm Dt is the blank row that search appends, so
    // neither can be modified.
    if (row < 1 || row >= table.rows() || table.text(row, CommDate).isEmpty())
        return false;
    // rowSel may lie outside the table, for example 0 or past the end; clamping keeps first at 1
    // or more and last at the last row or less.
    const int first = std::max(1, std::min(row, rowSel));
    const int last = std::min(table.rows() - 1, std::max(row, rowSel));
    if (first == last)
        return true;
    for (int r = first; r < last; ++r) {
        bool same = true;
        for (int c : {ShiftId, EmpId, Output, Category, CommType})
            same = same && table.text(r, c) == table.text(r + 1, c);
        if (same)
            return true;
    }
    return false;
}

// Returns how many tblcall rows were deleted. It returns 0 when the user declines, when no row
// gives a usable id, or when leave codes are needed but not obtained.
int deleteRows(Database &db, Prompter &prompter, const Table &table, const QList<int> &rows,
               const QDateTime &now)
{
    if (!prompter.confirm(QCoreApplication::translate("CommunicationReports", "Do you want to delete this Record?")))
        return 0;
    QList<qint64> ids;
    for (int row : rows) {
        // A row counts only when its EmpID parses as an integer and its Call_ID as a positive
        // number, so the header and the blank row are skipped; a row listed twice is deleted once.
        bool numeric = false;
        table.text(row, EmpId).toInt(&numeric);
        const qint64 id = table.text(row, CallId).toLongLong();
        if (numeric && id > 0 && !ids.contains(id))
            ids << id;
    }
    if (ids.isEmpty())
        return 0;

    // One placeholder per id, bound from values in the same order; three ids give "?,?,?".
    QString marks;
    QVariantList values;
    for (qint64 id : ids) {
        marks += marks.isEmpty() ? u"?"_s : u",?"_s;
        values << id;
    }
    // Reads and writes share one transaction. The rows are read again by id, so the deletion acts
    // on the stored category, date and shift rather than the grid's text, and ids no longer stored
    // simply do not appear.
    Transaction tx(db);
    // The communications as stored now, read inside the write's transaction.
    struct Call
    {
        qint64 id;
        int employee;
        QDate date;
        QString shift;
        QString category;
    };
    QList<Call> calls;
    Query q = db.query(u"SELECT c.ca_id, c.ca_EmpID, c.ca_Dt, c.ca_ShiftID, co.comm_category FROM tblcall c "
                       "LEFT JOIN tblcommoutput co ON co.comm_id = c.ca_output WHERE c.ca_id IN ("_s
                           + marks + u") ORDER BY c.ca_id"_s,
                       values);
    bool anyLeave = false;
    while (q.next()) {
        calls.append({q.value(0).toLongLong(), q.integer(1), q.date(2), q.text(3), q.text(4)});
        anyLeave = anyLeave || calls.last().category.compare(u"Leave"_s, Qt::CaseInsensitive) == 0;
    }
    // Accept codes are fetched only when a Leave communication is among them. If they cannot be
    // had, the function returns before anything is deleted and without commit.
    std::optional<ScheduleEdits::AcceptCodes> codes;
    if (anyLeave) {
        codes = ScheduleEdits::acceptCodes(db, prompter);
        if (!codes)
            return 0;
    }
    int deleted = 0;
    // Communications are handled in id order. An Acceptance also deletes the schedule rows of its
    // date, employee and shift; then the call row is deleted; a Leave then has its booking
    // restored for that date and shift with the codes and now. Category tests ignore case.
    for (const Call &call : calls) {
        if (call.category.compare(u"Acceptance"_s, Qt::CaseInsensitive) == 0) {
            db.execute(u"DELETE FROM tblSchedule WHERE sc_Dt = ? AND sc_EmpID = ? AND sc_ShiftID = ?"_s,
                       {call.date, call.employee, call.shift});
        }
        // deleted sums execute's results for the call deletes only; schedule deletions are not
        // counted.
        deleted += db.execute(u"DELETE FROM tblcall WHERE ca_id = ?"_s, {call.id});
        if (call.category.compare(u"Leave"_s, Qt::CaseInsensitive) == 0)
            ScheduleEdits::restoreBookingAfterLeave(db, *codes, call.employee, call.date, call.shift, now);
    }
    // The commit comes after every delete and restore, so they take effect together.
    tx.commit();
    if (deleted > 0)
        prompter.message(QCoreApplication::translate("CommunicationReports", "Record(s) Deleted"));
    return deleted;
}

// One row per output in tblcommoutput, ordered by id, with the employee's count for the calendar
// year, followed by a row holding only the sum, in column 1.
Table yearSummary(Database &db, int employeeId, int year)
{
    Table table;
    table.setHeader({QCoreApplication::translate("CommunicationReports", "Communication Type"),
                     QCoreApplication::translate("CommunicationReports", "Total")});
    table.setColWidth(0, 2580);
    // The employee and year tests sit in the LEFT JOIN's ON rather than a WHERE, so outputs with
    // no communication still appear, with COUNT(c.ca_id) giving 0.
    Query q = db.query(u"SELECT co.comm_type, COUNT(c.ca_id) FROM tblcommoutput co "
                       "LEFT JOIN tblcall c ON c.ca_output = co.comm_id AND c.ca_EmpID = ? "
                       "AND c.ca_Dt >= ? AND c.ca_Dt <= ? "
                       "GROUP BY co.comm_id, co.comm_type ORDER BY co.comm_id"_s,
                       {employeeId, QDate(year, 1, 1), QDate(year, 12, 31)});
    int sum = 0;
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, q.text(0));
        table.setText(row, 1, QString::number(q.integer(1)));
        sum += q.integer(1);
    }
    table.setText(table.appendRow(), 1, QString::number(sum));
    return table;
}

const QStringList &graphMonths()
{
    // Made on first use, when the program's translation is in place.
    static const QStringList months = {QCoreApplication::translate("CommunicationReports", "January"),
                                       QCoreApplication::translate("CommunicationReports", "February"),
                                       QCoreApplication::translate("CommunicationReports", "March"),
                                       QCoreApplication::translate("CommunicationReports", "April"),
                                       QCoreApplication::translate("CommunicationReports", "May"),
                                       QCoreApplication::translate("CommunicationReports", "June"),
                                       QCoreApplication::translate("CommunicationReports", "July"),
                                       QCoreApplication::translate("CommunicationReports", "August"),
                                       QCoreApplication::translate("CommunicationReports", "September"),
                                       QCoreApplication::translate("CommunicationReports", "Octomber"),
                                       QCoreApplication::translate("CommunicationReports", "November"),
                                       QCoreApplication::translate("CommunicationReports", "December")};
    return months;
}

// k is a 1-based series number: k=1 gives the first entry and k=3 the third. Anything below 1
// gives the first, and anything above 11 gives the eleventh, so series past the eleventh share the
// last colour.
unsigned graphColour(int k)
{
    static const unsigned palette[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                                       0x808000, 0x800000, 0x008000, 0x000080, 0x800080};
    const int last = int(std::size(palette)) - 1;
    return palette[std::clamp(k - 1, 0, last)];
}

// On success the result holds one name and twelve monthly counts per chosen output, and a 14-row
// table: header, January to December, then totals.
GraphResult graph(Database &db, Prompter &prompter, const GraphRequest &r)
{
    GraphResult result;
    auto refuse = [&](const QString &message) {
        prompter.message(message);
        result.refused = true;
        return result;
    };
    // An empty or blank year is refused. Text that is not a number converts to 0 and is then
    // refused by the range check; "abc" gives 0.
    const std::optional<int> year =
        r.year.trimmed().isEmpty() ? std::nullopt : std::optional<int>(r.year.toInt());
    if (!year || *year < 1 || *year > 9999)
        return refuse(QCoreApplication::translate("CommunicationReports", "Please select proper year"));

    // The year's communications of the person or team, counted here by output and month. A
    // ticked criterion with nothing chosen is told and stops the graph.
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    const auto row = [](bool ticked, const QVariant &value, const QString &condition, const QString &message) {
        return CriteriaRows::value(int(Field::None), ticked, value, Test::Clause, condition, message,
                                   WhenEmpty::Refuse);
    };
    // The year's bounds come first: January 1 to December 31, both included.
    Criteria where(prompter, db.dialect());
    where.addClause(u"c.ca_Dt >= ? AND c.ca_Dt <= ?"_s, {QDate(*year, 1, 1), QDate(*year, 12, 31)});
    // Exactly one of team leader and employee is ticked: without byTeamLeader the employee row is
    // ticked instead, so the graph always needs one of the two chosen.
    const QList<CriteriaRows::Row> rows = {
        row(r.byTeamLeader, r.teamLeaderId, u"e.emp_teamleaderid = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please select proper Team Leader")),
        row(!r.byTeamLeader, r.employeeId, u"c.ca_EmpID = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please select proper Employee Name")),
        row(r.byCallCenter, r.callCenterId, u"e.emp_positionid = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please select proper Call Center")),
        row(r.byEmployeeType, r.employeeTypeId, u"e.emp_emptype = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please select proper Employee type")),
        row(r.byShift, r.shift, u"c.ca_ShiftID = ?"_s,
            QCoreApplication::translate("CommunicationReports", "Please select proper Shift")),
    };
    // Any message was already given by the criteria, so here only refused is set.
    if (CriteriaRows::add(where, prompter, rows) != CriteriaRows::noField) {
        result.refused = true;
        return result;
    }
    // Checked after the criteria, so an empty criterion is reported before a missing output
    // choice.
    if (r.outputIds.isEmpty())
        return refuse(QCoreApplication::translate("CommunicationReports", "Please Select Graph Option"));

    // Names of every output; an id not found in tblcommoutput gets an empty series name.
    QHash<int, QString> names;
    Query n = db.query(u"SELECT comm_id, comm_type FROM tblcommoutput"_s);
    while (n.next())
        names.insert(n.integer(0), n.text(1));
    QHash<int, int> column; // output id → series index
    // Series follow the order of outputIds, and column maps each id to its series index.
    for (int id : r.outputIds) {
        column.insert(id, int(result.outputs.size()));
        result.outputs << names.value(id);
        result.counts << QList<int>(12, 0);
    }
    // Every matching call of the year is read and counted here rather than grouped in SQL.
    Query q = db.query(u"SELECT c.ca_output, c.ca_Dt FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID"_s
                           + where.where(),
                       where.values());
    // Calls whose output was not chosen, or that have no valid date, are skipped; a date in March
    // adds to counts[k][2].
    while (q.next()) {
        const auto k = column.constFind(q.integer(0));
        const QDate date = q.date(1);
        if (k != column.constEnd() && date.isValid())
            ++result.counts[*k][date.month() - 1];
    }

    Table &t = result.table;
    t.setHeader(QStringList {QCoreApplication::translate("CommunicationReports", "Month")} + result.outputs);
    // Row 0 is the header, rows 1 to 12 the months and row 13 the totals.
    t.setRows(14);
    for (int m = 0; m < 12; ++m)
        t.setText(m + 1, 0, graphMonths().at(m));
    for (int k = 0; k < result.outputs.size(); ++k) {
        int total = 0;
        for (int m = 0; m < 12; ++m) {
            t.setText(m + 1, k + 1, QString::number(result.counts[k][m]));
            total += result.counts[k][m];
        }
        // A series with no communication in the year leaves its total cell empty rather than
        // showing 0.
        if (total > 0)
            t.setText(13, k + 1, QString::number(total));
    }
    return result;
}

} // namespace CommunicationReports
