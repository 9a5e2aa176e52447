/*
 * Builds the switch report from one Request. The period is checked first. Then the two sides, the
 * team leader, the result and the kind add their clauses to one Criteria, and the first ticked
 * criterion left blank shows its message and ends the search. The clauses filter a single query
 * over tblswitch, joined to two aliases of the employee table and to the team leader table. Each
 * row becomes one grid line of thirteen columns, and found is set only when at least one record
 * came back.
 */
#include "scheduling/SwitchReport.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include <QCoreApplication>

namespace SwitchReport {
namespace {

// Adds one side's criteria on its own employee alias; false after telling what is missing.
bool addSide(Criteria &where, Prompter &prompter, const SqlDialect &dialect, const Side &side,
             const QString &alias, const QString &number, const QString &shiftMessage)
{
    // The checks run in a fixed order (first name, last name, shift, department), so the first
    // ticked one left blank decides the message and the whole search stops.
    if (side.byFirstName) {
        // The comma expression shows the message and then yields false.
        if (side.firstName.isEmpty())
            return prompter.message(QCoreApplication::translate("SwitchReport", "Select proper Name")), false;
        where.addClause(dialect.likeClause(alias + QStringLiteral(".emp_empfirstname")),
                        {SqlDialect::likePrefix(side.firstName)});
    }
    if (side.byLastName) {
        if (side.lastName.isEmpty())
            return prompter.message(QCoreApplication::translate("SwitchReport", "Select proper Name")), false;
        where.addClause(dialect.likeClause(alias + QStringLiteral(".emp_emplastname")),
                        {SqlDialect::likePrefix(side.lastName)});
    }
    // Shift and department live on the switch row itself; number picks the column, so "1" gives
    // s.sw_sft1 and "2" gives s.sw_sft2, and the caller passes each side's own message.
    if (side.byShift) {
        if (side.shift.isEmpty())
            return prompter.message(shiftMessage), false;
        where.addClause(QStringLiteral("s.sw_sft") + number + QStringLiteral(" = ?"), {side.shift});
    }
    if (side.byDepartment) {
        // Only a null department is refused here; the team leader, result and kind below are also
        // refused when their text is empty.
        if (side.departmentId.isNull())
            return prompter.message(QCoreApplication::translate("SwitchReport", "Please Fill ")), false;
        where.addClause(QStringLiteral("s.sw_dept") + number + QStringLiteral(" = ?"), {side.departmentId});
    }
    return true;
}

// Formats the date held in the given column as a short date.
QString dateText(const Query &q, int column)
{
    return DateText::shortDate(q.date(column));
}

} // namespace

Result search(Database &db, Prompter &prompter, const Request &r)
{
    Result result;
    // An incomplete period is refused before any criterion is read, and the result comes back with
    // found false and an empty grid.
    if (r.isIncomplete()) {
        prompter.message(QCoreApplication::translate("SwitchReport", "Please select proper Date"));
        return result;
    }
    Criteria where(prompter, db.dialect());
    where.addPeriod(r, QStringLiteral("s.sw_date"));
    // The requester and the acceptor are two rows of the employee table, so names of both
    // sides can be asked at once.
    if (!addSide(where, prompter, db.dialect(), r.requester, QStringLiteral("e1"), QStringLiteral("1"),
                 QCoreApplication::translate("SwitchReport", "Select proper shift id "))
        || !addSide(where, prompter, db.dialect(), r.acceptor, QStringLiteral("e2"), QStringLiteral("2"),
                    QCoreApplication::translate("SwitchReport", "Select proper Shift")))
        return result;
    // An unticked criterion adds nothing and passes. A ticked one needs a value that is neither
    // null nor empty text; a null team leader id or an empty output shows "Please Fill " and
    // stops.
    const auto addChosen = [&](bool ticked, const QVariant &value, const QString &condition) {
        if (!ticked)
            return true;
        if (value.isNull() || value.toString().isEmpty())
            return prompter.message(QCoreApplication::translate("SwitchReport", "Please Fill ")), false;
        where.addClause(condition, {value});
        return true;
    };
    // The || chain stops at the first refusal, so at most one message is shown.
    if (!addChosen(r.byTeamLeader, r.teamLeaderId, QStringLiteral("s.sw_Teamleader = ?"))
        || !addChosen(r.byOutput, r.output, QStringLiteral("s.sw_result = ?"))
        || !addChosen(r.byKind, r.kind, QStringLiteral("s.sw_swap_switch = ?")))
        return result;

    // LEFT JOINs keep switch rows whose employee or team leader is no longer stored, with nulls in
    // their columns; the two employee ids at columns 14 and 15 only tell such rows apart.
    Query q = db.query(
        QStringLiteral(
            "SELECT s.sw_id, s.sw_date, e1.emp_EmpLastName, e1.emp_EmpFirstName, s.sw_sft1, s.sw_dt1, "
            "e2.emp_EmpLastName, e2.emp_EmpFirstName, s.sw_sft2, s.sw_dt2, s.sw_swap_switch, "
            "s.sw_result, s.Sw_time, tl.tl_firstname, e1.emp_EmpID, e2.emp_EmpID "
            "FROM tblswitch s LEFT JOIN tblemployee e1 ON e1.emp_EmpID = s.sw_EmpID1 "
            "LEFT JOIN tblemployee e2 ON e2.emp_EmpID = s.sw_EmpID2 "
            "LEFT JOIN tblteamleader tl ON tl.tl_id = s.sw_Teamleader")
            + where.where() + QStringLiteral(" ORDER BY s.sw_id"),
        where.values());

    Table &grid = result.grid;
    grid.setHeader({QCoreApplication::translate("SwitchReport", "Sr.No"),
                    QCoreApplication::translate("SwitchReport", "ID"),
                    QCoreApplication::translate("SwitchReport", "Date"),
                    QCoreApplication::translate("SwitchReport", "Req Name"),
                    QCoreApplication::translate("SwitchReport", "Req shift"),
                    QCoreApplication::translate("SwitchReport", "Req Date"),
                    QCoreApplication::translate("SwitchReport", "Acc Name"),
                    QCoreApplication::translate("SwitchReport", "Acc shift"),
                    QCoreApplication::translate("SwitchReport", "Acc Date"),
                    QCoreApplication::translate("SwitchReport", "Swap/Switch"),
                    QCoreApplication::translate("SwitchReport", "Result"),
                    QCoreApplication::translate("SwitchReport", "Time"),
                    QCoreApplication::translate("SwitchReport", "TeamLeader")});
    // One width per header column, in Column order.
    const int widths[] = {600, 900, 1000, 1800, 1500, 1000, 1800, 1500, 1200, 1200, 1200, 1200, 1200};
    for (int c = 0; c < 13; ++c)
        grid.setColWidth(c, widths[c]);
    bool employeeMissing = false;
    // A null employee id means the join found no employee, so the name stays empty and the flag is
    // set. Otherwise last and first are joined by a blank, for example "Smith" and "John" give
    // "Smith John".
    const auto name = [&](int last, int first, int id) {
        if (q.isNull(id)) {
            employeeMissing = true;
            return QString();
        }
        return q.text(last) + u' ' + q.text(first);
    };
    while (q.next()) {
        const int row = grid.appendRow();
        // Row numbers count from the header row, so the first record gets 1.
        grid.setText(row, SrNoCol, QString::number(row));
        grid.setText(row, IdCol, q.text(0));
        grid.setText(row, DateCol, dateText(q, 1));
        grid.setText(row, ReqNameCol, name(2, 3, 14));
        grid.setText(row, ReqShiftCol, q.text(4));
        grid.setText(row, ReqDateCol, dateText(q, 5));
        grid.setText(row, AccNameCol, name(6, 7, 15));
        grid.setText(row, AccShiftCol, q.text(8));
        grid.setText(row, AccDateCol, dateText(q, 9));
        grid.setText(row, KindCol, q.text(10));
        grid.setText(row, ResultCol, q.text(11));
        grid.setText(row, TimeCol, DateText::hhmm(q.time(12)));
        grid.setText(row, TeamLeaderCol, q.text(13));
    }
    // Only the header is present: nothing matched, and found stays false.
    if (grid.rows() == 1) {
        prompter.message(QCoreApplication::translate("SwitchReport", "No record"));
        return result;
    }
    // Rows were found, but at least one name is missing; the single message covers all of them and
    // the result still counts as found.
    if (employeeMissing)
        prompter.message(QCoreApplication::translate("SwitchReport", "No record"));
    // A blank row closes the grid after the records.
    grid.appendRow();
    result.found = true;
    return result;
}

} // namespace SwitchReport
