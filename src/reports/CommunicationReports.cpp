#include "reports/CommunicationReports.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "scheduling/ScheduleEdits.h"

#include <QHash>
#include <algorithm>
#include <iterator>
#include <optional>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace CommunicationReports {
namespace {

// The WHERE part of one search; refuse() tells the message and marks the search refused.
class Search
{
public:
    Search(Database &db, Prompter &prompter)
        : m_prompter(prompter)
        , m_criteria(prompter, db.dialect())
    {
    }

    Criteria &criteria() { return m_criteria; }
    bool refused() const { return m_refused; }
    Field focus() const { return m_focus; }

    bool refuse(Field focus, const QString &message)
    {
        m_prompter.message(message);
        m_refused = true;
        m_focus = focus;
        return false;
    }
    bool like(bool ticked, const QString &value, const QString &column, Field focus, const QString &message)
    {
        if (!ticked)
            return true;
        if (value.isEmpty())
            return refuse(focus, message);
        m_criteria.addLike(column, value);
        return true;
    }
    bool equals(bool ticked, const QVariant &value, const QString &condition, Field focus,
                const QString &message)
    {
        if (!ticked)
            return true;
        if (value.isNull() || value.toString().isEmpty())
            return refuse(focus, message);
        m_criteria.addClause(condition, {value});
        return true;
    }

private:
    Prompter &m_prompter;
    Criteria m_criteria;
    bool m_refused = false;
    Field m_focus = Field::None;
};

bool addCriteria(Search &s, const CallSearch &c)
{
    Criteria &where = s.criteria();
    if (c.byEmployeeId) {
        if (c.employeeIdFrom.trimmed().isEmpty() || c.employeeIdTo.trimmed().isEmpty())
            return s.refuse(Field::EmployeeId, QCoreApplication::translate("CommunicationReports", "Please Fill EmpID."));
        where.addClause(u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                        {FormData::leadingNumber(c.employeeIdFrom), FormData::leadingNumber(c.employeeIdTo)});
    }
    if (!s.like(c.byFirstName, c.firstName, u"e.emp_empfirstname"_s, Field::FirstName,
                u"Please Fill FirstName."_s)
        || !s.like(c.byLastName, c.lastName, u"e.emp_emplastname"_s, Field::LastName,
                   u"Please Fill LastName"_s))
        return false;
    if (c.byDate) {
        if (!c.dateFrom.isValid() || !c.dateTo.isValid())
            return s.refuse(Field::None, QCoreApplication::translate("CommunicationReports", "Please fill Date"));
        where.addClause(u"c.ca_Dt >= ? AND c.ca_Dt <= ?"_s, {c.dateFrom, c.dateTo});
    }
    if (c.byTime && c.timeFrom.isValid() && c.timeTo.isValid())
        where.addClause(u"c.ca_commTime >= ? AND c.ca_commTime <= ?"_s, {c.timeFrom, c.timeTo});
    if (!s.equals(c.byOutput, c.outputId, u"co.comm_id = ?"_s, Field::Output, u"Please Fill Output"_s)
        || !s.equals(c.byCommunication, c.communicationId, u"cm.com_id = ?"_s, Field::Communication,
                     u"Please Fill Communication"_s)
        || !s.like(c.byMemo, c.memo, u"c.ca_Memo"_s, Field::Memo, u"Please Fill Memo"_s)
        || !s.like(c.byTeamLeader, c.teamLeader, u"tl.tl_lastname"_s, Field::TeamLeader,
                   u"Please fill Teamleader"_s)
        || !s.equals(c.byCity, c.cityId, u"e.emp_cityid = ?"_s, Field::City, u"Please Fill City"_s)
        || !s.equals(c.byEmployeeType, c.employeeTypeId, u"e.emp_emptype = ?"_s, Field::EmployeeType,
                     u"Please Fill EmpType"_s)
        || !s.equals(c.byShift, c.shift, u"c.ca_ShiftID = ?"_s, Field::Shift, u"Please Fill ShiftID"_s)
        || !s.like(c.byPostalCode, c.postalCode, u"e.emp_postalcode"_s, Field::PostalCode,
                   u"Please Fill PostalCode"_s)
        || !s.equals(c.byGender, c.gender, u"e.emp_gender = ?"_s, Field::Gender, u"Please Fill Gender"_s))
        return false;
    if (c.byStatus) {
        if (c.status == u"Active"_s)
            where.addClause(u"e.emp_active = 1"_s);
        else if (c.status == u"Non-Active"_s)
            where.addClause(u"e.emp_active = 0"_s);
    }
    return s.equals(c.byProvince, c.provinceId, u"e.emp_provinceid = ?"_s, Field::Province,
                    u"Please Fill Province"_s)
        && s.equals(c.byCallCenter, c.callCenterId, u"e.emp_positionid = ?"_s, Field::CallCenter,
                    u"Please Fill Call Center"_s);
}

Table callHeader()
{
    Table table;
    table.setHeader({u"Sr.No."_s, u"Comm Dt"_s, u"Comm Time"_s, u"ShiftID"_s, u"Name"_s, u"EmpID"_s,
                     u"Date"_s, u"Comm Output"_s, u"Comm Category"_s, u"Comm Type"_s, u"Memo"_s,
                     u"Call_ID"_s});
    const int widths[CallColumns] = {500, 1200, 1200, 1000, 2500, 1000, 1000, 1600, 1600, 1600, 2000, 2000};
    const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
    for (int c = 0; c < CallColumns; ++c)
        table.setColWidth(c, widths[c]);
    for (int c : {CommDate, CommTime, ShiftId, EmpId, Date, Memo})
        table.setColAlignment(c, leftTop);
    return table;
}

QString dateText(const QDate &date)
{
    return date.isValid() ? DateText::shortDate(date) : QString();
}

} // namespace

