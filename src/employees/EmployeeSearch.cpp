#include "employees/EmployeeSearch.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"

namespace {

const QString selectList = QStringLiteral(
    "SELECT emp_empid, emp_empno, emp_emplastname, emp_empfirstname, typ_emptype, po_position, emp_TelHome, "
    "emp_TelCell, emp_gender, emp_Address, ci_city, emp_postalcode, pr_province, tl_lastname, tl_firstname, "
    "emp_openinghrs, emp_openingsft, emp_HireDate, emp_FTDate, emp_birthdate, emp_Etermdate, emp_ppb, "
    "emp_pa, "
    "emp_Active, emp_MaxHourPerWeek, emp_ConsecutiveDays, emp_sickcode, emp_av_startdt, emp_av_enddt, "
    "emp_av_morning, emp_av_noon, emp_av_night, emp_av_sun, emp_av_mon, emp_av_tue, emp_av_wed, emp_av_thr, "
    "emp_av_fri, emp_av_sat, emp_av_fullavail, emp_av_workingother, emp_av_restriction, emp_av_memo, "
    "emp_deptcode FROM tblemployee, tblcity, tblProvince, tblposition, tblteamleader, tblEmpType");

// An employee without city, province, call centre, team leader or type is never listed.
const QString joins = QStringLiteral("emp_cityid=ci_cityid AND emp_provinceid=pr_provinceid AND "
                                     "emp_positionid=po_positionid AND emp_teamleaderid=tl_id AND "
                                     "typ_emptypecode=emp_emptype");

QString orderColumn(EmployeeSearchRequest::Order order)
{
    using O = EmployeeSearchRequest::Order;
    switch (order) {
    case O::EmployeeId:
        return QStringLiteral("emp_empid");
    case O::FirstName:
        return QStringLiteral("emp_empfirstname");
    case O::LastName:
        return QStringLiteral("emp_emplastname");
    case O::BirthDate:
        return QStringLiteral("emp_birthdate");
    case O::HireDate:
        return QStringLiteral("emp_HireDate");
    case O::TerminationDate:
        return QStringLiteral("emp_Etermdate");
    case O::PassedProbation:
        return QStringLiteral("emp_ppb");
    case O::PerfectAttendance:
        return QStringLiteral("emp_pa");
    case O::TeamLeader:
        return QStringLiteral("tl_lastname");
    case O::EmployeeType:
        return QStringLiteral("emp_emptype");
    case O::Address:
        return QStringLiteral("emp_Address");
    case O::City:
        return QStringLiteral("ci_city");
    case O::Province:
        return QStringLiteral("pr_province");
    case O::Positions:
        return QStringLiteral("po_position");
    case O::FullTimerDate:
        return QStringLiteral("emp_FTDate");
    }
    return QStringLiteral("emp_empid");
}

// Collects the ticked conditions; the first empty input stops the build.
class Builder
{
public:
    Builder(Prompter &prompter, Database &db)
        : m_prompter(prompter)
        , m_criteria(prompter, db.dialect())
    {
        m_criteria.addClause(joins);
    }

    bool refused() const { return m_refusal.has_value(); }
    const SearchRefusal &refusal() const { return *m_refusal; }
    const Criteria &criteria() const { return m_criteria; }

    void like(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
              const char *message)
    {
        if (t.on && !refuseEmpty(t.value.isEmpty(), control, message))
            m_criteria.addLike(QString::fromLatin1(column), t.value);
    }
    void equals(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
                const char *message)
    {
        if (t.on && !refuseEmpty(t.value.isEmpty(), control, message))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=?"), {t.value});
    }
    void id(const EmployeeSearchRequest::Id &t, const char *column, const char *control, const char *message)
    {
        if (t.on && !refuseEmpty(!t.id.has_value(), control, message))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=?"), {*t.id});
    }
    // "Yes" → 1; anything else → 0.
    void yesElseNo(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
                   const char *message)
    {
        if (t.on && !refuseEmpty(t.value.isEmpty(), control, message))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=?"),
                                 {t.value == QLatin1String("Yes") ? 1 : 0});
    }
    // "Yes" → 1, "No" → 0, other text adds nothing.
    void yesNo(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
               const char *message)
    {
        if (!t.on || refuseEmpty(t.value.isEmpty(), control, message))
            return;
        if (t.value == QLatin1String("Yes"))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=1"));
        else if (t.value == QLatin1String("No"))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=0"));
    }
    void range(const EmployeeSearchRequest::Range &r, const char *fromColumn, const char *toColumn)
    {
        if (r.on && r.from.isValid() && r.to.isValid() && !refused())
            m_criteria.addClause(QStringLiteral("%1>=? AND %2<=?")
                                     .arg(QString::fromLatin1(fromColumn), QString::fromLatin1(toColumn)),
                                 {r.from, r.to});
    }
    void clause(const QString &condition, const QVariantList &values = {})
    {
        if (!refused())
            m_criteria.addClause(condition, values);
    }
    bool refuseEmpty(bool empty, const char *control, const char *message)
    {
        if (refused())
            return true;
        if (!empty)
            return false;
        m_refusal = SearchRefusal {QString::fromLatin1(control), QString::fromLatin1(message)};
        m_prompter.message(m_refusal->message);
        return true;
    }

private:
    Prompter &m_prompter;
    Criteria m_criteria;
    std::optional<SearchRefusal> m_refusal;
};

