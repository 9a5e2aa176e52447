#include "scheduling/Schedule.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"

#include <algorithm>
#include <QHash>
#include <QCoreApplication>

namespace Schedule {
namespace {

// The employees a search covers, as joins and conditions every one of its queries shares, so
// that bookings and leaves are read for exactly the employees listed.
struct EmployeeFilter
{
    QString where; // follows "WHERE", starts with the active test
    QVariantList values;
    bool narrowed = false; // some criterion beyond the active test is ticked
};

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

QVariantList asValues(const QList<int> &ids)
{
    QVariantList values;
    for (int id : ids)
        values << id;
    return values;
}

// Refuses a ticked criterion without a value with its message; nullopt then.
std::optional<EmployeeFilter> employeeFilter(Database &db, Prompter &prompter, const Request &r)
{
    EmployeeFilter f;
    f.where = QStringLiteral("e.emp_Active = 1");
    if (r.byCallCenter) {
        if (r.callCenterId.isNull()) {
            prompter.information(QCoreApplication::translate("Schedule", "Please fill Call Center"));
            return std::nullopt;
        }
        f.where += QStringLiteral(" AND e.emp_positionid = ?");
        f.values << r.callCenterId;
    }
    if (r.byEmployeeType) {
        if (r.employeeTypeCode.isNull()) {
            prompter.information(QCoreApplication::translate("Schedule", "Please fill Employee Type"));
            return std::nullopt;
        }
        f.where += QStringLiteral(" AND t.typ_emptypecode = ?");
        f.values << r.employeeTypeCode;
    }
    if (r.byFirstName) {
        if (r.firstName.isEmpty()) {
            prompter.message(QCoreApplication::translate("Schedule", "Please fill Employee First Name"));
            return std::nullopt;
        }
        f.where += QStringLiteral(" AND ") + db.dialect().likeClause(QStringLiteral("e.emp_empfirstname"));
        f.values << SqlDialect::likePrefix(r.firstName);
    }
    if (r.byLastName) {
        if (r.lastName.isEmpty()) {
            prompter.message(QCoreApplication::translate("Schedule", "Please fill Employee last Name"));
            return std::nullopt;
        }
        f.where += QStringLiteral(" AND ") + db.dialect().likeClause(QStringLiteral("e.emp_emplastname"));
        f.values << SqlDialect::likePrefix(r.lastName);
    }
    // A ticked list with nothing selected filters nothing.
    if (r.byTeamLeader && !r.teamLeaderIds.isEmpty()) {
        f.where +=
            QStringLiteral(" AND e.emp_teamleaderid IN (%1)").arg(placeholders(r.teamLeaderIds.size()));
        f.values += asValues(r.teamLeaderIds);
    }
    f.narrowed = !f.values.isEmpty();
    return f;
}

const QString employeeTable =
    QStringLiteral("tblemployee e JOIN tblEmpType t ON e.emp_emptype = t.typ_emptypecode");

// The employee and his type joined to another table's rows of that employee, with the filter's
// conditions, when a criterion narrows the employees. Without one, the period's rows are read by
// date alone (one range scan) and the rows of employees not listed are passed over as they come.
QString employeeJoin(const EmployeeFilter &filter, const QString &employeeColumn)
{
    if (!filter.narrowed)
        return {};
    return QStringLiteral(" JOIN tblemployee e ON e.emp_empid = ") + employeeColumn
        + QStringLiteral(" JOIN tblEmpType t ON e.emp_emptype = t.typ_emptypecode");
}

QString employeeConditions(const EmployeeFilter &filter)
{
    return filter.narrowed ? filter.where + QStringLiteral(" AND ") : QString();
}

QVariantList employeeValues(const EmployeeFilter &filter)
{
    return filter.narrowed ? filter.values : QVariantList();
}

void rememberPeriod(Database &db, const QDate &from, const QDate &to)
{
    // The same period searched again stays as it is stored: a read costs far less than a write.
    if (lastPeriod(db) == std::make_pair(from, to))
        return;
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM tbldt"));
    db.insert(QStringLiteral("tbldt"), {{QStringLiteral("dt_from"), from}, {QStringLiteral("dt_to"), to}});
    tx.commit();
}

QString teamLeaderCaption(const Request &r)
{
    if (!r.byTeamLeader || r.teamLeaderNames.isEmpty())
        return {};
    if (r.teamLeaderNames.size() == 1)
        return QCoreApplication::translate("Schedule", "Team Leader :: ") + r.teamLeaderNames.first();
    return QCoreApplication::translate("Schedule", "Multiple Team Leader");
}

} // namespace

int weekdayColour(const QDate &date)
{
    // Red, green, blue of each weekday, Monday first as Qt counts them.
    static const int rgb[7][3] = {{0, 255, 0}, {0, 0, 255},   {75, 0, 130}, {139, 0, 255},
                                  {255, 0, 0}, {255, 165, 0}, {255, 255, 0}};
    const int *c = rgb[date.dayOfWeek() - 1];
    return c[0] | (c[1] << 8) | (c[2] << 16);
}

std::optional<std::pair<QDate, QDate>> lastPeriod(Database &db)
{
    Query q = db.query(QStringLiteral("SELECT dt_from, dt_to FROM tbldt"));
    if (!q.next() || !q.date(0).isValid() || !q.date(1).isValid())
        return std::nullopt;
    return std::make_pair(q.date(0), q.date(1));
}

Result search(Database &db, Prompter &prompter, const Request &r)
{
    // The period is checked before it is remembered: a refused search keeps the last good one.
    if (r.to < r.from) {
        prompter.information(QCoreApplication::translate("Schedule", "From Date should be greater than or equal to To Date"));
        return {};
    }
    rememberPeriod(db, r.from, r.to);
    return searchAgain(db, prompter, r);
}

Result searchAgain(Database &db, Prompter &prompter, const Request &r)
{
    Result result;
    if (r.to < r.from) {
        prompter.information(QCoreApplication::translate("Schedule", "From Date should be greater than or equal to To Date"));
        return result;
    }
    const std::optional<EmployeeFilter> filter = employeeFilter(db, prompter, r);
    if (!filter)
        return result;

    Query employees = db.query(QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, "
                                              "t.typ_color FROM ")
                                   + employeeTable + QStringLiteral(" WHERE ") + filter->where
                                   + QStringLiteral(" ORDER BY t.typ_emptype, e.emp_emplastname, "
                                                    "e.emp_empfirstname, e.emp_empid"),
                               filter->values);
    struct Person
    {
        int id;
        QString name;
        QVariant colour;
    };
    QList<Person> people;
    while (employees.next())
        people.append(
            {employees.integer(0), employees.text(1) + u' ' + employees.text(2), employees.value(3)});
    if (people.isEmpty()) {
        prompter.information(QCoreApplication::translate("Schedule", "Sorry No record found"));
        return result;
    }