CallResult search(Database &db, Prompter &prompter, const CallSearch &criteria)
{
    CallResult result;
    Search s(db, prompter);
    if (!addCriteria(s, criteria)) {
        result.refused = true;
        result.focus = s.focus();
        return result;
    }
    // Outer joins: a communication whose employee has no team leader, or whose type or output
    // is no longer listed, is still a communication of the log.
    const QString sql =
        u"SELECT c.ca_id, c.ca_EmpID, c.ca_Dt, c.ca_commTime, c.ca_ShiftID, c.ca_Memo, c.ca_commDt, "
        "e.emp_empfirstname, e.emp_emplastname, cm.com_commtype, co.comm_type, co.comm_category "
        "FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID "
        "LEFT JOIN tblcommunication cm ON cm.com_id = c.ca_commtype "
        "LEFT JOIN tblcommoutput co ON co.comm_id = c.ca_output "
        "LEFT JOIN tblteamleader tl ON tl.tl_id = e.emp_teamleaderid"_s
        + s.criteria().where() + u" ORDER BY c.ca_id"_s;
    Query q = db.query(sql, s.criteria().values());
    result.table = callHeader();
    while (q.next()) {
        const int row = result.table.appendRow();
        Table &t = result.table;
        t.setText(row, SrNo, QString::number(row));
        t.setText(row, CommDate, dateText(q.date(6)));
        t.setText(row, CommTime, q.isNull(3) ? QString() : DateText::hhmm(q.time(3)));
        t.setText(row, ShiftId, q.text(4));
        t.setText(row, Name, q.text(8) + u' ' + q.text(7));
        t.setText(row, EmpId, q.text(1));
        t.setText(row, Date, dateText(q.date(2)));
        t.setText(row, Output, q.text(10));
        t.setText(row, Category, q.text(11));
        t.setText(row, CommType, q.text(9));
        t.setText(row, Memo, q.text(5));
        t.setText(row, CallId, q.text(0));
    }
    if (result.table.rows() == 1) {
        prompter.information(QCoreApplication::translate("CommunicationReports", "No Record Found"));
        return result;
    }
    result.table.appendRow();
    FormData::colourRowsByOutput(db, result.table, Output);
    return result;
}

