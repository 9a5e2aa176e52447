/*
 * Builds the performance report for one employee and one period. search first settles which
 * employee is meant, through resolveEmployee, and refuses with a prompt before any report query
 * when nobody can be settled; it then fills the four tables of the Result, each with its own
 * section function. The shift, tracking and record sections read their rows through section, which
 * adds the employee and the period to a Criteria. The communication section writes its own join,
 * so that outputs without calls still count. Every section starts from heading, and the heading is
 * row 0, so a data row's index doubles as its serial number.
 */
#include "reports/Performance.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Performance {
namespace {

// Widths are paired with columns by position: the first width goes to column 0, the next to column
// 1, and so on.
Table heading(const QStringList &titles, std::initializer_list<int> widths)
{
    Table t;
    t.setHeader(titles);
    int c = 0;
    for (int w : widths)
        t.setColWidth(c++, w);
    return t;
}

// An invalid date gives an empty cell instead of being passed to shortDate.
QString dateText(const QDate &date)
{
    return date.isValid() ? DateText::shortDate(date) : QString();
}

// A null time column gives an empty cell; any other value is shown as hours and minutes.
QString timeText(const Query &q, int column)
{
    return q.isNull(column) ? QString() : DateText::hhmm(q.time(column));
}

// The employee the report is about; 0 when there is none.
int resolveEmployee(Database &db, const Request &r)
{
    // Only the surrounding spaces are removed; otherwise the typed text is compared as it stands.
    const QString typed = r.name.trimmed();
    // An emptied name box names nobody, whoever was chosen before it was emptied.
    if (typed.isEmpty())
        return 0;
    // The chosen id wins only while the box still shows that employee's listed name, compared
    // without regard to case. If id 7 is listed as "Smith John" and "smith john" is typed, the
    // result is 7. If the box was edited to another name, the chosen id is ignored and the typed
    // text is looked up below.
    if (r.employeeId > 0) {
        const QVariant listed = db.scalar(
            u"SELECT emp_emplastname || ' ' || emp_empfirstname FROM tblemployee WHERE emp_empid = ?"_s,
            {r.employeeId});
        if (!listed.isNull() && listed.toString().compare(typed, Qt::CaseInsensitive) == 0)
            return r.employeeId;
    }
    // This lookup needs the exact listed form: last name, one space, first name. When several
    // employees share that name, the ORDER BY puts the lowest id first.
    const QVariant id = db.scalar(u"SELECT emp_empid FROM tblemployee WHERE "
                                  "emp_emplastname || ' ' || emp_empfirstname = ? ORDER BY emp_empid"_s,
                                  {typed});
    // No match gives 0, which search turns into the "Please Select Employee Name" prompt.
    return id.isNull() ? 0 : id.toInt();
}

// Rows of one section: WHERE part for the employee, then the period on the date column.
Query section(Database &db, Prompter &prompter, const QString &select, const QString &employeeColumn,
              const QString &dateColumn, const Request &r, int employeeId, const QString &order)
{
    // The three texts are joined directly, so select must end where a WHERE part can follow and
    // order must begin with a space.
    Criteria where(prompter, db.dialect());
    where.addClause(employeeColumn + u" = ?"_s, {employeeId});
    where.addPeriod(r, dateColumn);
    return db.query(select + where.where() + order, where.values());
}

void shiftSection(Database &db, Prompter &prompter, const Request &r, int id, Table &t)
{
    t = heading({QCoreApplication::translate("Performance", "Sr.No."),
                 QCoreApplication::translate("Performance", "Date"),
                 QCoreApplication::translate("Performance", "Shift ID"),
                 QCoreApplication::translate("Performance", "Description"),
                 QCoreApplication::translate("Performance", "Start Time"),
                 QCoreApplication::translate("Performance", "End Time"),
                 QCoreApplication::translate("Performance", "Total Time")},
                {700, 1000, 1000, 2000, 1100, 1100, 1100});
    // Date, shift, start, end and total are aligned left and top. Serial number and description
    // keep the table's own alignment.
    for (int c : {1, 2, 4, 5, 6})
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    // Every booking, whatever its status; a booking of a shift no longer defined still shows.
    Query q = section(
        db, prompter,
        u"SELECT s.sc_Dt, s.sc_ShiftID, sh.sft_description, sh.sft_starttime, sh.sft_endtime, "
        "sh.sft_totalhours FROM tblSchedule s LEFT JOIN tblshift sh ON sh.sft_shiftid = s.sc_ShiftID"_s,
        u"s.sc_EmpID"_s, u"s.sc_Dt"_s, r, id, u" ORDER BY s.sc_Dt, s.sc_ID"_s);
    // The total column's texts are collected as shown, empty for a booking without a shift, and
    // summed by shiftTotal once all rows are written.
    QStringList totals;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, dateText(q.date(0)));
        t.setText(row, 2, q.text(1));
        t.setText(row, 3, q.text(2));
        t.setText(row, 4, timeText(q, 3));
        t.setText(row, 5, timeText(q, 4));
        t.setText(row, 6, timeText(q, 5));
        totals << t.text(row, 6);
    }
    // A row count of 1 means only the heading, so the section stays a bare heading with no total
    // rows.
    if (t.rows() == 1)
        return;
    // The total row is framed by a blank row before and after it, so a section with bookings grows
    // by three rows beyond its data.
    t.appendRow();
    const int total = t.appendRow();
    t.setText(total, 5, QCoreApplication::translate("Performance", "Total Time"));
    t.setText(total, 6, shiftTotal(totals));
    t.appendRow();
}

