/*
 * Builds the three attendance searches (late arrivals, absence tracking and employee records) as
 * tables ready to show. Each search makes a Search, whose Style decides what a ticked but empty
 * criterion does, and adds its criteria in a fixed order: first the join clause, then the names,
 * then the report's own criteria, then the places. The first refusal ends the build and returns a
 * Result marked refused, carrying the focus to go back to. Otherwise the query runs over the
 * joined tables, layOut sets the headers and widths, and each record fills one row and adds one
 * key. A result with records then ends with a blank row and colours from its employee-id column.
 */
#include "attendance/AttendanceReports.h"

#include "attendance/LateEntries.h"
#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/Database.h"
#include "data/FormData.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace AttendanceReports {
namespace {

// How a report treats a ticked criterion left without a value. The late report stops at the
// first one (focus to it); the other two tell an empty name, postal code or gender through the
// criteria routine and go on, and pass over a list with nothing chosen.
enum class Style { Late, Tracking, Record };

// The WHERE part of one search; stop() marks the search refused.
class Search
{
public:
    // The Criteria gets the prompter, so it can tell the user about an empty value itself, and the
    // database dialect. The Search keeps the prompter only for its own stop messages.
    Search(Database &db, Prompter &prompter, Style style)
        : m_prompter(prompter)
        , m_style(style)
        , m_criteria(prompter, db.dialect())
    {
    }

    Criteria &criteria() { return m_criteria; }
    bool stopped() const { return m_stopped; }
    Focus focus() const { return m_focus; }

    // Returns false so a bool chain can end with return stop(...). An empty message shows nothing,
    // and the focus is then the only sign of the stop. Nothing in the class clears m_stopped, so
    // one Search serves one search.
    bool stop(Focus focus, const QString &message = {})
    {
        if (!message.isEmpty())
            m_prompter.message(message);
        m_stopped = true;
        m_focus = focus;
        return false;
    }

    // The employee-number range and the names: before the report's own criteria.
    bool names(const EmployeeCriteria &e)
    {
        // Under Late, an empty ticked first or last name is refused with its translated message as
        // the late message. The other styles hand the empty name to the criteria builder and go
        // on.
        return add({
            CriteriaRows::numberRange(int(Focus::EmployeeId), e.byEmployeeId, e.employeeIdFrom,
                                      e.employeeIdTo, u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                                      QCoreApplication::translate("AttendanceReports", "Please Fill EmpID.")),
            text(Focus::FirstName, e.byFirstName, e.firstName, Test::Like, u"emp_empfirstname"_s,
                 QCoreApplication::translate("AttendanceReports", "Please,fill the Firstname")),
            text(Focus::LastName, e.byLastName, e.lastName, Test::Like, u"emp_emplastname"_s,
                 QCoreApplication::translate("AttendanceReports", "Please,fill the Lastname")),
        });
    }

    // The employee's places and person: after the report's own criteria. A ticked status with
    // nothing chosen is passed over.
    bool places(const EmployeeCriteria &e)
    {
        // The status row has no box of its own, so its focus is None. A ticked empty status is
        // skipped; "Active" gives emp_active = 1, and any other text, such as "Inactive", gives
        // emp_active = 0.
        return add({
            list(Focus::City, e.byCity, e.cityId, u"e.emp_cityid = ?"_s),
            list(Focus::EmployeeType, e.byEmployeeType, e.employeeTypeId, u"e.emp_emptype = ?"_s),
            text(Focus::PostalCode, e.byPostalCode, e.postalCode, Test::Like, u"emp_PostalCode"_s),
            text(Focus::Gender, e.byGender, e.gender, Test::Equals, u"emp_Gender"_s),
            CriteriaRows::Row {int(Focus::None),
                               e.byStatus,
                               {},
                               e.status.isEmpty(),
                               Test::Clause,
                               e.status == u"Active"_s ? u"e.emp_active = 1"_s : u"e.emp_active = 0"_s,
                               {},
                               WhenEmpty::Skip},
            list(Focus::Province, e.byProvince, e.provinceId, u"e.emp_provinceid = ?"_s),
            list(Focus::CallCenter, e.byCallCenter, e.callCenterId, u"e.emp_positionid = ?"_s),
        });
    }

