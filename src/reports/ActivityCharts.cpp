/*
 * Builds the activity report tables from the employee, schedule, call and absence tables.
 * activityChart checks the request, reads the active employees once, then for each selected column
 * group runs one query over the whole period and adds its rows up in hashes keyed by employee id;
 * the columns are laid out first and each employee's cells are then appended in the same group
 * order, before a Total and an Average row are added. monthlyCalendar and weeklyChart share
 * bookings, which reads held bookings with their chosen detail lines, and column, which maps a
 * date to its Sunday-first weekday column. trackingChart lays employees against the days of one
 * month.
 */
#include "reports/ActivityCharts.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ActivityCharts {
namespace {

// Every activity chart column is aligned left and top.
const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;

// Rows counted by employee and a key (an output, a code), keys folded to lower case.
using Counts = QHash<int, QHash<QString, int>>;

// Column 0 must be the employee id and column 1 the key; each row adds one, and a missing entry
// starts at zero, so a key seen three times for an employee counts 3. Keys are lower-cased here,
// so lookups must lower-case too.
Counts countRows(Database &db, const QString &sql, const QVariantList &values)
{
    Counts counts;
    Query q = db.query(sql, values);
    while (q.next())
        ++counts[q.integer(0)][q.text(1).toLower()];
    return counts;
}

// A chart column: its header text and the width handed to Table::setColWidth.
struct Column
{
    QString header;
    int width;
};

} // namespace

// The list is a function-local static, built and translated once at the first call and returned by
// reference afterwards.
const QStringList &monthNames()
{
    static const QStringList names = {QCoreApplication::translate("ActivityCharts", "Jan"),
                                      QCoreApplication::translate("ActivityCharts", "Feb"),
                                      QCoreApplication::translate("ActivityCharts", "Mar"),
                                      QCoreApplication::translate("ActivityCharts", "Apr"),
                                      QCoreApplication::translate("ActivityCharts", "May"),
                                      QCoreApplication::translate("ActivityCharts", "June"),
                                      QCoreApplication::translate("ActivityCharts", "July"),
                                      QCoreApplication::translate("ActivityCharts", "Aug"),
                                      QCoreApplication::translate("ActivityCharts", "Sept"),
                                      QCoreApplication::translate("ActivityCharts", "Oct"),
                                      QCoreApplication::translate("ActivityCharts", "Nov"),
                                      QCoreApplication::translate("ActivityCharts", "Dec")};
    return names;
}

// Spans the whole month of today: for a day in a 30-day month, from the 1st to the 30th.
Window monthWindow(const QDate &today)
{
    return {QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth())};
}

QString scoreText(double score)
{
    return HoursText::score(score);
}