bool modifyAllowed(const Table &table, int row, int rowSel)
{
    if (row < 1 || row >= table.rows() || table.text(row, CommDate).isEmpty())
        return false;
    const int first = std::max(1, std::min(row, rowSel));
    const int last = std::min(table.rows() - 1, std::max(row, rowSel));
    if (first == last)
        return true;
    for (int r = first; r < last; ++r) {
        bool same = true;
        for (int c : {ShiftId, EmpId, Output, Category, CommType})
            same = same && table.text(r, c) == table.text(r + 1, c);
        if (same)
            return true;
    }
    return false;
}

int deleteRows(Database &db, Prompter &prompter, const Table &table, const QList<int> &rows,
               const QDateTime &now)
{
    if (!prompter.confirm(QCoreApplication::translate("CommunicationReports", "Do you want to delete this Record?")))
        return 0;
    QList<qint64> ids;
    for (int row : rows) {
        bool numeric = false;
        table.text(row, EmpId).toInt(&numeric);
        const qint64 id = table.text(row, CallId).toLongLong();
        if (numeric && id > 0 && !ids.contains(id))
            ids << id;
    }
    if (ids.isEmpty())
        return 0;

    QString marks;
    QVariantList values;
    for (qint64 id : ids) {
        marks += marks.isEmpty() ? u"?"_s : u",?"_s;
        values << id;
    }
    Transaction tx(db);
    // The communications as stored now, read inside the write's transaction.
    struct Call
    {
        qint64 id;
        int employee;
        QDate date;
        QString shift;
        QString category;
    };
    QList<Call> calls;
    Query q = db.query(u"SELECT c.ca_id, c.ca_EmpID, c.ca_Dt, c.ca_ShiftID, co.comm_category FROM tblcall c "
                       "LEFT JOIN tblcommoutput co ON co.comm_id = c.ca_output WHERE c.ca_id IN ("_s
                           + marks + u") ORDER BY c.ca_id"_s,
                       values);
    bool anyLeave = false;
    while (q.next()) {
        calls.append({q.value(0).toLongLong(), q.integer(1), q.date(2), q.text(3), q.text(4)});
        anyLeave = anyLeave || calls.last().category.compare(u"Leave"_s, Qt::CaseInsensitive) == 0;
    }
    std::optional<ScheduleEdits::AcceptCodes> codes;
    if (anyLeave) {
        codes = ScheduleEdits::acceptCodes(db, prompter);
        if (!codes)
            return 0;
    }
    int deleted = 0;
    for (const Call &call : calls) {
        if (call.category.compare(u"Acceptance"_s, Qt::CaseInsensitive) == 0) {
            db.execute(u"DELETE FROM tblSchedule WHERE sc_Dt = ? AND sc_EmpID = ? AND sc_ShiftID = ?"_s,
                       {call.date, call.employee, call.shift});
        }
        deleted += db.execute(u"DELETE FROM tblcall WHERE ca_id = ?"_s, {call.id});
        if (call.category.compare(u"Leave"_s, Qt::CaseInsensitive) == 0)
            ScheduleEdits::restoreBookingAfterLeave(db, *codes, call.employee, call.date, call.shift, now);
    }
    tx.commit();
    if (deleted > 0)
        prompter.message(QCoreApplication::translate("CommunicationReports", "Record(s) Deleted"));
    return deleted;
}

Table yearSummary(Database &db, int employeeId, int year)
{
    Table table;
    table.setHeader({u"Communication Type"_s, u"Total"_s});
    table.setColWidth(0, 2580);
    Query q = db.query(u"SELECT co.comm_type, COUNT(c.ca_id) FROM tblcommoutput co "
                       "LEFT JOIN tblcall c ON c.ca_output = co.comm_id AND c.ca_EmpID = ? "
                       "AND c.ca_Dt >= ? AND c.ca_Dt <= ? "
                       "GROUP BY co.comm_id, co.comm_type ORDER BY co.comm_id"_s,
                       {employeeId, QDate(year, 1, 1), QDate(year, 12, 31)});
    int sum = 0;
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, q.text(0));
        table.setText(row, 1, QString::number(q.integer(1)));
        sum += q.integer(1);
    }
    table.setText(table.appendRow(), 1, QString::number(sum));
    return table;
}