    // A list criterion: the late report stops when nothing is chosen, the others pass it over.
    bool chosen(const QVariant &id, const QString &condition, Focus focus)
    {
        // Under Tracking or Record, a null id returns true without adding a clause, so that list
        // does not narrow the search.
        if (id.isNull())
            return m_style == Style::Late ? stop(focus) : true;
        m_criteria.addClause(condition, {id});
        return true;
    }

    // A prefix criterion. Empty: the late report stops (with lateMessage, or at the box),
    // the others tell it through the criteria routine and go on without it.
    bool like(const QString &value, const QString &column, Focus focus, const QString &lateMessage = {})
    {
        // Only Late refuses an empty value; for the other styles the empty value still goes to
        // addLike.
        if (value.isEmpty() && m_style == Style::Late)
            return stop(focus, lateMessage);
        m_criteria.addLike(column, value);
        return true;
    }

private:
    using Test = CriteriaRows::Test;
    using WhenEmpty = CriteriaRows::WhenEmpty;

    bool add(const QList<CriteriaRows::Row> &rows)
    {
        // CriteriaRows::add returns the int focus of the row it refused, or noField when every row
        // passed, and the int is turned back into a Focus. For example, an empty ticked last name
        // under Late returns int(Focus::LastName), so the search stops with the focus there.
        const int refused = CriteriaRows::add(m_criteria, m_prompter, rows);
        return refused == CriteriaRows::noField || stop(Focus(refused));
    }

    // A text row: empty, the late report stops (with lateMessage, or at the box), the others
    // tell it through the criteria routine and go on without it.
    CriteriaRows::Row text(Focus focus, bool ticked, const QString &value, Test test, const QString &name,
                           const QString &lateMessage = {}) const
    {
        // Under Late an empty value is refused; otherwise WhenEmpty::Builder leaves it to the
        // criteria routine. column(name) gives the name used for the column.
        return CriteriaRows::value(int(focus), ticked, value, test, column(name), lateMessage,
                                   m_style == Style::Late ? WhenEmpty::Refuse : WhenEmpty::Builder);
    }

    // A list row: nothing chosen, the late report stops, the others pass it over.
    CriteriaRows::Row list(Focus focus, bool ticked, const QVariant &id, const QString &condition) const
    {
        // A list row passes no late message, and a null id is refused under Late and skipped
        // otherwise.
        return CriteriaRows::value(int(focus), ticked, id, Test::Clause, condition, {},
                                   m_style == Style::Late ? WhenEmpty::Refuse : WhenEmpty::Skip);
    }

    // The column as the report names it in its "Please Fill " message.
    QString column(const QString &name) const { return m_style == Style::Record ? u"e."_s + name : name; }

    Prompter &m_prompter;
    Style m_style;
    Criteria m_criteria;
    // Set only by stop.
    bool m_stopped = false;
    // Stays None until stop records where the user should go back to.
    Focus m_focus = Focus::None;
};

// Copies the focus of the stopped search, and the table and keys are left empty.
Result refused(const Search &search)
{
    Result r;
    r.refused = true;
    r.focus = search.focus();
    return r;
}

// For checks a report makes outside the Search helpers. The message may be left empty, as for the
// late report's dates.
Result refuse(Search &search, Focus focus, const QString &message = {})
{
    search.stop(focus, message);
    return refused(search);
}

// The widths go to columns 0, 1, 2 and on in the order given, so their list must follow the
// headers one for one.
void layOut(Table &table, const QStringList &headers, std::initializer_list<int> widths)
{
    table.setHeader(headers);
    int c = 0;
    for (int w : widths)
        table.setColWidth(c++, w);
}

// The common end of every result: an empty row after the last record, rows coloured by the
// employee type of their employee-id column.
void finish(Database &db, Result &result, int employeeColumn)
{
    // The blank row also gets a key of 0, so there is still one key for every row. employeeColumn
    // is the table column holding the employee id: 2 for late, 3 for tracking and 1 for records.
    result.table.appendRow();
    result.keys << 0;
    FormData::colourRowsByEmployeeType(db, result.table, employeeColumn);
}

QString hhmm(const Query &q, int column)
{
    // The time in column column of the current record, as hh:mm text.
    return DateText::hhmm(q.time(column));
}

} // namespace