// Refusals come first: each shows its message and returns a result marked refused with an empty
// table. With employees found, the grid gets one row per employee and two summary rows.
ChartResult activityChart(Database &db, Prompter &prompter, const ChartRequest &r)
{
    ChartResult result;
    // Returns a copy of result, so every refusal hands back refused = true and no rows.
    auto refuse = [&](const QString &message) {
        prompter.information(message);
        result.refused = true;
        return result;
    };
    // Checked in this order, so only the first failing condition is shown: the dates, then a
    // missing call centre, then a missing employee type.
    if (r.to < r.from)
        return refuse(QCoreApplication::translate("ActivityCharts",
                                                  "From Date should be greater than or equal to To Date"));
    if (r.byCallCenter && r.callCenterId.isNull())
        return refuse(QCoreApplication::translate("ActivityCharts", "Please fill Call Center"));
    if (r.byEmployeeType && r.employeeTypeId.isNull())
        return refuse(QCoreApplication::translate("ActivityCharts", "Please fill Employee Type"));

    // The employees, with their type and call centre named for every one of them.
    QString sql = u"SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, t.typ_emptype, p.po_position "
                  "FROM tblemployee e LEFT JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype "
                  "LEFT JOIN tblposition p ON p.po_positionid = e.emp_positionid WHERE e.emp_active = 1"_s;
    // The bound values are appended in the same order as their placeholders are added to the SQL.
    QVariantList values;
    if (r.byCallCenter) {
        sql += u" AND e.emp_positionid = ?"_s;
        values << r.callCenterId;
    }
    if (r.byEmployeeType) {
        sql += u" AND e.emp_emptype = ?"_s;
        values << r.employeeTypeId;
    }
    struct Row
    {
        int id;
        QString name, type, position;
    };
    QList<Row> employees;
    // Employees come sorted by last name, then first name, and each row's name reads last name, a
    // space, then first name.
    Query e = db.query(sql + u" ORDER BY e.emp_emplastname, e.emp_empfirstname"_s, values);
    while (e.next())
        employees.append({e.integer(0), e.text(1) + u' ' + e.text(2), e.text(3), e.text(4)});
    // Past this point there is at least one employee, so the Average row below never divides by
    // zero.
    if (employees.isEmpty())
        return refuse(QCoreApplication::translate("ActivityCharts", "Sorry No record found"));

    // The same from-to pair binds the date range of the schedule, call and absence queries.
    const QVariantList period {r.from, r.to};
    QList<Column> columns {{QCoreApplication::translate("ActivityCharts", "EmpID"), 1000},
                           {QCoreApplication::translate("ActivityCharts", "Name"), 2000}};
    if (r.employeeType)
        columns.append({QCoreApplication::translate("ActivityCharts", "Emp Type"), 1900});
    if (r.position)
        columns.append({QCoreApplication::translate("ActivityCharts", "Call Center"), 1900});

    // Each section reads its rows of the period once and adds them up here, by employee.
    QHash<QString, std::pair<int, double>> shifts; // shift id -> minutes, weight
    // Only held bookings (status 1) whose shift is found in tblshift are added here.
    QHash<int, std::pair<int, double>> totals; // employee -> minutes, weight of held bookings
    QHash<int, int> weekends; // employee -> bookings of any status on Saturdays and Sundays
    // Total Shift and Total Time are appended before Weekends, so that column stays last.
    if (r.totals) {
        columns.append({QCoreApplication::translate("ActivityCharts", "Total Shift"), 1900});
        columns.append({QCoreApplication::translate("ActivityCharts", "Total Time"), 1900});
        Query q = db.query(u"SELECT sft_shiftid, sft_totalhours, sft_score FROM tblshift"_s);
        while (q.next()) {
            // Looked up as stored, and without letter case as the database compares them.
            const std::pair<int, double> length {HoursText::minutes(q.time(1)), q.number(2)};
            shifts.insert(q.text(0), length);
            shifts.insert(q.text(0).toLower(), length);
        }
    }
    if (r.weekend)
        columns.append({QCoreApplication::translate("ActivityCharts", "Weekends"), 1700});
    // One schedule query serves both groups: totals need held bookings only, while weekends count
    // every booking whatever its status.
    if (r.totals || r.weekend) {
        Query q = db.query(u"SELECT sc_EmpID, sc_ShiftID, sc_status, sc_Dt FROM tblSchedule "
                           "WHERE sc_Dt >= ? AND sc_Dt <= ?"_s,
                           period);
        while (q.next()) {
            const int employee = q.integer(0);
            // A booking whose shift id matches neither the stored nor the lower-cased key adds
            // nothing to the totals.
            if (r.totals && q.integer(2) == 1) {
                const QString id = q.text(1);
                auto shift = shifts.constFind(id);
                if (shift == shifts.constEnd())
                    shift = shifts.constFind(id.toLower());
                if (shift != shifts.constEnd()) {
                    auto &t = totals[employee];
                    t.first += shift->first;
                    t.second += shift->second;
                }
            }
            // dayOfWeek gives 6 for Saturday and 7 for Sunday.
            if (r.weekend && q.date(3).dayOfWeek() >= 6)
                ++weekends[employee];
        }
    }
    // Output ids in comm_id order; this list fixes both the column order and the order of each
    // employee's counts.
    QList<int> outputs;
    QHash<int, QHash<int, int>> calls; // employee -> output -> communications
    if (r.communications) {
        // The group opens with a Call column, which holds the sum over the listed outputs.
        QList<Column> outputColumns {{QCoreApplication::translate("ActivityCharts", "Call"), 1500}};
        Query q = db.query(u"SELECT comm_id, comm_type FROM tblcommoutput ORDER BY comm_id"_s);
        while (q.next()) {
            outputs << q.integer(0);
            outputColumns.append({q.text(1), 1500});
        }
        // Before the weekend column, which comes last.
        const qsizetype at = r.weekend ? columns.size() - 1 : columns.size();
        for (qsizetype i = 0; i < outputColumns.size(); ++i)
            columns.insert(at + i, outputColumns[i]);
        Query c =
            db.query(u"SELECT ca_EmpID, ca_output FROM tblcall WHERE ca_Dt >= ? AND ca_Dt <= ?"_s, period);
        // Calls with an output id not in tblcommoutput are counted here but get no column and are
        // left out of the Call sum.
        while (c.next())
            ++calls[c.integer(0)][c.integer(1)];
    }
    QStringList codes;
    Counts tracked;
    if (r.tracking) {
        QList<Column> codeColumns {{QCoreApplication::translate("ActivityCharts", "Tracking"), 1500}};
        Query q = db.query(u"SELECT abco_AbCode FROM tblAbsentCode ORDER BY abco_ID"_s);
        while (q.next()) {
            codes << q.text(0);
            codeColumns.append({q.text(0), 1500});
        }
        // Computed after the communication columns were inserted, so the tracking columns follow
        // them and still precede Weekends.
        const qsizetype at = r.weekend ? columns.size() - 1 : columns.size();
        for (qsizetype i = 0; i < codeColumns.size(); ++i)
            columns.insert(at + i, codeColumns[i]);
        // The absence rows are counted with their code lower-cased, to match the lower-cased
        // lookups below.
        tracked = countRows(db,
                            u"SELECT eab_EmpID, eab_AbCode FROM tblEmpAbsense WHERE eab_AbDate >= ? "
                            "AND eab_AbDate <= ?"_s,
                            period);
    }

    Table &t = result.table;
    QStringList headers;
    for (const Column &c : columns)
        headers << c.header;
    // All column widths and alignments are set before any row is appended.
    t.setHeader(headers);
    for (int c = 0; c < columns.size(); ++c) {
        t.setColWidth(c, columns[c].width);
        t.setColAlignment(c, leftTop);
    }
    // Each employee's cells are appended group by group in the same order the columns were built,
    // so cell n falls under header n.
    for (const Row &employee : employees) {
        const int row = t.appendRow();
        QStringList cells {QString::number(employee.id), employee.name};
        if (r.employeeType)
            cells << employee.type;
        if (r.position)
            cells << employee.position;
        if (r.totals) {
            const auto found = totals.constFind(employee.id);
            // Total Shift is the summed shift weight written by scoreText; Total Time is the
            // summed minutes in whole hours, truncated, so 450 minutes shows 7. An employee with
            // no counted booking gets two empty cells.
            cells << (found == totals.constEnd() ? QString() : scoreText(found->second));
            cells << (found == totals.constEnd() ? QString() : QString::number(found->first / 60));
        }
        if (r.communications) {
            // An employee without calls gets an empty hash, so every output shows 0 and the Call
            // sum is 0.
            const QHash<int, int> mine = calls.value(employee.id);
            int sum = 0;
            QStringList counts;
            for (int output : std::as_const(outputs)) {
                counts << QString::number(mine.value(output));
                sum += mine.value(output);
            }
            cells << QString::number(sum) << counts;
        }
        if (r.tracking) {
            const QHash<QString, int> mine = tracked.value(employee.id);
            int sum = 0;
            QStringList counts;
            for (const QString &code : std::as_const(codes)) {
                // The code is lower-cased to meet the keys countRows stored.
                counts << QString::number(mine.value(code.toLower()));
                sum += mine.value(code.toLower());
            }
            cells << QString::number(sum) << counts;
        }
        if (r.weekend)
            cells << QString::number(weekends.value(employee.id));
        for (int c = 0; c < cells.size(); ++c)
            t.setText(row, c, cells[c]);
    }

    // The numbers' sums and averages; the employee ids are not added up.
    const int totalRow = t.appendRow();
    const int averageRow = t.appendRow();
    t.setText(totalRow, 0, QCoreApplication::translate("ActivityCharts", "Total"));
    t.setText(averageRow, 0, QCoreApplication::translate("ActivityCharts", "Average"));
    // Starting at column 2 skips EmpID and Name. Text columns such as the type parse as 0, so
    // their sum stays 0 and those cells stay empty; only a positive sum is written.
    for (int c = 2; c < t.cols(); ++c) {
        double sum = 0;
        for (int row = 1; row < totalRow; ++row)
            sum += t.text(row, c).toDouble();
        if (sum > 0) {
            t.setText(totalRow, c, QString::number(sum));
            // The average divides by every employee on the grid, including those with empty cells:
            // a sum of 7 over 4 employees shows 1.75.
            t.setText(averageRow, c, QString::number(sum / double(employees.size()), 'f', 2));
        }
    }
    // Column 0, which holds the employee ids, is passed to FormData::colourRowsByEmployeeType.
    FormData::colourRowsByEmployeeType(db, t, 0);
    return result;
}

