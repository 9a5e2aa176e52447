/*
 * Lists the bookings in progress at a given moment as a ready-to-show grid. One query matches held
 * bookings (status 1) against the clock, and its rows are copied one for one into the table.
 * Afterwards the rows are coloured by employee type. Overnight shifts are checked twice: a
 * 22:00–06:00 booking is listed at 23:00 through its own date's branch, and at 03:00 through the
 * branch that looks at yesterday's bookings whose end, 06:00, is still ahead.
 */
#include "reports/CurrentlyWorking.h"

#include "common/DateText.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace CurrentlyWorking {

Table list(Database &db, const QDateTime &now)
{
    Table t;
    t.setHeader({QCoreApplication::translate("CurrentlyWorking", "Sr.No."),
                 QCoreApplication::translate("CurrentlyWorking", "EmpID"),
                 QCoreApplication::translate("CurrentlyWorking", "EmpName"),
                 QCoreApplication::translate("CurrentlyWorking", "EmpType"),
                 QCoreApplication::translate("CurrentlyWorking", "Shift ID"),
                 QCoreApplication::translate("CurrentlyWorking", "Description"),
                 QCoreApplication::translate("CurrentlyWorking", "Department"),
                 QCoreApplication::translate("CurrentlyWorking", "Start Time"),
                 QCoreApplication::translate("CurrentlyWorking", "End Time"),
                 QCoreApplication::translate("CurrentlyWorking", "Total Hours")});
    const QList<int> widths {600, 900, 2300, 1000, 1000, 1200, 1500, 1300, 1300, 1300};
    for (int c = 0; c < widths.size(); ++c) {
        t.setColWidth(c, widths[c]);
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    }
    // The clock is read to the minute: a shift ending at 17:00 is still listed at 17:00.
    const QTime time(now.time().hour(), now.time().minute());
    const QDate today = now.date();
    // Employees without a type and shifts without a department are still on their shift.
    Query q = db.query(
        u"SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, et.typ_emptype, sc.sc_shiftid, "
        "s.sft_description, d.dpt_departmentname, s.sft_starttime, s.sft_endtime, s.sft_totalhours "
        "FROM tblSchedule sc JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
        "JOIN tblEmployee e ON e.emp_empid = sc.sc_empid "
        "LEFT JOIN tblEmpType et ON et.typ_emptypecode = e.emp_emptype "
        "LEFT JOIN tbldepartment d ON d.dpt_departmentid = s.sft_departmentid "
        "WHERE sc.sc_status = 1 AND ("
        "(sc.sc_dt = ? AND s.sft_starttime <= ? AND (s.sft_endtime >= ? OR s.sft_endtime < s.sft_starttime)) "
        "OR (sc.sc_dt = ? AND s.sft_endtime < s.sft_starttime AND s.sft_endtime >= ?)) "
        "ORDER BY sc.sc_id"_s,
        {today, time, time, today.addDays(-1), time});
    // A null time gives an empty cell, not a formatted invalid time; Total Hours is stored as a
    // time too and is shown as hh:mm.
    auto hhmm = [&q](int column) { return q.isNull(column) ? QString() : DateText::hhmm(q.time(column)); };
    while (q.next()) {
        const int row = t.appendRow();
        // The header is row 0, so the row index returned for each new row doubles as the serial
        // number, starting at 1.
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, q.text(0));
        // The name cell is the last name, then a space, then the first name.
        t.setText(row, 2, q.text(1) + u' ' + q.text(2));
        t.setText(row, 3, q.text(3));
        t.setText(row, 4, q.text(4));
        t.setText(row, 5, q.text(5));
        t.setText(row, 6, q.text(6));
        t.setText(row, 7, hhmm(7));
        t.setText(row, 8, hhmm(8));
        t.setText(row, 9, hhmm(9));
    }
    // Column 1 holds the employee id, which is what the colouring is pointed at; moving that
    // column means changing this argument.
    FormData::colourRowsByEmployeeType(db, t, 1);
    return t;
}

} // namespace CurrentlyWorking
