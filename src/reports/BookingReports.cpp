/*
 * Builds two booking grids from the schedule, shift and employee tables. BookingReport::plan turns
 * a Request into SQL criteria, refusing with the field to focus on when a required list is empty,
 * and otherwise returns a BookingRows report whose query is always limited to status 1. search
 * then reads that report whole. BookingRows is driven row by row: prepare once, heading, addRow
 * for each query row, then finish after the last, with a running minute total carried across those
 * calls. BookingDetail::search stands apart and fills one employee's bookings in any state
 * straight from its own query.
 */
#include "reports/BookingReports.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "reports/ReportCells.h"
#include <QCoreApplication>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace BookingReport {

namespace {

// Held bookings with their employee and shift, by date; a total of the shifts' lengths.
class BookingRows final : public RowReport
{
public:
    using RowReport::RowReport;

    // Read once before any row, so addRow can pass them to colourRowByEmployee without a query per
    // row.
    void prepare(Database &db) override { m_colours = FormData::employeeTypeColours(db); }

    Table heading() const override
    {
        Table t;
        t.setColumns({QCoreApplication::translate("BookingReports", "Sr.No."),
                      QCoreApplication::translate("BookingReports", "ID"),
                      QCoreApplication::translate("BookingReports", "Date"),
                      QCoreApplication::translate("BookingReports", "Shift ID"),
                      QCoreApplication::translate("BookingReports", "Description"),
                      QCoreApplication::translate("BookingReports", "Employee Name"),
                      QCoreApplication::translate("BookingReports", "Start Time"),
                      QCoreApplication::translate("BookingReports", "End Time"),
                      QCoreApplication::translate("BookingReports", "Total Time")},
                     {700, 500, 1000, 1000, 2000, 3000, 1050, 1050, 1050});
        // Column 0, the running number, keeps its default alignment; the other eight are set left
        // and top.
        for (int c = 1; c < 9; ++c)
            t.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
        return t;
    }

    // Query columns by index: 0 employee id, 1 date, 2 shift id, 3 description, 4 last name, 5
    // first name, 6 start, 7 end, 8 total hours, matching the SELECT that plan builds.
    void addRow(Table &t, const Query &q) override
    {
        const int row = t.appendRow();
        const int employee = q.integer(0);
        // An employee's texts are kept by id the first time the id is seen; the name is last name,
        // a space, then first name.
        auto person = m_employees.find(employee);
        if (person == m_employees.end())
            person = m_employees.insert(employee, {{QString::number(employee), q.text(4) + u' ' + q.text(5)}});
        const QString shiftId = q.text(2);
        // Cached by shift id alone: every row with that id joins the same tblShift row, so its
        // description, times and length cannot differ within one report.
        auto shift = m_shifts.find(shiftId);
        if (shift == m_shifts.end()) {
            const QTime length = q.time(8);
            shift = m_shifts.insert(shiftId,
                                    {{shiftId, q.text(3), HoursText::timeOfDay(q.time(6)),
                                      HoursText::timeOfDay(q.time(7)), HoursText::timeOfDay(length)},
                                     HoursText::minutes(length)});
        }
        t.setText(row, 0, QString::number(rowsRead()));
        const auto &who = person->in(t, *this);
        t.setTextId(row, 1, who[0]);
        t.setText(row, 2, m_dates(q.date(1)));
        const auto &ids = shift->texts.in(t, *this);
        t.setTextId(row, 3, ids[0]);
        t.setTextId(row, 4, ids[1]);
        t.setTextId(row, 5, who[1]);
        t.setTextId(row, 6, ids[2]);
        t.setTextId(row, 7, ids[3]);
        t.setTextId(row, 8, ids[4]);
        // Each row adds its shift's length, so a shift booked twice counts twice; the minutes were
        // worked out once when the shift was cached.
        m_minutes += shift->minutes;
        colourRowByEmployee(t, row, m_colours, employee);
    }

    // After the last row comes a blank row, then the total row with its label under End Time and
    // the sum under Total Time, then another blank row.
    void finish(Table &t) override
    {
        t.appendRow();
        const int total = t.appendRow();
        t.setText(total, 7, QCoreApplication::translate("BookingReports", "Total Time"));
        t.setText(total, 8, HoursText::total(m_minutes));
        t.appendRow();
    }

private:
    // Years of bookings repeat the same few shifts and employees: their texts are made once.
    struct Shift
    {
        KeptTexts<5> texts;
        int minutes;
    };