// The number of detail flags set, from 0 to 6; each counts as one line per booking in the
// calendar.
int Details::count() const
{
    return int(shiftId) + int(description) + int(startTime) + int(endTime) + int(totalHours)
        + int(department);
}

// Sunday first, matching the columns that column() gives each date.
const QStringList &weekdayHeaders()
{
    static const QStringList headers = {QCoreApplication::translate("ActivityCharts", "(Sunday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Monday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Tuesday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Wednesday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Thursday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Friday) "),
                                        QCoreApplication::translate("ActivityCharts", "(Saturday) ")};
    return headers;
}

namespace {

// One held booking as the calendar and weekly chart write it.
struct Booking
{
    QDate date;
    QString employee; // first + " " + last
    // The selected detail lines, already labelled, in the order of the Details flags.
    QStringList details;
};

// The held bookings of a range, with their detail lines; of one employee when employeeId > 0.
QList<Booking> bookings(Database &db, const QDate &first, const QDate &last, int employeeId, const Details &d)
{
    // Inner joins drop bookings whose employee or shift row is missing; the department is optional
    // and reads empty when absent.
    QString sql =
        u"SELECT s.sc_Dt, e.emp_empfirstname, e.emp_emplastname, sh.sft_shiftid, sh.sft_description, "
        "sh.sft_starttime, sh.sft_endtime, sh.sft_totalhours, dp.dpt_departmentname "
        "FROM tblSchedule s JOIN tblemployee e ON e.emp_empid = s.sc_EmpID "
        "JOIN tblshift sh ON sh.sft_shiftid = s.sc_ShiftID "
        "LEFT JOIN tbldepartment dp ON dp.dpt_departmentid = sh.sft_departmentid "
        "WHERE s.sc_status = 1 AND s.sc_Dt >= ? AND s.sc_Dt <= ?"_s;
    QVariantList values {first, last};
    // An employee id of 0 or below reads every employee's bookings.
    if (employeeId > 0) {
        sql += u" AND s.sc_EmpID = ?"_s;
        values << employeeId;
    }
    QList<Booking> list;
    Query q = db.query(sql + u" ORDER BY s.sc_Dt, s.sc_ID"_s, values);
    // A null time column writes an empty value after its label instead of a converted time.
    auto time = [&q](int c) { return q.isNull(c) ? QString() : DateText::hhmm(q.time(c)); };
    while (q.next()) {
        Booking b {q.date(0), q.text(1) + u' ' + q.text(2), {}};
        if (d.shiftId)
            b.details << QCoreApplication::translate("ActivityCharts", "Shift id   ::") + q.text(3);
        if (d.description)
            b.details << QCoreApplication::translate("ActivityCharts", "Description ::") + q.text(4);
        if (d.startTime)
            b.details << QCoreApplication::translate("ActivityCharts", "Start Time  ::") + time(5);
        if (d.endTime)
            b.details << QCoreApplication::translate("ActivityCharts", "End Time    ::") + time(6);
        if (d.totalHours)
            b.details << QCoreApplication::translate("ActivityCharts", "Total Time  ::") + time(7);
        if (d.department)
            b.details << QCoreApplication::translate("ActivityCharts", "Department  ::") + q.text(8);
        list << b;
    }
    return list;
}

// Grows the table so that row exists; it never shrinks it.
void ensureRows(Table &t, int row)
{
    if (row >= t.rows())
        t.setRows(row + 1);
}

// dayOfWeek is 1 for Monday to 7 for Sunday, so modulo 7 puts Sunday in column 0 and Saturday in
// column 6.
int column(const QDate &date)
{
    return date.dayOfWeek() % 7; // Sunday = 0
}

} // namespace

