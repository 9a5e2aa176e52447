/*
 * Builds a time card grid for a date range: one row per selected employee, one column per day, and
 * five trailing columns. search validates the request and gathers the employee conditions once,
 * then uses them both for the employee query and, as a subquery, for the bookings query. Late
 * entries, held bookings and leave calls of the range are each read in one query and keyed by
 * employee and day offset through dayKey. A final pass over rowOf fills every day cell with that
 * day's booking entries or, when there are none, its leave. dayEntry turns one booking into its
 * cell text.
 */
#include "reports/TimeCard.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace TimeCard {
namespace {

// The columns after the day columns.
const char *const trailingHeaders[] = {
    QT_TRANSLATE_NOOP("TimeCard", "Total Count"), QT_TRANSLATE_NOOP("TimeCard", "Sick Code"),
    QT_TRANSLATE_NOOP("TimeCard", "Emp_No"), QT_TRANSLATE_NOOP("TimeCard", "Team Leader"),
    QT_TRANSLATE_NOOP("TimeCard", "Dept_code")};
// One width for each of the five trailing headers, in the same order.
const QList<int> trailingWidths {1200, 1200, 900, 1500, 1500};

QString joinName(const QString &last, const QString &first)
{
    return last + u' ' + first;
}

Result refuse(Prompter &prompter, Focus focus, const QString &message)
{
    // Only a date refusal shows the information icon. The returned Result has no table rows and
    // names the field to focus.
    prompter.message(message, focus == Focus::Dates ? PromptIcon::Information : PromptIcon::None);
    Result r;
    r.refused = true;
    r.focus = focus;
    return r;
}

quint64 dayKey(int employee, qint64 day)
{
    // The employee goes in the high 32 bits and the day offset in the low 32: employee 5 on the
    // range's third day (offset 2) gives (5 << 32) | 2. Both are cast to quint32 first, so a
    // negative value cannot spill into the other half.
    return (quint64(quint32(employee)) << 32) | quint64(quint32(day));
}

} // namespace

QString dayEntry(const QTime &credited, const QTime &lateBy, const QTime &start, const QTime &end)
{
    // The shift's credited time is used when it is valid, otherwise its start-to-end length. The
    // minutes late are then subtracted and the result is floored at 0: a credit of 8:00 with 0:15
    // late gives 465 minutes.
    const int credit = credited.isValid() ? HoursText::minutes(credited) : HoursText::shiftLength(start, end);
    const int worked = std::max(0, credit - HoursText::minutes(lateBy));
    QString entry = HoursText::clock(worked);
    const int startsAt = HoursText::minutes(start);
    // A start before 03:00 (180 minutes) or after 12:00 (720) adds a '*'. A 13:00 start gives 780
    // and is marked; an invalid start never adds the mark.
    if (start.isValid() && (startsAt < 180 || startsAt > 720))
        entry += u'*';
    return entry;
}

