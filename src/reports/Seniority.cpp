/*
 * Builds the two seniority lists. fullTime turns a FullTimeRequest into a Criteria, seeded with
 * the "FT" type condition, by passing a list of CriteriaRows rows to CriteriaRows::add. A refusal
 * there, or an error left on the Criteria, ends the search and names the field to focus; otherwise
 * one query fills the table in full-timer date order. partTime keeps the active employees not of
 * type "FT" and sums each one's held booking lengths in one grouped query. It adds the opening
 * hours and sorts the lines by that total in memory.
 */
#include "reports/Seniority.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QHash>
#include <algorithm>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Seniority {

Result fullTime(Database &db, Prompter &prompter, const FullTimeRequest &r)
{
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    // A text left empty is told by the shared builder; an empty gender, probation, attendance
    // or province stops the search at its list; a call centre, city or team leader with nothing
    // chosen is told and left out.
    const auto row = [](Focus focus, bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message = {}, WhenEmpty whenEmpty = WhenEmpty::Builder) {
        // Focus is passed as an int and comes back from CriteriaRows::add as one, which fullTime
        // casts back to Focus, so each row's focus must be a Focus value.
        return CriteriaRows::value(int(focus), ticked, value, test, condition, message, whenEmpty);
    };
    const auto yesNo = [](const QString &answer) {
        // "Yes" becomes 1 and any other non-empty answer becomes 0. An unanswered question stays a
        // null QVariant rather than 0, so its row sees no value.
        return answer.isEmpty() ? QVariant() : QVariant(answer == u"Yes"_s ? 1 : 0);
    };
    const auto span = [](const DateSpan &s, const QString &column) {
        // Both ends are included: the column must be at least from and at most to, and the two
        // dates fill the placeholders in that order.
        return CriteriaRows::span(s.ticked, s.from, s.to, column + u" >= ? AND "_s + column + u" <= ?"_s);
    };
    Result result;
    Criteria where(prompter, db.dialect());
    where.addClause(u"t.typ_emptype = ?"_s, {u"FT"_s});
    // Rows are listed in the order their conditions join the WHERE part. The four fields whose
    // Focus is not None are the ones a refusal can put the focus on.
    const QList<CriteriaRows::Row> rows = {
        CriteriaRows::numberRange(int(Focus::EmployeeId), r.byEmployeeId, r.employeeIdFrom, r.employeeIdTo,
                                  u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                                  QCoreApplication::translate("Seniority", "Please Insert EmpID.")),
        row(Focus::None, r.byFirstName, r.firstName, Test::Like, u"emp_empfirstname"_s),
        row(Focus::None, r.byLastName, r.lastName, Test::Like, u"emp_emplastname"_s),
        span(r.hired, u"e.emp_hiredate"_s),
        span(r.born, u"e.emp_birthdate"_s),
        span(r.terminated, u"e.emp_etermdate"_s),
        row(Focus::Gender, r.byGender, r.gender, Test::Like, u"emp_gender"_s,
            QCoreApplication::translate("Seniority", "Please Insert Gender"), WhenEmpty::Refuse),
        row(Focus::PassedProbation, r.byPassedProbation, yesNo(r.passedProbation), Test::Clause,
            u"e.emp_ppb = ?"_s, QCoreApplication::translate("Seniority", "Please Insert Passed Pro."),
            WhenEmpty::Refuse),
        row(Focus::None, r.byPostalCode, r.postalCode, Test::Like, u"emp_postalcode"_s),
        row(Focus::None, r.byCallCenter, r.callCenterId, Test::Clause, u"e.emp_positionid = ?"_s,
            QCoreApplication::translate("Seniority", "Please select the Call Center"), WhenEmpty::TellAndSkip),
        row(Focus::None, r.byAddress, r.address, Test::Equals, u"emp_address"_s),
        row(Focus::None, r.byCity, r.city, Test::Clause, u"ci.ci_city = ?"_s,
            QCoreApplication::translate("Seniority", "Please select the City"), WhenEmpty::TellAndSkip),
        row(Focus::None, r.byTeamLeader, r.teamLeaderId, Test::Clause, u"e.emp_teamleaderid = ?"_s,
            QCoreApplication::translate("Seniority", "Please select the Team leader"), WhenEmpty::TellAndSkip),
        row(Focus::None, r.byTelHome, r.telHome, Test::Like, u"emp_telhome"_s),
        row(Focus::None, r.byTelCell, r.telCell, Test::Like, u"emp_telcell"_s),
        row(Focus::PerfectAttendance, r.byPerfectAttendance, yesNo(r.perfectAttendance), Test::Clause,
            u"e.emp_pa = ?"_s, QCoreApplication::translate("Seniority", "Please Insert Perfect Attendance."),
            WhenEmpty::Refuse),
        row(Focus::Province, r.byProvince, r.provinceId, Test::Clause, u"e.emp_provinceid = ?"_s,
            QCoreApplication::translate("Seniority", "Please Insert Province."), WhenEmpty::Refuse),
        CriteriaRows::activeStatus(int(Focus::None), r.byStatus, r.status, u"e.emp_active"_s),
        span(r.fullTimer, u"e.emp_ftdate"_s),
    };
    // noField means no row refused. Any other value is the refusing row's focus, turned back into
    // a Focus for the caller.
    if (const int refused = CriteriaRows::add(where, prompter, rows); refused != CriteriaRows::noField) {
        result.refused = true;
        result.focus = Focus(refused);
        return result;
    }
    // An empty value the shared builder refused stops the search.
    if (where.hasError()) {
        result.refused = true;
        result.focus = Focus::Other;
        return result;
    }

    // tblcity is left-joined so the city join never drops an employee. The CASE sorts rows without
    // a full-timer date after all dated ones without relying on how the database sorts nulls. The
    // employee id breaks ties between equal dates.
    Query q =
        db.query(u"SELECT e.emp_empid, e.emp_empno, e.emp_empfirstname, e.emp_emplastname, e.emp_ftdate "
                 "FROM tblEmployee e JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype "
                 "LEFT JOIN tblcity ci ON ci.ci_cityid = e.emp_cityid"_s
                     + where.where()
                     + u" ORDER BY CASE WHEN e.emp_ftdate IS NULL THEN 1 ELSE 0 END, e.emp_ftdate, "
                       "e.emp_empid"_s,
                 where.values());
    Table &t = result.table;
    t.setHeader({QCoreApplication::translate("Seniority", "Sr.No."),
                 QCoreApplication::translate("Seniority", "EMP ID"),
                 QCoreApplication::translate("Seniority", "EMP No"),
                 QCoreApplication::translate("Seniority", "First Name"),
                 QCoreApplication::translate("Seniority", "Last Name"),
                 QCoreApplication::translate("Seniority", "FT Date")});
    // The six widths match the six heading titles by position.
    const int widths[] = {700, 700, 800, 1500, 1500, 1000};
    for (int c = 0; c < 6; ++c)
        t.setColWidth(c, widths[c]);
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        // Query columns 0 to 3 (id, number, first name, last name) fill table columns 1 to 4 in
        // the same order; column 0 holds the serial number.
        for (int c = 0; c < 4; ++c)
            t.setText(row, c + 1, q.text(c));
        t.setText(row, 5, DateText::shortDate(q.date(4)));
    }
    // A table with only the heading means nothing matched. After the "No Record" prompt the table
    // is replaced by an empty one, so found() is false and the caller gets no heading either.
    if (t.rows() == 1) {
        prompter.message(QCoreApplication::translate("Seniority", "No Record"));
        result.table = Table();
        return result;
    }
    // Column 1 holds the employee id that is passed to the colouring. The blank row that closes
    // the list is appended after the rows are coloured.
    FormData::colourRowsByEmployeeType(db, t, 1);
    t.appendRow();
    return result;
}