Table monthlyCalendar(Database &db, int employeeId, int year, int month, const Details &details)
{
    // Each booking takes one row per detail line plus one: with 2 details a booking takes 3 rows,
    // of which the third stays empty; with none, lines is 1 and holds the employee's name.
    const int lines = 1 + details.count();
    Table t;
    t.setHeader(weekdayHeaders());
    // Enough rows for a few weeks are set up front; ensureRows grows the table wherever a week
    // needs more.
    t.setRows(15 + 6 * lines);
    for (int c = 0; c < 7; ++c) {
        t.setColWidth(c, 2100);
        t.setColAlignment(c, Qt::AlignRight | Qt::AlignTop);
    }
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    QHash<QDate, QList<Booking>> byDay;
    for (const Booking &b : bookings(db, first, last, employeeId, details))
        byDay[b.date] << b;

    // block is the row holding this week's dates; its bookings go on the rows below it.
    int block = 1;
    int most = 0; // the most bookings on one day of this week
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const int c = column(day);
        ensureRows(t, block);
        t.setText(block, c, DateText::shortDate(day));
        const QList<Booking> held = byDay.value(day);
        for (int i = 0; i < held.size(); ++i) {
            // Without any detail selected each booking writes only the employee's name; otherwise
            // only its detail lines.
            const QStringList written =
                details.count() == 0 ? QStringList {held[i].employee} : held[i].details;
            for (int j = 0; j < written.size(); ++j) {
                // With lines = 3, the second booking of a day in the week starting at row 1 writes
                // rows 5 and 6 (1 + 1 + 1 × 3 + j).
                const int row = block + 1 + i * lines + j;
                ensureRows(t, row);
                t.setText(row, c, written[j]);
            }
        }
        most = std::max(most, int(held.size()));
        if (c == 6) {
            // A week ends on Saturday; the next block starts below the busiest day: with at most 2
            // bookings and lines = 3 it moves down 8 rows, the date row, 6 booking rows and one
            // spare.
            block += most * lines + 2;
            most = 0;
        }
    }
    return t;
}