    QHash<int, int> m_colours;
    QHash<int, KeptTexts<2>> m_employees; // id, name
    QHash<QString, Shift> m_shifts;
    DateTexts m_dates;
    int m_minutes = 0;
};

} // namespace

Plan plan(Database &db, Prompter &prompter, const Request &r)
{
    Plan result;
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    // A text criterion left empty is told by the shared builder; a list with nothing chosen is
    // told and left out (the search goes on), but the province and department stop the search.
    const auto row = [](Focus focus, bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message = {}, WhenEmpty whenEmpty = WhenEmpty::Builder) {
        return CriteriaRows::value(int(focus), ticked, value, test, condition, message, whenEmpty);
    };
    // A list criterion given a focus (province, department) refuses with that focus. Without one
    // it is told and skipped: for example, byCity ticked with no cityId shows its message and the
    // search runs without a city clause.
    const auto list = [&row](bool ticked, const QVariant &id, const QString &condition,
                             const QString &message, Focus stops = Focus::None) {
        return row(stops, ticked, id, Test::Clause, condition, message,
                   stops == Focus::None ? WhenEmpty::TellAndSkip : WhenEmpty::Refuse);
    };
    Criteria where(prompter, db.dialect());
    where.addClause(u"sc.sc_status = 1"_s);
    // The date range binds from and to as one value list for its two placeholders and carries no
    // message.
    const QList<CriteriaRows::Row> rows = {
        CriteriaRows::numberRange(int(Focus::EmployeeId), r.byEmployeeId, r.employeeIdFrom, r.employeeIdTo,
                                  u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                                  QCoreApplication::translate("BookingReports", "Please Insert EmpID.")),
        row(Focus::None, r.byFirstName, r.firstName, Test::Like, u"emp_empfirstname"_s),
        row(Focus::None, r.byLastName, r.lastName, Test::Like, u"emp_emplastname"_s),
        CriteriaRows::Row {int(Focus::None),
                           r.byDate,
                           {r.from, r.to},
                           false,
                           Test::Clause,
                           u"sc.sc_dt >= ? AND sc.sc_dt <= ?"_s},
        row(Focus::None, r.byPostalCode, r.postalCode, Test::Like, u"emp_postalcode"_s),
        list(r.byCallCenter, r.callCenterId, u"e.emp_positionid = ?"_s,
             QCoreApplication::translate("BookingReports", "Please select the Call Center")),
        row(Focus::None, r.byAddress, r.address, Test::Like, u"emp_address"_s),
        list(r.byCity, r.cityId, u"e.emp_cityid = ?"_s,
             QCoreApplication::translate("BookingReports", "Please select the City")),
        list(r.byTeamLeader, r.teamLeaderId, u"s.sft_teamleaderid = ?"_s,
             QCoreApplication::translate("BookingReports", "Please select the Team Leader")),
        row(Focus::None, r.byTelHome, r.telHome, Test::Like, u"emp_telhome"_s),
        row(Focus::None, r.byTelCell, r.telCell, Test::Like, u"emp_telcell"_s),
        list(r.byProvince, r.provinceId, u"e.emp_provinceid = ?"_s,
             QCoreApplication::translate("BookingReports", "Please Insert Province."), Focus::Province),
        row(Focus::None, r.byShift, r.shift, Test::Equals, u"sc_ShiftID"_s),
        row(Focus::None, r.byDescription, r.description, Test::Like, u"sft_Description"_s),
        list(r.byDepartment, r.departmentId, u"s.sft_departmentid = ?"_s,
             QCoreApplication::translate("BookingReports", "Please Select the Department"),
             Focus::Department),
    };
    // refused is the int focus of the stopping row. Focus(refused) turns it back, which holds
    // because every row was built with int(focus).
    if (const int refused = CriteriaRows::add(where, prompter, rows); refused != CriteriaRows::noField) {
        result.refused = true;
        result.focus = Focus(refused);
        return result;
    }
    // The SELECT's column order is what addRow reads by index. The criteria's WHERE sits between
    // the joins and the ordering by date, then sc_id, so bookings on the same day keep sc_id
    // order.
    result.report = std::make_unique<BookingRows>(
        u"SELECT e.emp_empid, sc.sc_dt, s.sft_shiftid, s.sft_description, e.emp_emplastname, "
        "e.emp_empfirstname, s.sft_starttime, s.sft_endtime, s.sft_totalhours "
        "FROM tblSchedule sc JOIN tblEmployee e ON e.emp_empid = sc.sc_empid "
        "JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid"_s
            + where.where() + u" ORDER BY sc.sc_dt, sc.sc_id"_s,
        where.values());
    return result;
}