Result searchLate(Database &db, Prompter &prompter, const LateRequest &r)
{
    Search s(db, prompter, Style::Late);
    Criteria &c = s.criteria();
    // The join conditions come first, so the WHERE links employee, late entry, reason and shift
    // even when no criterion is ticked.
    c.addClause(u"e.emp_empid = l.lt_EmpID AND l.lt_reasonid = r.ltr_id AND l.lt_ShiftID = sf.sft_shiftid"_s);
    if (!s.names(r.employee))
        return refused(s);
    if (r.byDate) {
        // Both dates must be valid. Otherwise the search stops without a message, with the focus
        // on Dates.
        if (!r.dateFrom.isValid() || !r.dateTo.isValid())
            return refuse(s, Focus::Dates);
        c.addClause(u"l.lt_dt >= ? AND l.lt_dt <= ?"_s, {r.dateFrom, r.dateTo});
    }
    // The time range is added as given; no validity check is made on it.
    if (r.byTime)
        c.addClause(u"l.lt_lateby >= ? AND l.lt_lateby <= ?"_s, {r.timeFrom, r.timeTo});
    // Under Late, a null reason stops at Focus::Reason with no message.
    if (r.byReason && !s.chosen(r.reasonId, u"r.ltr_id = ?"_s, Focus::Reason))
        return refused(s);
    // An empty remark is told and left out; the search goes on.
    if (r.byRemark)
        c.addLike(u"lt_remark"_s, r.remark);
    if (r.byShift) {
        // An empty shift refuses; a filled one must match exactly.
        if (r.shift.isEmpty())
            return refuse(s, Focus::Shift);
        c.addEquals(u"lt_ShiftID"_s, r.shift);
    }
    // The places come last, so an empty ticked place is reached only after every earlier criterion
    // has passed.
    if (!s.places(r.employee))
        return refused(s);

    // The SELECT's column order decides the q indexes below: 0 is the last name, 1 the first name,
    // 2 the employee id, 3 the late id, and so on up to 9 for the shift description.
    Query q = db.query(u"SELECT e.emp_emplastname, e.emp_empfirstname, e.emp_empid, l.lt_id, l.lt_dt, "
                       "r.ltr_reason, l.lt_lateby, l.lt_remark, l.lt_ShiftID, sf.sft_description "
                       "FROM tblemployee e, tbllateemp l, tblltreason r, tblshift sf"_s
                           + c.where() + u" ORDER BY l.lt_id"_s,
                       c.values());
    Result result;
    Table &t = result.table;
    layOut(t,
           {QCoreApplication::translate("AttendanceReports", "SrNO"),
            QCoreApplication::translate("AttendanceReports", "LateID"),
            QCoreApplication::translate("AttendanceReports", "EmpID"),
            QCoreApplication::translate("AttendanceReports", "Employee Name"),
            QCoreApplication::translate("AttendanceReports", "Date"),
            QCoreApplication::translate("AttendanceReports", "Reason"),
            QCoreApplication::translate("AttendanceReports", "LateTime"),
            QCoreApplication::translate("AttendanceReports", "Remark"),
            QCoreApplication::translate("AttendanceReports", "ShiftID"),
            QCoreApplication::translate("AttendanceReports", "ShiftDesc")},
           {700, 750, 750, 2500, 1200, 2500, 1200, 2000, 1500, 1800});
    // The date, late-time and shift-id columns are aligned top-left.
    for (int col : {4, 6, 8})
        t.setColAlignment(col, Qt::AlignLeft | Qt::AlignTop);
    // A 0 goes in ahead of the records, and the loop then adds one key for each appended row.
    result.keys << 0;
    QStringList lateTimes;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, q.text(3));
        t.setText(row, 2, q.text(2));
        t.setText(row, 3, q.text(0) + u' ' + q.text(1));
        t.setText(row, 4, DateText::shortDate(q.date(4)));
        t.setText(row, 5, q.text(5));
        t.setText(row, 6, hhmm(q, 6));
        t.setText(row, 7, q.text(7));
        t.setText(row, 8, q.text(8));
        t.setText(row, 9, q.text(9));
        // The key of a late row is its lt_id.
        result.keys << q.integer(3);
        // Reads back the shown hh:mm text, so the total adds up exactly what the table displays.
        lateTimes << t.text(row, 6);
    }
    // With no records, the user is told and the bare result returns without a blank row or total.
    if (!result.found()) {
        prompter.message(QCoreApplication::translate("AttendanceReports", "Record not found"));
        return result;
    }
    // finish runs before the total row is appended, so the total comes after the blank row and is
    // not coloured by employee type.
    finish(db, result, 2);
    const int total = t.appendRow();
    result.keys << 0;
    t.setText(total, 5, QCoreApplication::translate("AttendanceReports", "Total Time"));
    // LateEntries::totalTime turns the collected hh:mm strings into the total text.
    t.setText(total, 6, LateEntries::totalTime(lateTimes));
    return result;
}