const QStringList &graphMonths()
{
    static const QStringList months = {u"January"_s,   u"February"_s, u"March"_s,    u"April"_s,
                                       u"May"_s,       u"June"_s,     u"July"_s,     u"August"_s,
                                       u"September"_s, u"Octomber"_s, u"November"_s, u"December"_s};
    return months;
}

unsigned graphColour(int k)
{
    static const unsigned palette[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                                       0x808000, 0x800000, 0x008000, 0x000080, 0x800080};
    const int last = int(std::size(palette)) - 1;
    return palette[std::clamp(k - 1, 0, last)];
}

GraphResult graph(Database &db, Prompter &prompter, const GraphRequest &r)
{
    GraphResult result;
    auto refuse = [&](const QString &message) {
        prompter.message(message);
        result.refused = true;
        return result;
    };
    const std::optional<int> year =
        r.year.trimmed().isEmpty() ? std::nullopt : std::optional<int>(r.year.toInt());
    if (!year || *year < 1 || *year > 9999)
        return refuse(u"Please select proper year"_s);

    // The year's communications of the person or team, counted here by output and month.
    QString sql = u"SELECT c.ca_output, c.ca_Dt FROM tblcall c JOIN tblemployee e ON e.emp_empid = c.ca_EmpID"
                  " WHERE c.ca_Dt >= ? AND c.ca_Dt <= ?"_s;
    QVariantList values {QDate(*year, 1, 1), QDate(*year, 12, 31)};
    if (r.byTeamLeader) {
        if (r.teamLeaderId.isNull())
            return refuse(u"Please select proper Team Leader"_s);
        sql += u" AND e.emp_teamleaderid = ?"_s;
        values << r.teamLeaderId;
    } else {
        if (r.employeeId.isNull())
            return refuse(u"Please select proper Employee Name"_s);
        sql += u" AND c.ca_EmpID = ?"_s;
        values << r.employeeId;
    }
    if (r.byCallCenter) {
        if (r.callCenterId.isNull())
            return refuse(u"Please select proper Call Center"_s);
        sql += u" AND e.emp_positionid = ?"_s;
        values << r.callCenterId;
    }
    if (r.byEmployeeType) {
        if (r.employeeTypeId.isNull())
            return refuse(u"Please select proper Employee type"_s);
        sql += u" AND e.emp_emptype = ?"_s;
        values << r.employeeTypeId;
    }
    if (r.byShift) {
        if (r.shift.isEmpty())
            return refuse(u"Please select proper Shift"_s);
        sql += u" AND c.ca_ShiftID = ?"_s;
        values << r.shift;
    }
    if (r.outputIds.isEmpty())
        return refuse(u"Please Select Graph Option"_s);

    QHash<int, QString> names;
    Query n = db.query(u"SELECT comm_id, comm_type FROM tblcommoutput"_s);
    while (n.next())
        names.insert(n.integer(0), n.text(1));
    QHash<int, int> column; // output id → series index
    for (int id : r.outputIds) {
        column.insert(id, int(result.outputs.size()));
        result.outputs << names.value(id);
        result.counts << QList<int>(12, 0);
    }
    Query q = db.query(sql, values);
    while (q.next()) {
        const auto k = column.constFind(q.integer(0));
        const QDate date = q.date(1);
        if (k != column.constEnd() && date.isValid())
            ++result.counts[*k][date.month() - 1];
    }

    Table &t = result.table;
    t.setHeader(QStringList {u"Month"_s} + result.outputs);
    t.setRows(14);
    for (int m = 0; m < 12; ++m)
        t.setText(m + 1, 0, graphMonths().at(m));
    for (int k = 0; k < result.outputs.size(); ++k) {
        int total = 0;
        for (int m = 0; m < 12; ++m) {
            t.setText(m + 1, k + 1, QString::number(result.counts[k][m]));
            total += result.counts[k][m];
        }
        if (total > 0)
            t.setText(13, k + 1, QString::number(total));
    }
    return result;
}

} // namespace CommunicationReports
