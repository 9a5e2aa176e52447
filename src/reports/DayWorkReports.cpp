/*
 * Builds the holiday or weekend work list from held bookings in one query. The date period and the
 * shared employee criteria add their conditions to the same builder as the fixed ones. The chosen
 * Days value switches one joined table, one selected column, the second header and two widths. An
 * incomplete period, or a refusal from an employee criterion, ends the search before any query
 * with the table left empty. A search that finds nothing gives an empty table too, after a
 * message.
 */
#include "reports/DayWorkReports.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/SqlDialect.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace DayWorkReports {

Result search(Database &db, Prompter &prompter, Days days, const Request &request)
{
    Result result;
    // Checked before the builder is made, so an incomplete period reports only this message.
    if (request.isIncomplete()) {
        prompter.message(QCoreApplication::translate("DayWorkReports", "Please fill completely"));
        result.refused = true;
        return result;
    }
    const bool holidays = days == Days::Holidays;
    Criteria where(prompter, db.dialect());
    where.addClause(u"sc.sc_status = 1"_s);
    // The weekday numbering must put Sunday and Saturday at 1 and 7, because the Day column below
    // calls every row that is not a Sunday Saturday.
    if (!holidays)
        where.addClause(db.dialect().weekdayOf(u"sc.sc_dt"_s) + u" IN (1, 7)"_s);
    where.addPeriod(request, u"sc.sc_dt"_s);
    // With Skip, an empty list choice is dropped silently, but an empty id range still refuses the
    // search, and the returned field tells the screen where to put the focus.
    result.field = request.employee.addTo(where, prompter, EmployeeCriteria::Empty::Skip);
    if (result.field != EmployeeCriteria::Field::None) {
        result.refused = true;
        return result;
    }

    // Weekends select NULL in place of the holiday description, so every later column keeps its
    // index and the copy loop reads the same positions in both modes. Ordering on h.ho_id gives a
    // fixed order when a date has two holidays.
    Query q = db.query(u"SELECT sc.sc_dt, "_s + (holidays ? u"h.ho_description"_s : u"NULL"_s)
                           + u", e.emp_emplastname, e.emp_empfirstname, sc.sc_shiftid, s.sft_description, "
                             "et.typ_emptype, p.po_position FROM tblSchedule sc "_s
                           + (holidays ? u"JOIN tblHoliday h ON h.ho_dt = sc.sc_dt "_s : QString())
                           + u"JOIN tblEmployee e ON e.emp_empid = sc.sc_empid "
                             "JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
                             "LEFT JOIN tblposition p ON p.po_positionid = e.emp_positionid "
                             "LEFT JOIN tblEmpType et ON et.typ_emptypecode = e.emp_emptype"_s
                           + where.where() + u" ORDER BY sc.sc_dt, sc.sc_id"_s
                           + (holidays ? u", h.ho_id"_s : QString()),
                       where.values());
    Table &t = result.table;
    t.setHeader({QCoreApplication::translate("DayWorkReports", "Date"),
                 holidays ? QCoreApplication::translate("DayWorkReports", "HoliDay Desc")
                          : QCoreApplication::translate("DayWorkReports", "Day"),
                 QCoreApplication::translate("DayWorkReports", "EmpName"),
                 QCoreApplication::translate("DayWorkReports", "ShiftID"),
                 QCoreApplication::translate("DayWorkReports", "ShiftDesc"),
                 QCoreApplication::translate("DayWorkReports", "EmpType"),
                 QCoreApplication::translate("DayWorkReports", "Call Center")});
    const QList<int> widths {1100, holidays ? 1800 : 1500, 2300, 1400, 1800, 1000, holidays ? 1700 : 2200};
    for (int c = 0; c < widths.size(); ++c)
        t.setColWidth(c, widths[c]);
    t.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    t.setColAlignment(3, Qt::AlignLeft | Qt::AlignTop);
    while (q.next()) {
        const int row = t.appendRow();
        const QDate date = q.date(0);
        t.setText(row, 0, DateText::shortDate(date));
        if (holidays)
            t.setText(row, 1, q.text(1));
        else
            t.setText(row, 1, date.dayOfWeek() == Qt::Sunday ? QCoreApplication::translate("DayWorkReports", "Sunday") : QCoreApplication::translate("DayWorkReports", "Saturday"));
        t.setText(row, 2, q.text(2) + u' ' + q.text(3));
        // Grid columns 3 to 6 take query columns 4 to 7: shift id, shift description, type and
        // position. The position is what the grid heads Call Center.
        for (int c = 3; c < 7; ++c)
            t.setText(row, c, q.text(c + 1));
    }
    // A header-only table is replaced by an empty one, so found() is false and refused stays
    // false.
    if (t.rows() == 1) {
        prompter.message(QCoreApplication::translate("DayWorkReports", "Record Not Found"));
        result.table = Table();
    }
    return result;
}

} // namespace DayWorkReports