Table partTime(Database &db, Prompter &prompter, bool byCallCenter, const QVariant &callCenterId)
{
    // The explicit IS NULL is needed because an employee whose type code has no tblEmpType row
    // gets a null type from the LEFT JOIN. Since null <> 'FT' is not true in SQL, such employees
    // would otherwise be dropped.
    Criteria where(prompter, db.dialect());
    where.addClause(u"e.emp_active = 1 AND (t.typ_emptype IS NULL OR t.typ_emptype <> ?)"_s, {u"FT"_s});
    // The call centre row uses TellAndSkip, so a ticked box with nothing chosen is told and its
    // condition is left out rather than ending the list.
    CriteriaRows::add(where, prompter,
                      {CriteriaRows::value(int(Focus::None), byCallCenter, callCenterId, CriteriaRows::Test::Clause,
                                           u"e.emp_positionid = ?"_s,
                                           QCoreApplication::translate("Seniority", "Please select the Call Center"),
                                           CriteriaRows::WhenEmpty::TellAndSkip)});
    // One FROM-and-WHERE text serves both the bookings' subquery and the employee query, and each
    // query is given the same where.values() for it.
    const QString chosen =
        u"FROM tblEmployee e LEFT JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype"_s + where.where();

    // The held bookings' lengths, counted once per employee and length.
    QHash<int, qint64> worked;
    // Only bookings with status 1 count. Grouping by employee and shift length lets each length be
    // converted once and multiplied by its count: three bookings of a 7:30 shift give 450 × 3 =
    // 1350 minutes.
    Query lengths = db.query(u"SELECT sc.sc_empid, s.sft_totalhours, COUNT(*) FROM tblSchedule sc "
                             "JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
                             "WHERE sc.sc_status = 1 AND sc.sc_empid IN (SELECT e.emp_empid "_s
                                 + chosen + u") GROUP BY sc.sc_empid, s.sft_totalhours"_s,
                             where.values());
    while (lengths.next())
        worked[lengths.integer(0)] += qint64(HoursText::minutes(lengths.time(1))) * lengths.integer(2);

    struct Line
    {
        int id;
        QString name, opening;
        // hours holds the whole hours worked; total is the opening hours plus hours, and it is the
        // sort key.
        qint64 hours;
        double total;
    };
    QList<Line> lines;
    Query q = db.query(u"SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, e.emp_openinghrs "_s
                           + chosen + u" ORDER BY e.emp_empid"_s,
                       where.values());
    while (q.next()) {
        const int id = q.integer(0);
        const double opening = q.number(3);
        // For example, 1350 minutes give 22 hours, not 22.5.
        const qint64 hours = worked.value(id) / 60; // the minutes left over are dropped
        // A null opening is shown as an empty cell, while the total is computed from the number
        // read either way.
        lines.append({id, q.text(1) + u' ' + q.text(2), q.isNull(3) ? QString() : QString::number(opening),
                      hours, opening + double(hours)});
    }
    Table t;
    t.setHeader({QCoreApplication::translate("Seniority", "EmpID"),
                 QCoreApplication::translate("Seniority", "Emp Name"),
                 QCoreApplication::translate("Seniority", "Opening Hrs"),
                 QCoreApplication::translate("Seniority", "Hrs.Worked"),
                 QCoreApplication::translate("Seniority", "Total Hrs.")});
    const int widths[] = {800, 2000, 1200, 1200, 1200};
    for (int c = 0; c < 5; ++c)
        t.setColWidth(c, widths[c]);
    // With no employees the heading alone is returned and, unlike fullTime, no prompt is shown.
    if (lines.isEmpty())
        return t;
    // stable_sort keeps employees with equal totals in ascending id, the order the query returned
    // them in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line &a, const Line &b) { return a.total > b.total; });
    for (const Line &line : lines) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(line.id));
        t.setText(row, 1, line.name);
        t.setText(row, 2, line.opening);
        t.setText(row, 3, QString::number(line.hours));
        t.setText(row, 4, QString::number(line.total));
    }
    return t;
}

} // namespace Seniority
