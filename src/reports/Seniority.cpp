#include "reports/Seniority.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QHash>
#include <algorithm>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Seniority {

Result fullTime(Database &db, Prompter &prompter, const FullTimeRequest &r)
{
    Result result;
    const auto refuse = [&](Focus focus, const QString &message) {
        prompter.message(message);
        result.refused = true;
        result.focus = focus;
        return result;
    };
    Criteria where(prompter, db.dialect());
    where.addClause(u"t.typ_emptype = ?"_s, {u"FT"_s});
    const auto span = [&](const DateSpan &s, const QString &column) {
        if (s.ticked)
            where.addClause(column + u" >= ? AND "_s + column + u" <= ?"_s, {s.from, s.to});
    };
    const auto yesNo = [&](const QString &answer, const QString &column) {
        where.addClause(column + u" = ?"_s, {answer == u"Yes"_s ? 1 : 0});
    };
    if (r.byEmployeeId) {
        if (r.employeeIdFrom.trimmed().isEmpty() || r.employeeIdTo.trimmed().isEmpty())
            return refuse(Focus::EmployeeId, u"Please Insert EmpID."_s);
        where.addClause(u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                        {FormData::leadingNumber(r.employeeIdFrom), FormData::leadingNumber(r.employeeIdTo)});
    }
    if (r.byFirstName)
        where.addLike(u"emp_empfirstname"_s, r.firstName);
    if (r.byLastName)
        where.addLike(u"emp_emplastname"_s, r.lastName);
    span(r.hired, u"e.emp_hiredate"_s);
    span(r.born, u"e.emp_birthdate"_s);
    span(r.terminated, u"e.emp_etermdate"_s);
    if (r.byGender) {
        if (r.gender.isEmpty())
            return refuse(Focus::Gender, u"Please Insert Gender"_s);
        where.addLike(u"emp_gender"_s, r.gender);
    }
    if (r.byPassedProbation) {
        if (r.passedProbation.isEmpty())
            return refuse(Focus::PassedProbation, u"Please Insert Passed Pro."_s);
        yesNo(r.passedProbation, u"e.emp_ppb"_s);
    }
    if (r.byPostalCode)
        where.addLike(u"emp_postalcode"_s, r.postalCode);
    if (r.byCallCenter) {
        if (r.callCenterId.isNull())
            prompter.message(QCoreApplication::translate("Seniority", "Please select the Call Center"));
        else
            where.addClause(u"e.emp_positionid = ?"_s, {r.callCenterId});
    }
    if (r.byAddress)
        where.addEquals(u"emp_address"_s, r.address);
    if (r.byCity) {
        if (r.city.isEmpty())
            prompter.message(QCoreApplication::translate("Seniority", "Please select the City"));
        else
            where.addClause(u"ci.ci_city = ?"_s, {r.city});
    }
    if (r.byTeamLeader) {
        if (r.teamLeaderId.isNull())
            prompter.message(QCoreApplication::translate("Seniority", "Please select the Team leader"));
        else
            where.addClause(u"e.emp_teamleaderid = ?"_s, {r.teamLeaderId});
    }
    if (r.byTelHome)
        where.addLike(u"emp_telhome"_s, r.telHome);
    if (r.byTelCell)
        where.addLike(u"emp_telcell"_s, r.telCell);
    if (r.byPerfectAttendance) {
        if (r.perfectAttendance.isEmpty())
            return refuse(Focus::PerfectAttendance, u"Please Insert Perfect Attendance."_s);
        yesNo(r.perfectAttendance, u"e.emp_pa"_s);
    }
    if (r.byProvince) {
        if (r.provinceId.isNull())
            return refuse(Focus::Province, u"Please Insert Province."_s);
        where.addClause(u"e.emp_provinceid = ?"_s, {r.provinceId});
    }
    if (r.byStatus) {
        if (r.status == u"Active"_s)
            where.addClause(u"e.emp_active = 1"_s);
        else if (r.status == u"Non-Active"_s)
            where.addClause(u"e.emp_active = 0"_s);
    }
    span(r.fullTimer, u"e.emp_ftdate"_s);
    // An empty value the shared builder refused stops the search.
    if (where.hasError()) {
        result.refused = true;
        result.focus = Focus::Other;
        return result;
    }

    Query q =
        db.query(u"SELECT e.emp_empid, e.emp_empno, e.emp_empfirstname, e.emp_emplastname, e.emp_ftdate "
                 "FROM tblEmployee e JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype "
                 "LEFT JOIN tblcity ci ON ci.ci_cityid = e.emp_cityid"_s
                     + where.where()
                     + u" ORDER BY CASE WHEN e.emp_ftdate IS NULL THEN 1 ELSE 0 END, e.emp_ftdate, "
                       "e.emp_empid"_s,
                 where.values());
    Table &t = result.table;
    t.setHeader({u"Sr.No."_s, u"EMP ID"_s, u"EMP No"_s, u"First Name"_s, u"Last Name"_s, u"FT Date"_s});
    const int widths[] = {700, 700, 800, 1500, 1500, 1000};
    for (int c = 0; c < 6; ++c)
        t.setColWidth(c, widths[c]);
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, QString::number(row));
        for (int c = 0; c < 4; ++c)
            t.setText(row, c + 1, q.text(c));
        t.setText(row, 5, DateText::shortDate(q.date(4)));
    }
    if (t.rows() == 1) {
        prompter.message(QCoreApplication::translate("Seniority", "No Record"));
        result.table = Table();
        return result;
    }
    FormData::colourRowsByEmployeeType(db, t, 1);
    t.appendRow();
    return result;
}

Table partTime(Database &db, Prompter &prompter, bool byCallCenter, const QVariant &callCenterId)
{
    Criteria where(prompter, db.dialect());
    where.addClause(u"e.emp_active = 1 AND (t.typ_emptype IS NULL OR t.typ_emptype <> ?)"_s, {u"FT"_s});
    if (byCallCenter) {
        if (callCenterId.isNull())
            prompter.message(QCoreApplication::translate("Seniority", "Please select the Call Center"));
        else
            where.addClause(u"e.emp_positionid = ?"_s, {callCenterId});
    }
    const QString chosen =
        u"FROM tblEmployee e LEFT JOIN tblEmpType t ON t.typ_emptypecode = e.emp_emptype"_s + where.where();

    // The held bookings' lengths, counted once per employee and length.
    QHash<int, qint64> worked;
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
        const qint64 hours = worked.value(id) / 60; // the minutes left over are dropped
        lines.append({id, q.text(1) + u' ' + q.text(2), q.isNull(3) ? QString() : QString::number(opening),
                      hours, opening + double(hours)});
    }
    Table t;
    t.setHeader({u"EmpID"_s, u"Emp Name"_s, u"Opening Hrs"_s, u"Hrs.Worked"_s, u"Total Hrs."_s});
    const int widths[] = {800, 2000, 1200, 1200, 1200};
    for (int c = 0; c < 5; ++c)
        t.setColWidth(c, widths[c]);
    if (lines.isEmpty())
        return t;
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