    const int days = int(r.from.daysTo(r.to)) + 1;
    const int totalColumn = firstDateColumn + days;
    Table &grid = result.grid;
    grid.resize(firstEmployeeRow + int(people.size()), totalColumn + 1);
    grid.setText(0, idColumn, QCoreApplication::translate("Schedule", "EmpID"));
    grid.setText(0, nameColumn, QCoreApplication::translate("Schedule", "Name"));
    grid.setText(0, totalColumn, QCoreApplication::translate("Schedule", "Total Shifts"));
    grid.setColWidth(idColumn, 700);
    grid.setColWidth(nameColumn, 2000);
    grid.setColWidth(totalColumn, 1200);
    for (int d = 0; d < days; ++d) {
        const QDate date = r.from.addDays(d);
        const int col = firstDateColumn + d;
        grid.setText(0, col, DateText::shortDate(date));
        grid.setText(weekdayRow, col, DateText::weekdayName(date.dayOfWeek()));
        grid.setBackground(0, col, weekdayColour(date));
        grid.setBackground(weekdayRow, col, weekdayColour(date));
        grid.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid.setColAlignment(totalColumn, Qt::AlignLeft | Qt::AlignVCenter);

    QHash<int, int> rowOf;
    for (int i = 0; i < people.size(); ++i) {
        const int row = firstEmployeeRow + i;
        rowOf.insert(people[i].id, row);
        grid.setText(row, idColumn, QString::number(people[i].id));
        grid.setText(row, nameColumn, people[i].name);
    }
    const auto columnOf = [&r, days](const QDate &date) {
        const qint64 offset = r.from.daysTo(date);
        return date.isValid() && offset >= 0 && offset < days ? firstDateColumn + int(offset) : -1;
    };

    // Bookings; of two on one date the one added last stays in the cell.
    QString bookings = QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, s.sc_Dt, s.sc_ID FROM tblSchedule s")
        + employeeJoin(*filter, QStringLiteral("s.sc_EmpID"));
    QVariantList bookingValues = employeeValues(*filter);
    QString departmentCondition;
    if (r.byDepartment) {
        bookings += QStringLiteral(" JOIN tblshift f ON f.sft_shiftid = s.sc_ShiftID"
                                   " JOIN tbldepartment dp ON dp.dpt_departmentid = f.sft_departmentid");
        if (!r.departmentIds.isEmpty()) {
            departmentCondition =
                QStringLiteral(" AND dp.dpt_departmentid IN (%1)").arg(placeholders(r.departmentIds.size()));
        }
    }
    bookings += QStringLiteral(" WHERE ") + employeeConditions(*filter)
        + QStringLiteral("s.sc_Dt >= ? AND s.sc_Dt <= ? AND s.sc_status = 1") + departmentCondition;
    bookingValues << r.from << r.to;
    if (!departmentCondition.isEmpty())
        bookingValues += asValues(r.departmentIds);
    // The rows come as the date index gives them, by date: each date's column is worked out once.
    // Of two bookings in one cell the one added last (the larger number) stays, whatever order
    // they come in. Which cells hold a shift is noted on the way, for the totals.
    QList<bool> held(qsizetype(people.size()) * days, false);
    QList<qint64> cellBooking(qsizetype(people.size()) * days, 0);
    QVariant lastDate;
    int lastColumn = -1;
    Query booked = db.query(bookings, bookingValues);
    while (booked.next()) {
        const int row = rowOf.value(booked.integer(0), -1);
        const QVariant date = booked.value(2);
        if (date != lastDate) {
            lastDate = date;
            lastColumn = columnOf(Query::toDate(date));
        }
        if (row < 0 || lastColumn < 0 || booked.isNull(1))
            continue;
        const qsizetype cell = qsizetype(row - firstEmployeeRow) * days + (lastColumn - firstDateColumn);
        const qint64 booking = booked.value(3).toLongLong();
        if (booking < cellBooking[cell])
            continue;
        cellBooking[cell] = booking;
        const QString shift = booked.text(1);
        grid.setText(row, lastColumn, shift);
        held[cell] = !shift.trimmed().isEmpty();
    }

    for (int i = 0; i < people.size(); ++i) {
        const int row = firstEmployeeRow + i;
        const auto first = held.cbegin() + qsizetype(i) * days;
        grid.setText(row, totalColumn, QString::number(std::count(first, first + days, true)));
        if (!people[i].colour.isNull())
            grid.setRowBackground(row, Query::toInteger(people[i].colour));
    }

    // Leave communications replace the shift in their cell and take their output's colour;
    // the department filter does not apply to them.
    Query leaves =
        db.query(QStringLiteral("SELECT c.ca_EmpID, o.comm_type, c.ca_Dt, o.comm_color FROM tblcall c "
                                "JOIN tblcommoutput o ON o.comm_id = c.ca_output")
                     + employeeJoin(*filter, QStringLiteral("c.ca_EmpID")) + QStringLiteral(" WHERE ")
                     + employeeConditions(*filter)
                     + QStringLiteral("c.ca_Dt >= ? AND c.ca_Dt <= ? AND o.comm_category = ? "
                                      "ORDER BY c.ca_Dt, c.ca_id"),
                 employeeValues(*filter) + QVariantList {r.from, r.to, QStringLiteral("Leave")});
    while (leaves.next()) {
        const int row = rowOf.value(leaves.integer(0), -1);
        const int col = columnOf(leaves.date(2));
        if (row < 0 || col < 0 || leaves.isNull(1))
            continue;
        grid.setText(row, col, leaves.text(1));
        if (!leaves.isNull(3))
            grid.setBackground(row, col, leaves.integer(3));
    }

    result.teamLeaderCaption = teamLeaderCaption(r);
    result.found = true;
    return result;
}

} // namespace Schedule
