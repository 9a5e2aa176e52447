/*
 * Turns the employee search screen's ticked criteria into one parameterised SELECT and runs it
 * into a 43-column employee report. build walks the request in a fixed order through a Builder.
 * The Builder starts from the join conditions and adds one condition per ticked criterion. At the
 * first ticked input left empty, it shows that input's message through the Prompter and adds
 * nothing more. report reads the employee type colours, runs the built Statement, and fills one
 * table row per result, mapping the 44 selected columns onto the 43 report columns. employeeCount
 * and addressBlock read back from that table, so they depend on the column layout report writes.
 */
#include "employees/EmployeeSearch.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QCoreApplication>

namespace {

// report reads the result by position (0 to 43), so adding, removing or reordering a column here
// shifts every index used there.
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

// Maps the chosen sort to one column. TeamLeader sorts by last name only, and EmployeeType sorts
// by the stored type code, not the shown name. A value outside the listed cases falls through to
// emp_empid.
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
    // The join conditions go in first, so every statement carries them even when no criterion is
    // ticked.
    Builder(Prompter &prompter, Database &db)
        : m_prompter(prompter)
        , m_criteria(prompter, db.dialect())
    {
        m_criteria.addClause(joins);
    }

    bool refused() const { return m_refusal.has_value(); }
    // Dereferences the optional, so it is valid only after refused() has returned true.
    const SearchRefusal &refusal() const { return *m_refusal; }
    const Criteria &criteria() const { return m_criteria; }

    // Each helper adds its condition only when its box is ticked and refuseEmpty lets it through.
    // Once any input has been refused, later helpers add nothing.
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
        // An unticked box or an empty id adds nothing. A present id is bound as the value of
        // column=?.
        if (t.on && !refuseEmpty(!t.id.has_value(), control, message))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=?"), {*t.id});
    }
    // "Yes" → 1; anything else → 0.
    void yesElseNo(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
                   const char *message)
    {
        // Unlike yesNo, any non-empty text other than "Yes" (for example "No" or "Maybe") still
        // adds a condition, matching 0.
        if (t.on && !refuseEmpty(t.value.isEmpty(), control, message))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=?"),
                                 {t.value == QLatin1String("Yes") ? 1 : 0});
    }
    // "Yes" → 1, "No" → 0, other text adds nothing.
    void yesNo(const EmployeeSearchRequest::Text &t, const char *column, const char *control,
               const char *message)
    {
        // A ticked box whose text is neither "Yes" nor "No" passes the empty check but filters
        // nothing.
        if (!t.on || refuseEmpty(t.value.isEmpty(), control, message))
            return;
        if (t.value == QLatin1String("Yes"))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=1"));
        else if (t.value == QLatin1String("No"))
            m_criteria.addClause(QString::fromLatin1(column) + QStringLiteral("=0"));
    }
    void range(const EmployeeSearchRequest::Range &r, const char *fromColumn, const char *toColumn)
    {
        // A missing or invalid date skips the range silently; it is never refused. Both ends are
        // inclusive. For availDates this becomes emp_av_startdt>=from AND emp_av_enddt<=to.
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
    // Returns true when the caller must skip its condition: either an earlier input was already
    // refused, or this one is empty. Only the first empty input records a refusal and shows its
    // message, translated in the same context the QT_TRANSLATE_NOOP marks use.
    bool refuseEmpty(bool empty, const char *control, const char *message)
    {
        if (refused())
            return true;
        if (!empty)
            return false;
        m_refusal = SearchRefusal {QString::fromLatin1(control),
                                   QCoreApplication::translate("EmployeeSearch", message)};
        m_prompter.message(m_refusal->message);
        return true;
    }

private:
    Prompter &m_prompter;
    Criteria m_criteria;
    // Set once, by the first empty ticked input, and never cleared.
    std::optional<SearchRefusal> m_refusal;
};

QString number(const Query &q, int col)
{
    // Null gives an empty cell; otherwise up to 15 significant digits, so 40 shows as "40" and
    // 37.5 as "37.5".
    return q.isNull(col) ? QString() : QString::number(q.number(col), 'g', 15);
}

QString date(const Query &q, int col)
{
    const QDate d = q.date(col);
    // An invalid date, such as one read from a null column, gives an empty cell.
    return d.isValid() ? DateText::shortDate(d) : QString();
}