void recordSection(Database &db, Prompter &prompter, const Request &r, int id, Table &t)
{
    t = heading({QCoreApplication::translate("Performance", "Sr.No."),
                 QCoreApplication::translate("Performance", "Date"),
                 QCoreApplication::translate("Performance", "Record Code"),
                 QCoreApplication::translate("Performance", "Record Type"),
                 QCoreApplication::translate("Performance", "Action Date")},
                {700, 1800, 2100, 2100, 1800});
    // A record whose code or type was removed from the lists is still a record.
    Query q = section(db, prompter,
                      u"SELECT ed.edi_Dt, dc.dc_Reason, dt.dt_DiscType, ed.edi_Action_Dt FROM tblEmpDisc ed "
                      "LEFT JOIN tblDiscCode dc ON dc.dc_ID = ed.edi_Dc_ID "
                      "LEFT JOIN tblDiscType dt ON dt.dt_ID = ed.edi_Dt_ID"_s,
                      u"ed.edi_EmpID"_s, u"ed.edi_Dt"_s, r, id, u" ORDER BY ed.edi_Dt, ed.edi_ID"_s);
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, dateText(q.date(0)));
        t.setText(row, 2, q.text(1));
        t.setText(row, 3, q.text(2));
        t.setText(row, 4, dateText(q.date(3)));
    }
    // Unlike the shift and tracking sections, records get no total: only one blank row after them,
    // and only when there are any.
    if (t.rows() > 1)
        t.appendRow();
}

void trackingSection(Database &db, Prompter &prompter, const Request &r, int id, Table &t)
{
    t = heading({QCoreApplication::translate("Performance", "Sr.No."),
                 QCoreApplication::translate("Performance", "Tracking Code"),
                 QCoreApplication::translate("Performance", "Date"),
                 QCoreApplication::translate("Performance", "Hours")},
                {700, 3800, 2000, 2000});
    Query q =
        section(db, prompter, u"SELECT ea.eab_AbCode, ea.eab_AbDate, ea.eab_Hour FROM tblEmpAbsense ea"_s,
                u"ea.eab_EmpID"_s, u"ea.eab_AbDate"_s, r, id, u" ORDER BY ea.eab_AbDate, ea.eab_ID"_s);
    // The total is kept in minutes and summed row by row, so it can pass 24 hours without
    // wrapping.
    int minutes = 0;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, q.text(0));
        t.setText(row, 2, dateText(q.date(1)));
        t.setText(row, 3, timeText(q, 2));
        minutes += HoursText::minutes(q.time(2));
    }
    if (t.rows() == 1)
        return;
    t.appendRow();
    const int total = t.appendRow();
    t.setText(total, 2, QCoreApplication::translate("Performance", "Total Hours"));
    // A day or more of hours keeps counting the hours ("27:30").
    t.setText(total, 3, HoursText::clock(minutes));
    t.appendRow();
}