Table weeklyChart(Database &db, const QDate &date, const Details &details)
{
    // Steps back to the week's Sunday: a Wednesday (column 3) goes back 3 days.
    const QDate sunday = date.addDays(-column(date));
    Table t;
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << weekdayHeaders().at(c) + DateText::shortDate(sunday.addDays(c));
    t.setHeader(headers);
    for (int c = 0; c < 7; ++c)
        t.setColWidth(c, 2100);
    // Each weekday column fills downwards from row 1 on its own.
    int next[7] = {1, 1, 1, 1, 1, 1, 1};
    for (const Booking &b : bookings(db, sunday, sunday.addDays(6), 0, details)) {
        const int c = column(b.date);
        // The weekly chart always writes the employee's name first, then the selected detail
        // lines.
        const QStringList written = QStringList {b.employee} + b.details;
        for (const QString &line : written) {
            ensureRows(t, next[c]);
            t.setText(next[c]++, c, line);
        }
        ++next[c]; // one empty row after each booking
        // Grows the table over the empty row too, so the last booking's gap exists even at the
        // bottom.
        ensureRows(t, next[c] - 1);
    }
    return t;
}

Table trackingChart(Database &db, int year, int month)
{
    const QDate first(year, month, 1);
    // Column 0 holds the name and columns 1 to days the days of the month, so a day's number is
    // its column.
    const int days = first.daysInMonth();
    Table t;
    QStringList headers {QCoreApplication::translate("ActivityCharts", "Emp Name")};
    for (int d = 1; d <= days; ++d)
        headers << u"%1-%2-%3"_s.arg(d).arg(monthNames().at(month - 1)).arg(year);
    t.setHeader(headers);
    for (int c = 0; c <= days; ++c)
        t.setColWidth(c, 1500);

    // Maps an employee id to its row, so each absence row finds its line without a search.
    QHash<int, int> rowOf;
    Query e = db.query(
        u"SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee ORDER BY emp_empid"_s);
    // Every employee is listed, active or not, in id order.
    while (e.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, e.text(1) + u' ' + e.text(2));
        rowOf.insert(e.integer(0), row);
    }
    // Of several entries of one day, the one added last shows.
    Query q = db.query(u"SELECT eb.eab_EmpID, eb.eab_AbDate, a.abco_AbCode FROM tblEmpAbsense eb "
                       "JOIN tblAbsentCode a ON a.abco_AbCode = eb.eab_AbCode "
                       "WHERE eb.eab_AbDate >= ? AND eb.eab_AbDate <= ? ORDER BY eb.eab_ID"_s,
                       {first, QDate(year, month, days)});
    // Absences of an employee not in the table, or with a code missing from tblAbsentCode (dropped
    // by the join), are skipped.
    while (q.next()) {
        const auto row = rowOf.constFind(q.integer(0));
        if (row != rowOf.constEnd())
            t.setText(*row, q.date(1).day(), q.text(2));
    }
    // One empty row is left below the last employee.
    t.appendRow();
    return t;
}

} // namespace ActivityCharts