QString yesNo(const Query &q, int col)
{
    if (q.isNull(col))
        return {};
    // Null gives an empty cell; 1 gives "Yes" and any other number, 0 or 2 alike, gives "No".
    return q.integer(col) == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
}

// One width per report column, 43 entries; column c gets widths[c], so the order must follow
// headers().
const int widths[] = {700,  700,  700,  3000, 1000, 1500, 2000, 1500, 1500, 900, 3000,
                      2000, 1200, 1800, 1000, 1000, 1000, 1000, 1000, 1000, 900, 1200,
                      1200, 700,  1400, 1400, 1000, 1200, 1200, 700,  700,  700, 700,
                      700,  700,  700,  700,  700,  700,  700,  700,  1200, 1200};

} // namespace

namespace EmployeeSearch {

QStringList headers()
{
    // The order must match the order in which report fills each row and the widths table.
    return {QCoreApplication::translate("EmployeeSearch", "Sr.No."),
            QCoreApplication::translate("EmployeeSearch", "EmpID"),
            QCoreApplication::translate("EmployeeSearch", "EmpNo"),
            QCoreApplication::translate("EmployeeSearch", "Employee Name"),
            QCoreApplication::translate("EmployeeSearch", "EmpType"),
            QCoreApplication::translate("EmployeeSearch", "Call Center"),
            QCoreApplication::translate("EmployeeSearch", "TelHome"),
            QCoreApplication::translate("EmployeeSearch", "TelCell"),
            QCoreApplication::translate("EmployeeSearch", "Gender"),
            QCoreApplication::translate("EmployeeSearch", "Address"),
            QCoreApplication::translate("EmployeeSearch", "City"),
            QCoreApplication::translate("EmployeeSearch", "PC"),
            QCoreApplication::translate("EmployeeSearch", "Province"),
            QCoreApplication::translate("EmployeeSearch", "Team Leader"),
            QCoreApplication::translate("EmployeeSearch", "Op.Hrs"),
            QCoreApplication::translate("EmployeeSearch", "Op.Shifts"),
            QCoreApplication::translate("EmployeeSearch", "Hire Date"),
            QCoreApplication::translate("EmployeeSearch", "FT date"),
            QCoreApplication::translate("EmployeeSearch", "Birth Date"),
            QCoreApplication::translate("EmployeeSearch", "Term.Dt."),
            QCoreApplication::translate("EmployeeSearch", "Prob"),
            QCoreApplication::translate("EmployeeSearch", "Atd"),
            QCoreApplication::translate("EmployeeSearch", "Status"),
            QCoreApplication::translate("EmployeeSearch", "MaxHrs/Week"),
            QCoreApplication::translate("EmployeeSearch", "Cons.Days"),
            QCoreApplication::translate("EmployeeSearch", "SickCode"),
            QCoreApplication::translate("EmployeeSearch", "Avail St.Dt"),
            QCoreApplication::translate("EmployeeSearch", "Avail End Dt"),
            QCoreApplication::translate("EmployeeSearch", "Morn"),
            QCoreApplication::translate("EmployeeSearch", "Noon"),
            QCoreApplication::translate("EmployeeSearch", "Night"),
            QCoreApplication::translate("EmployeeSearch", "Sun"),
            QCoreApplication::translate("EmployeeSearch", "Mon"),
            QCoreApplication::translate("EmployeeSearch", "Tue"),
            QCoreApplication::translate("EmployeeSearch", "Wed"),
            QCoreApplication::translate("EmployeeSearch", "Thr"),
            QCoreApplication::translate("EmployeeSearch", "Fri"),
            QCoreApplication::translate("EmployeeSearch", "Sat"),
            QCoreApplication::translate("EmployeeSearch", "FullAvail"),
            QCoreApplication::translate("EmployeeSearch", "Work-Other Loc"),
            QCoreApplication::translate("EmployeeSearch", "Rest."),
            QCoreApplication::translate("EmployeeSearch", "Memo"),
            QCoreApplication::translate("EmployeeSearch", "Dept Code")};
}

// The order of the calls below decides which empty input is reported when several are ticked and
// empty.
std::variant<Statement, SearchRefusal> build(const EmployeeSearchRequest &r, Database &db, Prompter &prompter)
{
    Builder b(prompter, db);
    if (r.empIdOn) {
        // Trimmed, so an input of only spaces counts as empty. If from is "12" and to is blank,
        // the focus goes to txtempID2; if both are blank, to txtempID1.
        const bool fromEmpty = r.empIdFrom.trimmed().isEmpty();
        const bool toEmpty = r.empIdTo.trimmed().isEmpty();
        if (!b.refuseEmpty(fromEmpty || toEmpty, fromEmpty ? "txtempID1" : "txtempID2",
                           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert EmpID.")))
            b.clause(QStringLiteral("emp_empid>=? AND emp_empid<=?"),
                     {FormData::leadingNumber(r.empIdFrom), FormData::leadingNumber(r.empIdTo)});
    }
    b.like(r.empNo, "emp_empno", "txtempno", QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill EmpNo."));
    b.like(r.firstName, "emp_empfirstname", "txtfirstname",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill FirstName"));
    b.like(r.lastName, "emp_emplastname", "txtlastname",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill LastName"));
    b.like(r.sickCode, "emp_sickcode", "txtsickcode",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill SickCode"));
    b.like(r.deptCode, "emp_deptcode", "txtdeptcode",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Department Code"));
    b.range(r.hireDate, "emp_HireDate", "emp_HireDate");
    b.range(r.birthDate, "emp_birthdate", "emp_birthdate");
    b.range(r.termDate, "emp_Etermdate", "emp_Etermdate");
    b.range(r.availDates, "emp_av_startdt", "emp_av_enddt");
    b.equals(r.employeeType, "typ_emptype", "cmbemptype",
             QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert Employee Type"));
    b.like(r.gender, "emp_gender", "cmbgender", QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert Gender"));
    b.yesElseNo(r.probation, "emp_ppb", "cmbpp",
                QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert Passed Pro."));
    b.like(r.postalCode, "emp_postalcode", "txtpc",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill PostalCode"));
    b.id(r.callCenter, "po_positionid", "cmbpositions",
         QT_TRANSLATE_NOOP("EmployeeSearch", "Please select the Call Center"));
    b.equals(r.address, "emp_Address", "cmbaddress",
             QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Address"));
    b.equals(r.city, "ci_city", "cmbcity", QT_TRANSLATE_NOOP("EmployeeSearch", "Please select the City"));
    b.id(r.teamLeader, "tl_id", "cmbteamleader",
         QT_TRANSLATE_NOOP("EmployeeSearch", "Please select the Team leader"));
    b.like(r.telHome, "emp_TelHome", "txttelhome",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill TelHome"));
    b.like(r.telCell, "emp_TelCell", "txttelcell",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill TelCell"));
    b.yesElseNo(r.attendance, "emp_pa", "cmbpa",
                QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert Perfect Attendance."));
    b.id(r.province, "pr_provinceid", "cmbprovince",
         QT_TRANSLATE_NOOP("EmployeeSearch", "Please Insert Province."));
    // Status is ticked with "Active" by default. Any text other than "Active" or "Non-Active" adds
    // no condition.
    if (r.status.on) {
        if (r.status.value == QLatin1String("Active"))
            b.clause(QStringLiteral("emp_Active=1"));
        else if (r.status.value == QLatin1String("Non-Active"))
            b.clause(QStringLiteral("emp_Active=0"));
    }
    b.range(r.ftDate, "emp_FTDate", "emp_FTDate");
    b.like(r.memo, "emp_av_memo", "txtmemo", QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Memo"));
    b.yesNo(r.fullAvail, "emp_av_fullavail", "cmbfullavail",
            QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Full Availability"));
    b.yesNo(r.morning, "emp_av_morning", "cmbmorn",
            QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Morning Shift"));
    b.yesNo(r.noon, "emp_av_noon", "cmbnoon", QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Noon Shift"));
    b.yesNo(r.night, "emp_av_night", "cmbnight",
            QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Night Shift"));
    b.like(r.restriction, "emp_av_restriction", "txtrest",
           QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Restriction"));
    b.yesNo(r.workingOther, "emp_av_workingother", "cmbwork",
            QT_TRANSLATE_NOOP("EmployeeSearch", "Please Fill Working At Other Location"));
    // Indexed like request.days, Sunday first, so days[0] ticks emp_av_sun.
    static const char *const dayColumns[7] = {"emp_av_sun", "emp_av_mon", "emp_av_tue", "emp_av_wed",
                                              "emp_av_thr", "emp_av_fri", "emp_av_sat"};
    for (int d = 0; d < 7; ++d) {
        if (r.days[std::size_t(d)])
            b.clause(QString::fromLatin1(dayColumns[d]) + QStringLiteral("=1"));
    }
    // The message was already shown by refuseEmpty; the refusal is returned so the caller can put
    // the focus on its control.
    if (b.refused())
        return b.refusal();
    // The employee id keeps rows with equal sort values in a stable order.
    const QString order = orderColumn(r.order);
    // Sorting by City gives " ORDER BY ci_city, emp_empid"; sorting by EmployeeId gives just "
    // ORDER BY emp_empid".
    const QString tieBreak =
        r.order == EmployeeSearchRequest::Order::EmployeeId ? QString() : QStringLiteral(", emp_empid");
    return Statement {selectList + b.criteria().where() + QStringLiteral(" ORDER BY ") + order + tieBreak,
                      b.criteria().values()};
}

Table report(Database &db, const Statement &statement)
{
    // Read before the rows: a statement run while they are being read would end that reading on
    // PostgreSQL.
    const QHash<int, int> colours = FormData::employeeTypeColours(db);
    // Starts with one row, which employeeCount counts along with the trailing empty row.
    Table table(1, 43);
    table.setHeader(headers());
    for (int c = 0; c < 43; ++c)
        table.setColWidth(c, widths[c]);
    // Each row goes straight into the grid's table, painted by the employee's type.
    const auto paint = [&](int row, const QString &id) {
        const auto colour = colours.constFind(int(FormData::leadingNumber(id)));
        if (colour != colours.cend())
            table.setRowBackground(row, *colour);
    };
    // The bound values are in the order the Builder added them, which matches the order of the ?
    // placeholders in the SQL.
    Query q = db.query(statement.sql, statement.values);
    while (q.next()) {
        const int row = table.appendRow();
        int col = 0;
        const auto put = [&](const QString &text) { table.setText(row, col++, text); };
        // The row index returned by appendRow serves as the serial number shown in the first
        // column.
        put(QString::number(row));
        put(q.text(0));
        put(q.text(1));
        // The name column is last name, a space, then first name.
        put(q.text(2) + u' ' + q.text(3));
        for (int c = 4; c <= 12; ++c)
            put(q.text(c));
        // Empty only when both team leader names are null.
        put(q.isNull(13) && q.isNull(14) ? QString() : q.text(13) + u' ' + q.text(14));
        put(number(q, 15));
        put(number(q, 16));
        for (int c = 17; c <= 20; ++c)
            put(date(q, c));
        put(yesNo(q, 21));
        put(yesNo(q, 22));
        put(q.isNull(23)             ? QString()
                : q.integer(23) == 1 ? QStringLiteral("Active")
                                     : QStringLiteral("Non-Active"));
        put(number(q, 24));
        put(number(q, 25));
        put(q.text(26));
        put(date(q, 27));
        put(date(q, 28));
        // Twelve flag columns, from morning to working at other locations, each shown as
        // Yes/No/empty.
        for (int c = 29; c <= 40; ++c)
            put(yesNo(q, c));
        put(q.text(41));
        put(q.text(42));
        put(q.text(43));
        // The colour is looked up from the EmpID text already written to column 1, not from the
        // query value.
        paint(row, table.text(row, 1));
    }
    // The empty row below the last employee, painted as every row is by its (empty) id.
    paint(table.appendRow(), QString());
    return table;
}

int employeeCount(const Table &report)
{
    // A report with a header, five employees and the trailing row has 7 rows, giving 5. std::max
    // keeps a table of fewer than two rows at 0.
    return std::max(0, report.rows() - 2);
}

QStringList addressBlock(const Table &report, int row)
{
    // Reads the report's name, address, city, province and postal code columns (3, 9, 10, 12, 11).
    // City "Toronto" and province "Ontario" give the line "Toronto,Ontario", with no space.
    return {report.text(row, 3), report.text(row, 9), report.text(row, 10) + u',' + report.text(row, 12),
            report.text(row, 11), QString()};
}

} // namespace EmployeeSearch