void communicationSection(Database &db, const Request &r, int id, Table &t)
{
    t = heading({QCoreApplication::translate("Performance", "Communication Output"),
                 QCoreApplication::translate("Performance", "Output Count")},
                {4250, 4250});
    // The employee and the period sit in the LEFT JOIN's ON condition, not in a WHERE, so every
    // output is listed once even with no matching call. COUNT(c.ca_id) counts only joined calls,
    // which gives 0 for outputs without calls.
    QString join = u"LEFT JOIN tblcall c ON c.ca_output = co.comm_id AND c.ca_EmpID = ?"_s;
    QVariantList values {id};
    // A particular date matches that day only. Another kind of period adds its first and last day,
    // both included, when range() gives one; with neither, calls of every date count. Values are
    // appended in the order of the placeholders they fill.
    if (r.period == DatePeriod::Kind::ParticularDate) {
        join += u" AND c.ca_Dt = ?"_s;
        values << r.date;
    } else if (const auto days = r.range()) {
        join += u" AND c.ca_Dt >= ? AND c.ca_Dt <= ?"_s;
        values << days->first << days->last;
    }
    Query q = db.query(u"SELECT co.comm_type, COUNT(c.ca_id) FROM tblcommoutput co "_s + join
                           + u" GROUP BY co.comm_id, co.comm_type ORDER BY co.comm_id"_s,
                       values);
    int sum = 0;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, q.text(0));
        t.setText(row, 1, QString::number(q.integer(1)));
        sum += q.integer(1);
    }
    // The total row is added even when no output exists, and then shows 0. It has no blank rows
    // around it.
    const int total = t.appendRow();
    t.setText(total, 0, QCoreApplication::translate("Performance", "Total"));
    t.setText(total, 1, QString::number(sum));
}

} // namespace

// Each match gets its name built as last name, a space and first name, the same form that
// resolveEmployee compares typed text with. The LIKE text comes from the dialect and the prefix
// pattern from the typed text.
QList<Employee> employeesStartingWith(Database &db, const QString &typed)
{
    QList<Employee> list;
    Query q = db.query(u"SELECT emp_empid, emp_emplastname, emp_empfirstname FROM tblemployee WHERE "_s
                           + db.dialect().likeClause(u"emp_emplastname"_s)
                           + u" ORDER BY emp_emplastname, emp_empfirstname"_s,
                       {SqlDialect::likePrefix(typed)});
    while (q.next())
        list.append({q.integer(0), q.text(1) + u' ' + q.text(2)});
    return list;
}

Result search(Database &db, Prompter &prompter, const Request &request)
{
    Result result;
    // This refuses only when both are missing. A chosen employee with an emptied box passes here
    // and is refused below, because resolveEmployee returns 0.
    if (request.name.trimmed().isEmpty() && request.employeeId <= 0) {
        prompter.information(QCoreApplication::translate("Performance", "Please fill Employee Name"));
        result.refused = true;
        return result;
    }
    const int id = resolveEmployee(db, request);
    if (id == 0) {
        prompter.message(QCoreApplication::translate("Performance", "Please Select Employee Name"));
        result.refused = true;
        return result;
    }
    // Each section replaces its table wholesale, starting from a new heading, so the order of the
    // four calls does not change the result.
    result.employeeId = id;
    shiftSection(db, prompter, request, id, result.shifts);
    trackingSection(db, prompter, request, id, result.tracking);
    recordSection(db, prompter, request, id, result.records);
    communicationSection(db, request, id, result.communications);
    return result;
}

// The output format described in the header is produced entirely by HoursText::totalOf.
QString shiftTotal(const QStringList &cells)
{
    return HoursText::totalOf(cells);
}

} // namespace Performance