Result searchTracking(Database &db, Prompter &prompter, const TrackingRequest &r)
{
    Search s(db, prompter, Style::Tracking);
    Criteria &c = s.criteria();
    // The absence, employee and code tables are joined before any criterion is added.
    c.addClause(u"ab.eab_EmpID = e.emp_empid AND ac.abco_AbCode = ab.eab_AbCode"_s);
    if (!s.names(r.employee))
        return refused(s);
    // A picker without a date leaves the range out.
    if (r.byDate && r.dateFrom.isValid() && r.dateTo.isValid())
        c.addClause(u"ab.eab_AbDate >= ? AND ab.eab_AbDate <= ?"_s, {r.dateFrom, r.dateTo});
    // Unlike the date range, an invalid hour stops the search with a message and the focus on
    // Times.
    if (r.byHour) {
        if (!r.hourFrom.isValid() || !r.hourTo.isValid())
            return refuse(s, Focus::Times,
                          QCoreApplication::translate("AttendanceReports", "Please Fill Hour."));
        c.addClause(u"ab.eab_Hour >= ? AND ab.eab_Hour <= ?"_s, {r.hourFrom, r.hourTo});
    }
    // The result is not checked: under Tracking, chosen never stops, and a null code simply adds
    // nothing.
    if (r.byDescription)
        s.chosen(r.code, u"ac.abco_AbCode = ?"_s, Focus::None);
    if (!s.places(r.employee))
        return refused(s);

    Query q =
        db.query(u"SELECT ab.eab_ID, ab.eab_AbDate, ab.eab_EmpID, e.emp_emplastname, e.emp_empfirstname, "
                 "ac.abco_AbDescription, ab.eab_Hour, ab.eab_Comments "
                 "FROM tblEmpAbsense ab, tblemployee e, tblAbsentCode ac"_s
                     + c.where() + u" ORDER BY ab.eab_AbDate, ab.eab_ID"_s,
                 c.values());
    Result result;
    Table &t = result.table;
    layOut(t,
           {QCoreApplication::translate("AttendanceReports", "Sr.No."),
            QCoreApplication::translate("AttendanceReports", "Rec No."),
            QCoreApplication::translate("AttendanceReports", "Tracking Date"),
            QCoreApplication::translate("AttendanceReports", "ID"),
            QCoreApplication::translate("AttendanceReports", "Name"),
            QCoreApplication::translate("AttendanceReports", "Description"),
            QCoreApplication::translate("AttendanceReports", "Hour"),
            QCoreApplication::translate("AttendanceReports", "Comments")},
           {600, 600, 1500, 800, 2600, 2200, 900, 2000});
    result.keys << 0;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, q.text(0));
        t.setText(row, 2, DateText::shortDate(q.date(1)));
        t.setText(row, 3, q.text(2));
        t.setText(row, 4, q.text(3) + u' ' + q.text(4));
        t.setText(row, 5, q.text(5));
        t.setText(row, 6, hhmm(q, 6));
        t.setText(row, 7, q.text(7));
        // The key is eab_ID, the record number shown in column 1.
        result.keys << q.integer(0);
    }
    if (!result.found()) {
        prompter.message(QCoreApplication::translate("AttendanceReports", "Record Not Found"));
        return result;
    }
    // The employee id sits in column 3 of this table.
    finish(db, result, 3);
    return result;
}

