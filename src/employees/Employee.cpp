/*
 * Checks, loads, saves and deletes rows of the employee register on top of the shared
 * PersonRecords helpers. The name, address and gender columns go through PersonRecords with the
 * employee column set, and this code adds the job, code and availability columns around them.
 * validate runs the person check first and then a per-form list of employee checks, and returns
 * the first refusal. load and save map each column to an Employee field, with flags stored as 0/1
 * and the seven day columns indexed Sunday first. Deletion is refused while any of five other
 * tables still names the employee, and DayParts keeps the Full-Available box in step with the
 * three day-part boxes.
 */
#include "employees/Employee.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace {

using PersonRecords::orNull;

// The table, its id column and the person columns, handed to every PersonRecords call so that
// load, save and delete all work on the same columns.
const PersonRecords::Columns columns {"tblemployee", "emp_empid",   "emp_empfirstname", "emp_emplastname",
                                      "emp_Address", "emp_cityid",  "emp_provinceid",   "emp_postalcode",
                                      "emp_TelHome", "emp_TelCell", "emp_birthdate",    "emp_gender"};

// Whitespace-only text counts as blank, so a code of "   " is refused like an empty one.
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

std::optional<int> optionalInt(const Query &q, const char *column)
{
    return PersonRecords::optionalInt(q, QString::fromLatin1(column));
}

// Maps a person-level refusal onto the screen field that takes the focus. Gender, and any value
// the switch does not list, falls through to EmployeeField::Gender.
EmployeeField employeeField(PersonField field)
{
    switch (field) {
    case PersonField::FirstName:
        return EmployeeField::FirstName;
    case PersonField::LastName:
        return EmployeeField::LastName;
    case PersonField::City:
        return EmployeeField::City;
    case PersonField::Province:
        return EmployeeField::Province;
    case PersonField::Gender:
        break;
    }
    return EmployeeField::Gender;
}

// An SQL null becomes an empty optional, so a number that was never filled in loads as blank
// rather than as 0.
std::optional<double> optionalNumber(const Query &q, const char *column)
{
    const QString name = QString::fromLatin1(column);
    return q.isNull(name) ? std::nullopt : std::optional<double>(q.number(name));
}

// Only exactly 1 counts as ticked; 0 or any other stored integer reads as false.
bool flag(const Query &q, const char *column)
{
    return q.integer(QString::fromLatin1(column)) == 1;
}

// Indexed like Employee::days, Sunday first: index 0 is emp_av_sun and index 6 is emp_av_sat. load
// and save both use this table, so the two stay aligned.
const char *const dayColumns[7] = {"emp_av_sun", "emp_av_mon", "emp_av_tue", "emp_av_wed",
                                   "emp_av_thr", "emp_av_fri", "emp_av_sat"};

} // namespace