QString number(const Query &q, int col)
{
    return q.isNull(col) ? QString() : QString::number(q.number(col), 'g', 15);
}

QString date(const Query &q, int col)
{
    const QDate d = q.date(col);
    return d.isValid() ? DateText::shortDate(d) : QString();
}

QString yesNo(const Query &q, int col)
{
    if (q.isNull(col))
        return {};
    return q.integer(col) == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
}

const int widths[] = {700,  700,  700,  3000, 1000, 1500, 2000, 1500, 1500, 900, 3000,
                      2000, 1200, 1800, 1000, 1000, 1000, 1000, 1000, 1000, 900, 1200,
                      1200, 700,  1400, 1400, 1000, 1200, 1200, 700,  700,  700, 700,
                      700,  700,  700,  700,  700,  700,  700,  700,  1200, 1200};

} // namespace

namespace EmployeeSearch {

QStringList headers()
{
    return {QStringLiteral("Sr.No."),      QStringLiteral("EmpID"),
            QStringLiteral("EmpNo"),       QStringLiteral("Employee Name"),
            QStringLiteral("EmpType"),     QStringLiteral("Call Center"),
            QStringLiteral("TelHome"),     QStringLiteral("TelCell"),
            QStringLiteral("Gender"),      QStringLiteral("Address"),
            QStringLiteral("City"),        QStringLiteral("PC"),
            QStringLiteral("Province"),    QStringLiteral("Team Leader"),
            QStringLiteral("Op.Hrs"),      QStringLiteral("Op.Shifts"),
            QStringLiteral("Hire Date"),   QStringLiteral("FT date"),
            QStringLiteral("Birth Date"),  QStringLiteral("Term.Dt."),
            QStringLiteral("Prob"),        QStringLiteral("Atd"),
            QStringLiteral("Status"),      QStringLiteral("MaxHrs/Week"),
            QStringLiteral("Cons.Days"),   QStringLiteral("SickCode"),
            QStringLiteral("Avail St.Dt"), QStringLiteral("Avail End Dt"),
            QStringLiteral("Morn"),        QStringLiteral("Noon"),
            QStringLiteral("Night"),       QStringLiteral("Sun"),
            QStringLiteral("Mon"),         QStringLiteral("Tue"),
            QStringLiteral("Wed"),         QStringLiteral("Thr"),
            QStringLiteral("Fri"),         QStringLiteral("Sat"),
            QStringLiteral("FullAvail"),   QStringLiteral("Work-Other Loc"),
            QStringLiteral("Rest."),       QStringLiteral("Memo"),
            QStringLiteral("Dept Code")};
}

std::variant<Statement, SearchRefusal> build(const EmployeeSearchRequest &r, Database &db, Prompter &prompter)
{
    Builder b(prompter, db);
    if (r.empIdOn) {
        const bool fromEmpty = r.empIdFrom.trimmed().isEmpty();
        const bool toEmpty = r.empIdTo.trimmed().isEmpty();
        if (!b.refuseEmpty(fromEmpty || toEmpty, fromEmpty ? "txtempID1" : "txtempID2",
                           "Please Insert EmpID."))
            b.clause(QStringLiteral("emp_empid>=? AND emp_empid<=?"),
                     {FormData::leadingNumber(r.empIdFrom), FormData::leadingNumber(r.empIdTo)});
    }
    b.like(r.empNo, "emp_empno", "txtempno", "Please Fill EmpNo.");
    b.like(r.firstName, "emp_empfirstname", "txtfirstname", "Please Fill FirstName");
    b.like(r.lastName, "emp_emplastname", "txtlastname", "Please Fill LastName");
    b.like(r.sickCode, "emp_sickcode", "txtsickcode", "Please Fill SickCode");
    b.like(r.deptCode, "emp_deptcode", "txtdeptcode", "Please Fill Department Code");
    b.range(r.hireDate, "emp_HireDate", "emp_HireDate");
    b.range(r.birthDate, "emp_birthdate", "emp_birthdate");
    b.range(r.termDate, "emp_Etermdate", "emp_Etermdate");
    b.range(r.availDates, "emp_av_startdt", "emp_av_enddt");
    b.equals(r.employeeType, "typ_emptype", "cmbemptype", "Please Insert Employee Type");
    b.like(r.gender, "emp_gender", "cmbgender", "Please Insert Gender");
    b.yesElseNo(r.probation, "emp_ppb", "cmbpp", "Please Insert Passed Pro.");
    b.like(r.postalCode, "emp_postalcode", "txtpc", "Please Fill PostalCode");
    b.id(r.callCenter, "po_positionid", "cmbpositions", "Please select the Call Center");
    b.equals(r.address, "emp_Address", "cmbaddress", "Please Fill Address");
    b.equals(r.city, "ci_city", "cmbcity", "Please select the City");
    b.id(r.teamLeader, "tl_id", "cmbteamleader", "Please select the Team leader");
    b.like(r.telHome, "emp_TelHome", "txttelhome", "Please Fill TelHome");
    b.like(r.telCell, "emp_TelCell", "txttelcell", "Please Fill TelCell");
    b.yesElseNo(r.attendance, "emp_pa", "cmbpa", "Please Insert Perfect Attendance.");
    b.id(r.province, "pr_provinceid", "cmbprovince", "Please Insert Province.");
    if (r.status.on) {
        if (r.status.value == QLatin1String("Active"))
            b.clause(QStringLiteral("emp_Active=1"));
        else if (r.status.value == QLatin1String("Non-Active"))
            b.clause(QStringLiteral("emp_Active=0"));
    }
    b.range(r.ftDate, "emp_FTDate", "emp_FTDate");
    b.like(r.memo, "emp_av_memo", "txtmemo", "Please Fill Memo");
    b.yesNo(r.fullAvail, "emp_av_fullavail", "cmbfullavail", "Please Fill Full Availability");
    b.yesNo(r.morning, "emp_av_morning", "cmbmorn", "Please Fill Morning Shift");
    b.yesNo(r.noon, "emp_av_noon", "cmbnoon", "Please Fill Noon Shift");
    b.yesNo(r.night, "emp_av_night", "cmbnight", "Please Fill Night Shift");
    b.like(r.restriction, "emp_av_restriction", "txtrest", "Please Fill Restriction");
    b.yesNo(r.workingOther, "emp_av_workingother", "cmbwork", "Please Fill Working At Other Location");
    static const char *const dayColumns[7] = {"emp_av_sun", "emp_av_mon", "emp_av_tue", "emp_av_wed",
                                              "emp_av_thr", "emp_av_fri", "emp_av_sat"};
    for (int d = 0; d < 7; ++d) {
        if (r.days[std::size_t(d)])
            b.clause(QString::fromLatin1(dayColumns[d]) + QStringLiteral("=1"));
    }
    if (b.refused())
        return b.refusal();
    // The employee id keeps rows with equal sort values in a stable order.
    const QString order = orderColumn(r.order);
    const QString tieBreak =
        r.order == EmployeeSearchRequest::Order::EmployeeId ? QString() : QStringLiteral(", emp_empid");
    return Statement {selectList + b.criteria().where() + QStringLiteral(" ORDER BY ") + order + tieBreak,
                      b.criteria().values()};
}

Table report(Database &db, const Statement &statement)
{
    QList<QStringList> rows;
    Query q = db.query(statement.sql, statement.values);
    while (q.next()) {
        QStringList row;
        row.reserve(43);
        row << QString::number(rows.size() + 1) << q.text(0) << q.text(1);
        row << (q.text(2) + u' ' + q.text(3));
        for (int c = 4; c <= 12; ++c)
            row << q.text(c);
        row << (q.isNull(13) && q.isNull(14) ? QString() : q.text(13) + u' ' + q.text(14));
        row << number(q, 15) << number(q, 16);
        for (int c = 17; c <= 20; ++c)
            row << date(q, c);
        row << yesNo(q, 21) << yesNo(q, 22);
        row << (q.isNull(23)             ? QString()
                    : q.integer(23) == 1 ? QStringLiteral("Active")
                                         : QStringLiteral("Non-Active"));
        row << number(q, 24) << number(q, 25) << q.text(26) << date(q, 27) << date(q, 28);
        for (int c = 29; c <= 40; ++c)
            row << yesNo(q, c);
        row << q.text(41) << q.text(42) << q.text(43);
        rows.append(row);
    }

    Table table(int(rows.size()) + 2, 43);
    table.setHeader(headers());
    for (int c = 0; c < 43; ++c)
        table.setColWidth(c, widths[c]);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 43; ++c)
            table.setText(r + 1, c, rows[r][c]);
    }
    FormData::colourRowsByEmployeeType(db, table, 1);
    return table;
}

int employeeCount(const Table &report)
{
    return std::max(0, report.rows() - 2);
}

QStringList addressBlock(const Table &report, int row)
{
    return {report.text(row, 3), report.text(row, 9), report.text(row, 10) + u',' + report.text(row, 12),
            report.text(row, 11), QString()};
}

} // namespace EmployeeSearch