Result searchRecords(Database &db, Prompter &prompter, const RecordRequest &r)
{
    Search s(db, prompter, Style::Record);
    Criteria &c = s.criteria();
    // The position table is joined for the Call Center column, so an employee without a matching
    // position row never appears.
    c.addClause(u"te.edi_EmpID = e.emp_empid AND te.edi_Dc_ID = dc.dc_ID AND te.edi_Dt_ID = dt.dt_ID "
                "AND e.emp_positionid = po.po_positionid"_s);
    if (!s.names(r.employee))
        return refused(s);
    // A date or action-date range is used only when both of its ends are valid; otherwise it is
    // left out without a word.
    if (r.byDate && r.dateFrom.isValid() && r.dateTo.isValid())
        c.addClause(u"te.edi_Dt >= ? AND te.edi_Dt <= ?"_s, {r.dateFrom, r.dateTo});
    if (r.byActionDate && r.actionFrom.isValid() && r.actionTo.isValid())
        c.addClause(u"te.edi_Action_Dt >= ? AND te.edi_Action_Dt <= ?"_s, {r.actionFrom, r.actionTo});
    // A ticked code or type needs a choice: the search never runs half a condition.
    if (r.byRecordCode) {
        // A ticked record code with nothing chosen returns the user to the Reason box.
        if (r.recordCodeId.isNull())
            return refuse(s, Focus::Reason,
                          QCoreApplication::translate("AttendanceReports", "Please Select Emp Record Code"));
        c.addClause(u"dc.dc_ID = ?"_s, {r.recordCodeId});
    }
    if (r.byRecordType) {
        if (r.recordTypeId.isNull())
            return refuse(
                s, Focus::RecordType,
                QCoreApplication::translate("AttendanceReports", "Please Select Employee's Record"));
        c.addClause(u"dt.dt_ID = ?"_s, {r.recordTypeId});
    }
    if (!s.places(r.employee))
        return refused(s);

    Query q =
        db.query(u"SELECT te.edi_ID, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, po.po_position, "
                 "dc.dc_Reason, dt.dt_DiscType, te.edi_Dt, te.edi_Action_Dt, e.emp_Active, te.edi_comments "
                 "FROM tblEmpDisc te, tblemployee e, tblDiscCode dc, tblDiscType dt, tblposition po"_s
                     + c.where() + u" ORDER BY e.emp_empid, te.edi_ID"_s,
                 c.values());
    Result result;
    Table &t = result.table;
    layOut(t,
           {QCoreApplication::translate("AttendanceReports", "Sr.No."),
            QCoreApplication::translate("AttendanceReports", "Emp ID"),
            QCoreApplication::translate("AttendanceReports", "Name"),
            QCoreApplication::translate("AttendanceReports", "Call Center"),
            QCoreApplication::translate("AttendanceReports", "Reason"),
            QCoreApplication::translate("AttendanceReports", "Emp Record Type"),
            QCoreApplication::translate("AttendanceReports", "Date"),
            QCoreApplication::translate("AttendanceReports", "Act Date"),
            QCoreApplication::translate("AttendanceReports", "Status"),
            QCoreApplication::translate("AttendanceReports", "Comments")},
           {475, 700, 2800, 1500, 2500, 1200, 1200, 1200, 1200, 3000});
    result.keys << 0;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, q.text(1));
        t.setText(row, 2, q.text(2) + u' ' + q.text(3));
        t.setText(row, 3, q.text(4));
        t.setText(row, 4, q.text(5));
        t.setText(row, 5, q.text(6));
        t.setText(row, 6, DateText::shortDate(q.date(7)));
        t.setText(row, 7, DateText::shortDate(q.date(8)));
        // A null active flag leaves the status blank; 1 reads Active and any other number reads
        // Non-Active.
        if (!q.isNull(9))
            t.setText(row, 8, q.integer(9) == 1 ? QCoreApplication::translate("AttendanceReports", "Active") : QCoreApplication::translate("AttendanceReports", "Non-Active"));
        t.setText(row, 9, q.text(10));
        result.keys << q.integer(0);
    }
    // This search shows no "not found" message. An empty result returns holding only the leading
    // key, with no blank row.
    if (result.found())
        finish(db, result, 1);
    return result;
}

} // namespace AttendanceReports