Result search(Database &db, Prompter &prompter, const Request &r)
{
    Result result;
    Plan p = plan(db, prompter, r);
    result.refused = p.refused;
    result.focus = p.focus;
    if (p.refused)
        return result;
    // buildWhole runs the report through all its rows. When none were read, the Result's table
    // stays default, so found() is false and no message is shown.
    Table t = p.report->buildWhole(db);
    if (p.report->rowsRead() > 0)
        result.table = std::move(t);
    return result;
}

} // namespace BookingReport

namespace BookingDetail {

// Grid column c is filled from query column c for 1 to 8, so the SELECT and the header must stay
// in the same order. Query column 0 is the date and column 9 the status.
Table search(Database &db, const Request &r)
{
    // Shifts without a key or a pager are listed with those cells empty.
    Query q =
        db.query(u"SELECT sc.sc_dt, s.sft_shiftid, s.sft_description, s.sft_starttime, s.sft_endtime, "
                 "s.sft_totalhours, k.ky_key, p.pg_pagerid, sc.sc_remark, sc.sc_status "
                 "FROM tblSchedule sc JOIN tblShift s ON s.sft_shiftid = sc.sc_shiftid "
                 "LEFT JOIN tblKey k ON k.ky_keyid = s.sft_keyid "
                 "LEFT JOIN tblPager p ON p.pg_id = s.sft_pagerid "
                 "WHERE sc.sc_empid = ? AND sc.sc_dt >= ? AND sc.sc_dt <= ? ORDER BY sc.sc_dt, sc.sc_id"_s,
                 {r.employeeId, r.from, r.to});
    Table t;
    t.setColumns({QCoreApplication::translate("BookingReports", "Date"),
                  QCoreApplication::translate("BookingReports", "ShiftID"),
                  QCoreApplication::translate("BookingReports", "ShiftDesc"),
                  QCoreApplication::translate("BookingReports", "StartTime"),
                  QCoreApplication::translate("BookingReports", "EndTime"),
                  QCoreApplication::translate("BookingReports", "TotalHours"),
                  QCoreApplication::translate("BookingReports", "Key"),
                  QCoreApplication::translate("BookingReports", "Pager"),
                  QCoreApplication::translate("BookingReports", "Remark")},
                 {1000, 1000, 1600, 1200, 1200, 1000, 1000, 1000, 1500});
    // Date, description and remark keep the default alignment.
    for (int c : {1, 3, 4, 5, 6, 7})
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    int minutes = 0;
    while (q.next()) {
        const int row = t.appendRow();
        t.setText(row, 0, DateText::shortDate(q.date(0)));
        for (int c : {1, 2})
            t.setText(row, c, q.text(c));
        for (int c : {3, 4, 5})
            t.setText(row, c, HoursText::timeOfDay(q.time(c)));
        for (int c : {6, 7, 8})
            t.setText(row, c, q.text(c));
        // Cancelled and switched bookings are listed, but only held ones count.
        if (q.integer(9) == 1)
            minutes += HoursText::minutes(q.time(5));
    }
    // Only the header row means no booking fell in the range; the grid is returned without blank
    // or total rows.
    if (t.rows() == 1)
        return t;
    // A blank row, then the total of held bookings under TotalHours with its label under EndTime.
    t.appendRow();
    const int total = t.appendRow();
    t.setText(total, 4, QCoreApplication::translate("BookingReports", "Total"));
    t.setText(total, 5, HoursText::total(minutes));
    return t;
}

} // namespace BookingDetail
