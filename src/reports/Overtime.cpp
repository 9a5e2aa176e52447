/*
 * Builds the overtime grid. search turns a Request into WHERE clauses over held overtime bookings
 * (department, team leader, period, employee criteria) and refuses, naming a Focus, when a chosen
 * list is empty. It then runs one joined query and writes one row per booking, coloured by
 * employee, followed by a blank row and the total of the shift lengths. The employee-type colours
 * are read before the bookings query starts. When nothing matches, the prompter gets a note and
 * the table comes back empty.
 */
#include "reports/Overtime.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "reports/ReportCells.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Overtime {
namespace {

// Adds one "?" per id and appends the ids to values in the same order, so the positional binding
// lines up; for ids 3 and 7 it gives "?,?". An empty list gives an empty string, which callers
// avoid by refusing empty lists first.
QString idList(const QList<int> &ids, QVariantList &values)
{
    QStringList marks;
    for (int id : ids) {
        marks << u"?"_s;
        values << id;
    }
    return marks.join(u',');
}

// EmployeeId, and any value outside the listed cases, sort by employee id.
QString sortColumn(Order order)
{
    switch (order) {
    case Order::FirstName:
        return u"e.emp_empfirstname"_s;
    case Order::LastName:
        return u"e.emp_emplastname"_s;
    case Order::Shift:
        return u"s.sft_shiftid"_s;
    case Order::Department:
        return u"d.dpt_departmentname"_s;
    case Order::EmployeeId:
        break;
    }
    return u"e.emp_empid"_s;
}

// The field stays None for department and team-leader refusals; only employee refusals name a box.
Result refused(Focus focus, EmployeeCriteria::Field field = EmployeeCriteria::Field::None)
{
    Result r;
    r.refused = true;
    r.focus = focus;
    r.field = field;
    return r;
}

} // namespace

Result search(Database &db, Prompter &prompter, const Request &request)
{
    Criteria where(prompter, db.dialect());
    where.addClause(u"sc.sc_status = 1 AND sc.sc_overtime = 1"_s);
    if (request.byDepartment) {
        if (request.departmentIds.isEmpty()) {
            prompter.message(QCoreApplication::translate("Overtime", "Please select atleast one department"), PromptIcon::Information);
            return refused(Focus::Departments);
        }
        QVariantList ids;
        const QString marks = idList(request.departmentIds, ids);
        where.addClause(u"s.sft_departmentid IN ("_s + marks + u')', ids);
    }
    if (request.byTeamLeader) {
        if (request.teamLeaderIds.isEmpty()) {
            prompter.message(QCoreApplication::translate("Overtime", "Please Select atleast one Team Leader"), PromptIcon::Information);
            return refused(Focus::TeamLeaders);
        }
        QVariantList ids;
        const QString marks = idList(request.teamLeaderIds, ids);
        where.addClause(u"s.sft_teamleaderid IN ("_s + marks + u')', ids);
    }
    // An incomplete month or year searches every date.
    where.addPeriod(request, u"sc.sc_dt"_s);
    // The employee criteria add their own clauses; a returned field other than None is the box
    // that was refused.
    const auto field = request.employee.addTo(where, prompter, EmployeeCriteria::Empty::Refuse);
    if (field != EmployeeCriteria::Field::None)
        return refused(Focus::Employee, field);

    // When grouped by department, rows are ordered by employee name first. The chosen column
    // follows, and sc.sc_id, appended below, keeps rows with equal keys in a fixed order.
    const QString order = request.byDepartment
        ? u" ORDER BY e.emp_emplastname, e.emp_empfirstname, sc.sc_dt, "_s + sortColumn(request.order)
        : u" ORDER BY sc.sc_dt, "_s + sortColumn(request.order);
    // Read before the bookings: a statement run while their rows are still being read would end
    // that reading on PostgreSQL, which streams rows from one statement at a time.
    const QHash<int, int> colours = FormData::employeeTypeColours(db);
    Query q = db.query(u"SELECT sc.sc_dt, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, s.sft_shiftid, "
                       "s.sft_description, s.sft_starttime, s.sft_endtime, s.sft_totalhours "
                       "FROM tblSchedule sc JOIN tblEmployee e ON e.emp_empid = sc.sc_empid "
                       "JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
                       "LEFT JOIN tbldepartment d ON d.dpt_departmentid = s.sft_departmentid"_s
                           + where.where() + order + u", sc.sc_id"_s,
                       where.values());

    Result result;
    Table &t = result.table;
    t.setHeader({QCoreApplication::translate("Overtime", "Date"),
                 QCoreApplication::translate("Overtime", "EmpID"),
                 QCoreApplication::translate("Overtime", "Emp Name"),
                 QCoreApplication::translate("Overtime", "ShiftID"),
                 QCoreApplication::translate("Overtime", "Description"),
                 QCoreApplication::translate("Overtime", "StartTime"),
                 QCoreApplication::translate("Overtime", "EndTime"),
                 QCoreApplication::translate("Overtime", "TotalHrs")});
    const int widths[] = {1200, 700, 2500, 1200, 1900, 1000, 1000, 1000};
    for (int c = 0; c < 8; ++c) {
        t.setColWidth(c, widths[c]);
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    }
    DateTexts dates;
    int minutes = 0;
    while (q.next()) {
        const int row = t.appendRow();
        const int employee = q.integer(1);
        t.setText(row, 0, dates(q.date(0)));
        t.setText(row, 1, QString::number(employee));
        colourRowByEmployee(t, row, colours, employee);
        t.setText(row, 2, q.text(2) + u' ' + q.text(3));
        t.setText(row, 3, q.text(4));
        t.setText(row, 4, q.text(5));
        t.setText(row, 5, HoursText::timeOfDay(q.time(6)));
        t.setText(row, 6, HoursText::timeOfDay(q.time(7)));
        t.setText(row, 7, HoursText::timeOfDay(q.time(8)));
        // The shift's total hours are read as a time of day: 08:30 and 07:30 add 510 + 450 = 960
        // minutes, which is shown as "16:00".
        minutes += HoursText::minutes(q.time(8));
    }
    // The header counts as a row, so one row means no booking matched; the emptied table makes
    // found() false.
    if (t.rows() == 1) {
        prompter.message(QCoreApplication::translate("Overtime", "Record Not Found"));
        result.table = Table();
        return result;
    }
    // An empty spacer row comes first, then the label and total in the last two columns.
    t.appendRow();
    const int total = t.appendRow();
    t.setText(total, 6, QCoreApplication::translate("Overtime", "Total Time"));
    t.setText(total, 7, HoursText::total(minutes));
    return result;
}

} // namespace Overtime