Result search(Database &db, Prompter &prompter, const Request &request)
{
    // This is checked before any query: a range ending before it starts is refused with the focus
    // on the dates.
    if (request.to < request.from)
        return refuse(
            prompter, Focus::Dates,
            QCoreApplication::translate("TimeCard", "From Date should be greater than or equal to To Date"));

    // The employee conditions, shared by the employee list and the bookings behind it.
    QStringList conditions;
    QVariantList values;
    if (request.byEmployeeId) {
        // Both ends must be filled, and each is reduced by FormData::leadingNumber before being
        // bound.
        if (request.employeeIdFrom.trimmed().isEmpty() || request.employeeIdTo.trimmed().isEmpty())
            return refuse(prompter, Focus::EmployeeId,
                          QCoreApplication::translate("TimeCard", "Please Fill EmpID."));
        conditions << u"e.emp_empid >= ? AND e.emp_empid <= ?"_s;
        values << FormData::leadingNumber(request.employeeIdFrom)
               << FormData::leadingNumber(request.employeeIdTo);
    }
    if (request.byEmployeeType) {
        if (request.employeeTypeCode.isNull())
            return refuse(prompter, Focus::EmployeeType,
                          QCoreApplication::translate("TimeCard", "Please select Employee Type"));
        conditions << u"e.emp_emptype = ?"_s;
        values << request.employeeTypeCode;
    }
    if (request.byCallCenter) {
        if (request.callCenterId.isNull())
            return refuse(prompter, Focus::CallCenter,
                          QCoreApplication::translate("TimeCard", "Please select Call Center"));
        conditions << u"e.emp_positionid = ?"_s;
        values << request.callCenterId;
    }
    // A ticked team leader box with no ids adds no condition and, unlike the other boxes, is not
    // refused. Each id gets its own placeholder and is appended to values in the same order.
    if (request.byTeamLeader && !request.teamLeaderIds.isEmpty()) {
        QStringList marks;
        for (int id : request.teamLeaderIds) {
            marks << u"?"_s;
            values << id;
        }
        conditions << u"e.emp_teamleaderid IN ("_s + marks.join(u',') + u')';
    }
    // With no conditions, every employee is listed.
    const QString where = conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s);

    // An employee without a team leader still has a time card.
    Query employees =
        db.query(u"SELECT e.emp_empid, e.emp_empno, e.emp_emplastname, e.emp_empfirstname, e.emp_sickcode, "
                 "e.emp_deptcode, tl.tl_lastname, tl.tl_firstname FROM tblEmployee e "
                 "LEFT JOIN tblteamleader tl ON tl.tl_id = e.emp_teamleaderid"_s
                     + where + u" ORDER BY e.emp_empid"_s,
                 values);

    // Both ends are included. From the 1st to the 3rd gives 3 day columns (columns 3 to 5), so
    // totalColumn is 6 and the trailing columns run from 6 to 10.
    const int days = int(request.from.daysTo(request.to)) + 1;
    const int firstDay = 3;
    const int totalColumn = firstDay + days;
    Result result;
    result.from = request.from;
    result.to = request.to;
    Table &t = result.table;
    QStringList header {QCoreApplication::translate("TimeCard", "Sr.No"),
                        QCoreApplication::translate("TimeCard", "Emp_ID"),
                        QCoreApplication::translate("TimeCard", "Employee Name")};
    for (int d = 0; d < days; ++d)
        header << DateText::shortDate(request.from.addDays(d));
    for (const char *text : trailingHeaders)
        header << QCoreApplication::translate("TimeCard", text);
    t.setHeader(header);
    t.setColWidth(0, 700);
    t.setColWidth(1, 1000);
    t.setColWidth(2, 3000);
    for (int d = 0; d < days; ++d) {
        t.setColWidth(firstDay + d, 1400);
        t.setColAlignment(firstDay + d, Qt::AlignLeft | Qt::AlignVCenter);
        // Weekend day columns are only recorded in the Result; the table itself is not marked
        // here.
        const int weekday = request.from.addDays(d).dayOfWeek();
        if (weekday == Qt::Saturday || weekday == Qt::Sunday)
            result.weekendColumns << firstDay + d;
    }
    for (int i = 0; i < trailingWidths.size(); ++i)
        t.setColWidth(totalColumn + i, trailingWidths[i]);
    // totalColumn + 4 is the Dept_code column.
    t.setColAlignment(totalColumn + 4, Qt::AlignLeft | Qt::AlignTop);

    // Maps each employee id to its table row. Later passes use it both to drop bookings of
    // unlisted employees and to find each employee's row.
    QHash<int, int> rowOf;
    while (employees.next()) {
        const int row = t.appendRow();
        const int id = employees.integer(0);
        rowOf.insert(id, row);
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, QString::number(id));
        t.setText(row, 2, joinName(employees.text(2), employees.text(3)));
        // The count starts at 0 and is rewritten for every listed employee once the bookings have
        // been read.
        t.setText(row, totalColumn, u"0"_s);
        const QString sick = employees.text(4);
        // An empty sick code is written as a single space rather than left empty.
        t.setText(row, totalColumn + 1, sick.isEmpty() ? u" "_s : sick);
        t.setText(row, totalColumn + 2, employees.text(1));
        // The team leader's name is written only when at least one part is non-null, so an
        // employee without a team leader gets no lone space.
        if (!employees.isNull(6) || !employees.isNull(7))
            t.setText(row, totalColumn + 3, joinName(employees.text(6), employees.text(7)));
        t.setText(row, totalColumn + 4, employees.text(5));
    }
    // With no employees, the Result keeps its heading and range but is not refused, and no
    // bookings are read.
    if (rowOf.isEmpty()) {
        prompter.message(QCoreApplication::translate("TimeCard", "Record Not Found"));
        return result;
    }

    // The two range dates are the first two placeholders of the late and bookings queries; the
    // leave query puts its category before them.
    const QVariantList range {request.from, request.to};
    // Narrowed to some employees, only theirs are read; otherwise the range's bookings are read in
    // one scan of the date index rather than looked up employee by employee.
    const QString chosen = conditions.isEmpty()
        ? QString()
        : u" AND sc.sc_empid IN (SELECT e.emp_empid FROM tblEmployee e"_s + where + u')';

    // The first late entry of each employee, shift and day of the range.
    QHash<QString, QTime> lateBy;
    Query late = db.query(u"SELECT lt_empid, lt_shiftid, lt_dt, lt_lateby FROM tblLateEmp "
                          "WHERE lt_dt >= ? AND lt_dt <= ? ORDER BY lt_id"_s,
                          range);
    auto lateKey = [](int employee, const QString &shift, const QDate &day) {
        // The shift id is case-folded in the key, so a late entry and a booking that spell the
        // shift id in different case still match.
        return QString::number(employee) + u'|' + shift.toCaseFolded() + u'|' + day.toString(Qt::ISODate);
    };
    // The employees and days with a late entry: most bookings have none and skip the lookup.
    QSet<quint64> lateDays;
    while (late.next()) {
        const QString key = lateKey(late.integer(0), late.text(1), late.date(2));
        // lateDays holds only the employee and day, without the shift, so a booking whose employee
        // had no late entry that day skips building the text key.
        lateDays.insert(dayKey(late.integer(0), request.from.daysTo(late.date(2))));
        // Rows come in lt_id order and only the first key is kept, so a later entry for the same
        // employee, shift and day is ignored.
        if (!lateBy.contains(key))
            lateBy.insert(key, late.time(3));
    }

    // Every held booking of the range, in the order they were made.
    QHash<quint64, QString> cells;
    QHash<int, int> counts;
    QHash<QString, QString> plainEntryOfShift;
    Query bookings =
        db.query(u"SELECT sc.sc_empid, sc.sc_dt, s.sft_shiftid, s.sft_timecard, s.sft_starttime, "
                 "s.sft_endtime FROM tblSchedule sc JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
                 "WHERE sc.sc_status = 1 AND sc.sc_dt >= ? AND sc.sc_dt <= ?"_s
                     + chosen + u" ORDER BY sc.sc_id"_s,
                 range + values);
    while (bookings.next()) {
        const int employee = bookings.integer(0);
        // Bookings of employees not in the list are skipped.
        if (!rowOf.contains(employee))
            continue;
        const QDate day = bookings.date(1);
        const quint64 cellKey = dayKey(employee, request.from.daysTo(day));
        const QTime lateTime =
            lateDays.contains(cellKey) ? lateBy.value(lateKey(employee, bookings.text(2), day)) : QTime();
        QString entry;
        // A late booking gets its own entry computed. Without a late entry the text depends only
        // on the shift, which is why plain entries are cached.
        if (lateTime.isValid()) {
            entry = dayEntry(bookings.time(3), lateTime, bookings.time(4), bookings.time(5));
        } else {
            // Without a late entry a booking shows what its shift credits: made once per shift.
            const QString shift = bookings.text(2);
            auto plain = plainEntryOfShift.constFind(shift);
            if (plain == plainEntryOfShift.cend())
                plain = plainEntryOfShift.insert(
                    shift, dayEntry(bookings.time(3), QTime(), bookings.time(4), bookings.time(5)));
            entry = *plain;
        }
        QString &cell = cells[cellKey];
        // Several bookings on one day share the cell, joined in booking order, as in "A + B".
        cell += cell.isEmpty() ? entry : u" + "_s + entry;
        // The count is of bookings, not of days: two bookings on one day count as 2.
        ++counts[employee];
    }

    // A day without a booking shows the last leave logged for it.
    QHash<quint64, QString> leaves;
    Query leave = db.query(u"SELECT c.ca_empid, c.ca_dt, o.comm_type FROM tblCall c "
                           "JOIN tblcommoutput o ON o.comm_id = c.ca_output "
                           "WHERE o.comm_category = ? AND c.ca_dt >= ? AND c.ca_dt <= ? ORDER BY c.ca_id"_s,
                           QVariantList {u"Leave"_s} + range);
    while (leave.next())
        leaves.insert(dayKey(leave.integer(0), request.from.daysTo(leave.date(1))), leave.text(2));

    for (auto it = rowOf.cbegin(); it != rowOf.cend(); ++it) {
        const int employee = it.key();
        const int row = it.value();
        for (int d = 0; d < days; ++d) {
            const quint64 key = dayKey(employee, d);
            // A booking cell takes precedence over a leave; a day with neither gets the empty
            // string that leaves.value returns.
            if (const auto cell = cells.constFind(key); cell != cells.cend())
                t.setText(row, firstDay + d, *cell);
            else
                t.setText(row, firstDay + d, leaves.value(key));
        }
        t.setText(row, totalColumn, QString::number(counts.value(employee)));
    }
    // Column 1 holds the employee id that is passed to the colouring.
    FormData::colourRowsByEmployeeType(db, t, 1);
    return result;
}

} // namespace TimeCard