namespace Employees {

std::optional<FieldRefusal> validate(const Employee &e, Form form)
{
    // Person fields are checked first, so a missing first name is reported before any employee
    // field.
    if (const auto refusal = PersonRecords::validate(e))
        return FieldRefusal {employeeField(refusal->field), refusal->message};
    using F = EmployeeField;
    // Each pair is (refused, refusal), and the list is scanned in order. The five checks here open
    // both forms; they test for presence only, so a stored 0 (which save writes for a blank
    // number) passes them.
    QList<std::pair<bool, FieldRefusal>> checks = {
        {!e.typeCode,
         {F::EmployeeType, QCoreApplication::translate("Employee", "Please, Fill Employee Type")}},
        {!e.teamLeaderId,
         {F::TeamLeader, QCoreApplication::translate("Employee", "Please, Fill Team Leader")}},
        {!e.positionId, {F::CallCenter, QCoreApplication::translate("Employee", "Please, Fill Call Center")}},
        {!e.consecutiveDays,
         {F::ConsecutiveDays,
          QCoreApplication::translate("Employee", "Please, Fill Team Consecutive Working Days")}},
        {!e.maxHoursPerWeek,
         {F::MaxHours,
          QCoreApplication::translate("Employee", "Please, fill Maximum working hours per week")}},
    };
    const std::pair<bool, FieldRefusal> deptCode {
        blank(e.deptCode),
        {F::DeptCode, QCoreApplication::translate("Employee", "Please, fill Department Code")}};
    const std::pair<bool, FieldRefusal> empNo {
        blank(e.empNo), {F::EmpNo, QCoreApplication::translate("Employee", "Please, fill Employee No.")}};
    const std::pair<bool, FieldRefusal> sickCode {
        blank(e.sickCode), {F::SickCode, QCoreApplication::translate("Employee", "Please, fill Sick Code")}};
    // New Employee checks department, number and sick code, in that order, and never opening
    // hours. Modify Employee checks opening hours first, then number, sick code and department.
    // For example, with both empNo and deptCode blank, New reports Department Code and Modify
    // reports Employee No.
    if (form == Form::NewEmployee) {
        checks << deptCode << empNo << sickCode;
    } else {
        checks << std::pair<bool, FieldRefusal> {
            !e.openingHours,
            {F::OpeningHours, QCoreApplication::translate("Employee", "Please, fill Opening Hours ")}};
        checks << empNo << sickCode << deptCode;
    }
    // The first refused check wins, which gives the screen's order of focus.
    for (const auto &[refused, refusal] : checks) {
        if (refused)
            return refusal;
    }
    return std::nullopt;
}

std::optional<Employee> load(Database &db, int id)
{
    // PersonRecords reads the row and fills the person fields; the employee columns are then read
    // from the same query row.
    const auto row = PersonRecords::loadRow(db, columns, id);
    if (!row)
        return std::nullopt;
    const Query &q = *row;
    Employee e;
    PersonRecords::read(q, columns, e);
    e.typeCode = optionalInt(q, "emp_emptype");
    e.teamLeaderId = optionalInt(q, "emp_teamleaderid");
    e.positionId = optionalInt(q, "emp_positionid");
    e.hireDate = q.date(QStringLiteral("emp_HireDate"));
    e.termDate = q.date(QStringLiteral("emp_Etermdate"));
    e.ftDate = q.date(QStringLiteral("emp_FTDate"));
    e.consecutiveDays = optionalNumber(q, "emp_ConsecutiveDays");
    e.maxHoursPerWeek = optionalNumber(q, "emp_MaxHourPerWeek");
    e.openingHours = optionalNumber(q, "emp_openinghrs");
    e.openingShifts = optionalNumber(q, "emp_openingsft");
    e.empNo = q.text(QStringLiteral("emp_empno"));
    e.sickCode = q.text(QStringLiteral("emp_sickcode"));
    e.deptCode = q.text(QStringLiteral("emp_deptcode"));
    e.active = flag(q, "emp_Active");
    e.probation = flag(q, "emp_ppb");
    e.attendance = flag(q, "emp_pa");
    e.dateWindow = flag(q, "emp_av_2dtstatus");
    e.availStart = q.date(QStringLiteral("emp_av_startdt"));
    e.availEnd = q.date(QStringLiteral("emp_av_enddt"));
    e.fullAvail = flag(q, "emp_av_fullavail");
    e.morning = flag(q, "emp_av_morning");
    e.noon = flag(q, "emp_av_noon");
    e.night = flag(q, "emp_av_night");
    e.workingOther = flag(q, "emp_av_workingother");
    // Read by index, so days[0] is Sunday, matching dayColumns.
    for (int d = 0; d < 7; ++d)
        e.days[std::size_t(d)] = flag(q, dayColumns[d]);
    e.restriction = q.text(QStringLiteral("emp_av_restriction"));
    e.memo = q.text(QStringLiteral("emp_av_memo"));
    return e;
}

int save(Database &db, const Employee &e)
{
    // Empty ids and dates go in through orNull. Empty numbers are written as 0, so after a save a
    // blank count reloads as 0, not as blank. Flags are written as 0/1, the form flag() reads
    // back.
    Fields fields = {
        {QStringLiteral("emp_emptype"), orNull(e.typeCode)},
        {QStringLiteral("emp_teamleaderid"), orNull(e.teamLeaderId)},
        {QStringLiteral("emp_positionid"), orNull(e.positionId)},
        {QStringLiteral("emp_HireDate"), orNull(e.hireDate)},
        {QStringLiteral("emp_Etermdate"), orNull(e.termDate)},
        {QStringLiteral("emp_FTDate"), orNull(e.ftDate)},
        {QStringLiteral("emp_ConsecutiveDays"), e.consecutiveDays.value_or(0)},
        {QStringLiteral("emp_MaxHourPerWeek"), e.maxHoursPerWeek.value_or(0)},
        // A blank opening box counts as none.
        {QStringLiteral("emp_openinghrs"), e.openingHours.value_or(0)},
        {QStringLiteral("emp_openingsft"), e.openingShifts.value_or(0)},
        {QStringLiteral("emp_empno"), e.empNo},
        {QStringLiteral("emp_sickcode"), e.sickCode},
        {QStringLiteral("emp_deptcode"), e.deptCode},
        {QStringLiteral("emp_Active"), int(e.active)},
        {QStringLiteral("emp_ppb"), int(e.probation)},
        {QStringLiteral("emp_pa"), int(e.attendance)},
        {QStringLiteral("emp_av_2dtstatus"), int(e.dateWindow)},
        {QStringLiteral("emp_av_fullavail"), int(e.fullAvail)},
        {QStringLiteral("emp_av_morning"), int(e.morning)},
        {QStringLiteral("emp_av_noon"), int(e.noon)},
        {QStringLiteral("emp_av_night"), int(e.night)},
        {QStringLiteral("emp_av_workingother"), int(e.workingOther)},
        {QStringLiteral("emp_av_restriction"), e.restriction},
        {QStringLiteral("emp_av_memo"), e.memo},
    };
    for (int d = 0; d < 7; ++d)
        fields.append({QString::fromLatin1(dayColumns[d]), int(e.days[std::size_t(d)])});
    // With the window off, the two date columns are not in the field list at all, so PersonRecords
    // leaves them untouched, and load still returns the dates stored earlier.
    if (e.dateWindow) {
        fields.append({QStringLiteral("emp_av_startdt"), orNull(e.availStart)});
        fields.append({QStringLiteral("emp_av_enddt"), orNull(e.availEnd)});
    }
    // PersonRecords decides between insert and update and returns the row's id.
    return PersonRecords::save(db, columns, e, std::move(fields));
}

std::optional<QString> deleteRefusal(Database &db, int id)
{
    // Checked in this order, so an employee both trained and scheduled gets the trained message.
    // The messages are only marked with QT_TRANSLATE_NOOP here and translated when one is
    // returned.
    static const std::pair<const char *, const char *> dependants[] = {
        {"SELECT 1 FROM tblTrained WHERE tr_EmpID=?",
         QT_TRANSLATE_NOOP("Employee",
                           "Sorry, Can't delete this Employee is registered as trained employee")},
        {"SELECT 1 FROM tblcall WHERE ca_EmpID=?",
         QT_TRANSLATE_NOOP(
             "Employee",
             "Sorry, Can't delete this Employee as some Call(s) are registered for this Employee")},
        {"SELECT 1 FROM tblSchedule WHERE sc_EmpID=?",
         QT_TRANSLATE_NOOP("Employee",
                           "Sorry, Can't delete this Employee as this Employee is registered for Schedule")},
        {"SELECT 1 FROM tblEmpAbsense WHERE eab_EmpID=?",
         QT_TRANSLATE_NOOP("Employee", "Sorry, Can't delete as this Employee is registered as Absent")},
        {"SELECT 1 FROM tblEmpDisc WHERE edi_EmpID=?",
         QT_TRANSLATE_NOOP("Employee", "Sorry, Can't delete as this Employee is registered in Disciplinary")},
    };
    for (const auto &[sql, message] : dependants) {
        // Each query binds the employee id as its single parameter; the first table with a
        // matching row ends the search.
        if (db.exists(QString::fromLatin1(sql), {id}))
            return QCoreApplication::translate("Employee", message);
    }
    return std::nullopt;
}

bool confirmAndDelete(Database &db, Prompter &prompter, int id)
{
    // deleteRefusal is passed in, so the shared confirm-and-delete flow can ask this code why a
    // delete must stop.
    return PersonRecords::confirmAndDelete(db, prompter, columns, id, deleteRefusal);
}

QList<NameEntry> namesByLastName(Database &db)
{
    QList<NameEntry> names;
    // emp_empid breaks ties between equal last names, so the list order does not change from one
    // load to the next.
    Query q = db.query(QStringLiteral("SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee "
                                      "ORDER BY emp_emplastname, emp_empid"));
    while (q.next())
        names.append({q.integer(0), q.text(2) + u' ' + q.text(1)});
    return names;
}

} // namespace Employees

DayParts DayParts::withFull(bool ticked) const
{
    // Unticking keeps the three parts as they were. Ticking sets all four: {false, true, false,
    // false}.withFull(true) gives {true, true, true, true}.
    if (!ticked)
        return {false, morning, noon, night};
    return {true, true, true, true};
}

DayParts DayParts::withParts(bool m, bool n, bool ni) const
{
    // Full is worked out from the three parts alone, whatever it was before: withParts(true, true,
    // false) gives {false, true, true, false}.
    return {m && n && ni, m, n, ni};
}
