/*
 * Keeps the tblTrained rows that record which shifts an employee is trained for: adding several
 * shifts at once, changing one shift's date, deleting by employee and shift or by row id, and a
 * criteria search shown as a table. The screen checks share helpers that tell the first problem
 * through the Prompter and return the field to focus, which stop wraps in a SaveOutcome with a
 * count of 0. The search builds its criteria list through CriteriaRows, then queries the joined
 * employee, training and shift rows.
 */
#include "shifts/Training.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/Database.h"
#include "data/FormData.h"

#include <QSet>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Training {
namespace {

// The employee checks both screens share; Field::None when the employee may be used.
Field checkEmployee(Prompter &prompter, const QString &text)
{
    if (text.trimmed().isEmpty()) {
        prompter.information(QCoreApplication::translate("Training", "Please fill Employee Name"));
        return Field::Employee;
    }
    return Field::None;
}

// A null id means the typed name matched no entry of the employee list.
Field checkEmployeeListed(Prompter &prompter, const QVariant &id)
{
    if (id.isNull()) {
        prompter.information(QCoreApplication::translate("Training", "Sorry, Selected item not available"));
        return Field::Employee;
    }
    return Field::None;
}

// The first value is the count of rows written, always 0 here; the successful paths put their row
// count in its place.
SaveOutcome stop(Field focus)
{
    return SaveOutcome {0, focus};
}

// Checks run in the order name, shift, date and then listed employee. Only modify needs the date,
// so remove passes false.
Field checkChange(Prompter &prompter, const ChangeRequest &request, bool needDate)
{
    if (Field f = checkEmployee(prompter, request.employeeText); f != Field::None)
        return f;
    if (request.shift.trimmed().isEmpty()) {
        prompter.information(QCoreApplication::translate("Training", "Please fill ShiftID "));
        return Field::Shift;
    }
    if (needDate && !request.date.isValid()) {
        prompter.information(QCoreApplication::translate("Training", "Please fill Date "));
        return Field::Date;
    }
    return checkEmployeeListed(prompter, request.employeeId);
}

} // namespace

// Names read "last first" and line up by index with ids; the list is ordered by last name, with
// only active employees when activeOnly is set.
EmployeeList employees(Database &db, bool activeOnly)
{
    EmployeeList list;
    Query q =
        db.query(u"SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee"_s
                 + (activeOnly ? u" WHERE emp_Active = 1"_s : QString()) + u" ORDER BY emp_emplastname"_s);
    while (q.next()) {
        list.names << q.text(2) + u' ' + q.text(1);
        list.ids << q.value(0);
    }
    return list;
}

// Checks run before any reading. Shifts the employee already has, compared without letter case,
// are told one by one and skipped, and only the rest are inserted.
SaveOutcome save(Database &db, Prompter &prompter, const SaveRequest &request)
{
    if (Field f = checkEmployee(prompter, request.employeeText); f != Field::None)
        return stop(f);
    if (request.currentShift.trimmed().isEmpty()) {
        prompter.information(QCoreApplication::translate("Training", "Please fill ShiftID "));
        return stop(Field::Shift);
    }
    if (Field f = checkEmployeeListed(prompter, request.employeeId); f != Field::None)
        return stop(f);

    QSet<QString> trained;
    {
        Query q = db.query(u"SELECT tr_ShiftID FROM tblTrained WHERE tr_EmpID = ?"_s, {request.employeeId});
        while (q.next())
            trained.insert(q.text(0).toLower());
    }
    QStringList toAdd;
    for (const QString &shift : request.shifts) {
        if (trained.contains(shift.toLower())) {
            prompter.information(QCoreApplication::translate("Training", "Employee :: ") + request.employeeText
                                 + QCoreApplication::translate("Training", " already trained for ShiftID :: ") + shift);
            continue;
        }
        // Adding the shift to the set here means a second copy in the same request, such as "a1"
        // after "A1", is told as already trained and inserted only once.
        trained.insert(shift.toLower());
        toAdd << shift;
    }
    // Nothing is written when the request is empty or every shift was already trained.
    if (toAdd.isEmpty()) {
        prompter.information(QCoreApplication::translate("Training", "Please Select atleast one Shiftid"));
        return stop(Field::Shift);
    }
    // All the inserts run inside one Transaction, with the commit after the last of them, and
    // every row gets the same request date.
    Transaction tx(db);
    for (const QString &shift : toAdd)
        db.insert(
            u"tblTrained"_s,
            {{u"tr_EmpID"_s, request.employeeId}, {u"tr_ShiftID"_s, shift}, {u"tr_Dt"_s, request.date}});
    tx.commit();
    prompter.message(QCoreApplication::translate("Training", "Record Saved"));
    return SaveOutcome {int(toAdd.size()), Field::None};
}

// The employee's shift ids, in tr_ID order.
QStringList trainedShifts(Database &db, int employeeId)
{
    QStringList shifts;
    Query q =
        db.query(u"SELECT tr_ShiftID FROM tblTrained WHERE tr_EmpID = ? ORDER BY tr_ID"_s, {employeeId});
    while (q.next())
        shifts << q.text(0);
    return shifts;
}

QDate trainedDate(Database &db, int employeeId, const QString &shift)
{
    return Query::toDate(db.scalar(u"SELECT tr_Dt FROM tblTrained WHERE tr_EmpID = ? AND tr_ShiftID = ?"_s,
                                   {employeeId, shift}));
}

// Changes only the date of the employee's row for that shift. When no row matches, the result is a
// count of 0 with no message and no focus.
SaveOutcome modify(Database &db, Prompter &prompter, const ChangeRequest &request)
{
    if (Field f = checkChange(prompter, request, true); f != Field::None)
        return stop(f);
    const int changed = db.update(u"tblTrained"_s, {{u"tr_Dt"_s, request.date}},
                                  u"tr_EmpID = ? AND tr_ShiftID = ?"_s, {request.employeeId, request.shift});
    if (changed == 0)
        return stop(Field::None);
    prompter.message(QCoreApplication::translate("Training", "Record Modified"));
    return SaveOutcome {changed, Field::None};
}

// Asks before deleting; declining returns a count of 0 with no focus.
SaveOutcome remove(Database &db, Prompter &prompter, const ChangeRequest &request)
{
    if (Field f = checkChange(prompter, request, false); f != Field::None)
        return stop(f);
    if (!prompter.confirm(QCoreApplication::translate("Training", "Do you want to Delete the Employee's Shift :: ") + request.shift))
        return stop(Field::None);
    const int deleted = db.execute(u"DELETE FROM tblTrained WHERE tr_EmpID = ? AND tr_ShiftID = ?"_s,
                                   {request.employeeId, request.shift});
    prompter.message(QCoreApplication::translate("Training", "Record Deleted"));
    return SaveOutcome {deleted, Field::None};
}

// The training row with that tr_ID, or nothing when no row has it.
std::optional<TrainingRecord> load(Database &db, int trainingId)
{
    Query q = db.query(u"SELECT tr_ID, tr_EmpID, tr_ShiftID, tr_Dt FROM tblTrained WHERE tr_ID = ?"_s,
                       {trainingId});
    if (!q.next())
        return std::nullopt;
    return TrainingRecord {q.integer(0), q.integer(1), q.text(2), q.date(3)};
}

// Text that is not a whole number returns false without asking. True means the user confirmed and
// the delete was run.
bool removeById(Database &db, Prompter &prompter, const QString &idText)
{
    bool ok = false;
    const qint64 id = idText.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    if (!prompter.confirm(QCoreApplication::translate("Training", "Do you want to delete")))
        return false;
    db.execute(u"DELETE FROM tblTrained WHERE tr_ID = ?"_s, {id});
    return true;
}

SearchResult search(Database &db, Prompter &prompter, const SearchRequest &r)
{
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    // A ticked criterion left empty is told and stops the search, but for the texts matched by
    // their start: the shared builder tells those, and the search goes on without them.
    const auto row = [](bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message = {}) {
        return CriteriaRows::value(0, ticked, value, test, condition, message,
                                   message.isEmpty() ? WhenEmpty::Builder : WhenEmpty::Refuse);
    };
    // A number range is missing while a box is empty; a box of blanks searches from 0.
    const auto numbers = [](bool ticked, const QString &from, const QString &to, const QString &condition,
                            const QString &message) {
        CriteriaRows::Row range = CriteriaRows::numberRange(0, ticked, from, to, condition, message);
        range.empty = from.isEmpty() || to.isEmpty();
        return range;
    };
    // The list order is the checking order, so the first criterion refused in this list is the one
    // told.
    const QList<CriteriaRows::Row> rows = {
        numbers(r.byTrainingId, r.trainingIdFrom, r.trainingIdTo, u"t.tr_ID >= ? AND t.tr_ID <= ?"_s,
                QCoreApplication::translate("Training", "Please Insert Trained ID.")),
        numbers(r.byEmployeeId, r.employeeIdFrom, r.employeeIdTo, u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                QCoreApplication::translate("Training", "Please Insert Employee ID.")),
        row(r.byFirstName, r.firstName, Test::Like, u"emp_empfirstname"_s),
        row(r.byLastName, r.lastName, Test::Like, u"emp_emplastname"_s),
        row(r.byShiftId, r.shiftId, Test::Clause, u"s.sft_shiftid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert Shift ID")),
        CriteriaRows::range(0, r.byDate, r.dateFrom, r.dateTo, u"t.tr_Dt >= ? AND t.tr_Dt <= ?"_s,
                            QCoreApplication::translate("Training", "Please Insert Date")),
        row(r.byCity, r.cityId, Test::Clause, u"e.emp_cityid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert city")),
        row(r.byProvince, r.provinceId, Test::Clause, u"e.emp_provinceid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert province")),
        row(r.byGender, r.gender, Test::Like, u"e.emp_gender"_s,
            QCoreApplication::translate("Training", "Please Insert Gender")),
        row(r.byEmployeeType, r.employeeTypeId, Test::Clause, u"e.emp_emptype = ?"_s,
            QCoreApplication::translate("Training", "Please Insert Employee Type")),
        CriteriaRows::activeStatus(0, r.byStatus, r.status, u"e.emp_Active"_s,
                                   QCoreApplication::translate("Training", "Please Insert Status"),
                                   WhenEmpty::Refuse),
        row(r.byCallCenter, r.callCenterId, Test::Clause, u"e.emp_positionid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert Call Center")),
        row(r.byPostalCode, r.postalCode, Test::Like, u"e.emp_postalcode"_s),
        row(r.byTeamLeader, r.teamLeaderId, Test::Clause, u"s.sft_teamleaderid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert Team Leader")),
        row(r.byDepartment, r.departmentId, Test::Clause, u"s.sft_departmentid = ?"_s,
            QCoreApplication::translate("Training", "Please Insert Department")),
        row(r.byShiftDescription, r.shiftDescription, Test::Like, u"s.sft_description"_s),
    };
    Criteria c(prompter, db.dialect());
    c.addClause(u"e.emp_empid = t.tr_EmpID AND s.sft_shiftid = t.tr_ShiftID"_s);
    // Any field other than noField means a criterion was refused, so no query runs and no table is
    // returned.
    if (CriteriaRows::add(c, prompter, rows) != CriteriaRows::noField) {
        SearchResult refused;
        refused.refused = true;
        return refused;
    }
    const QString tables = u" FROM tblemployee e, tblTrained t, tblshift s"_s;

    // Sorted by employee id, then tr_ID, so each employee's trainings stay together.
    Query q = db.query(
        u"SELECT t.tr_ID, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, s.sft_shiftid, t.tr_Dt"_s
            + tables + c.where() + u" ORDER BY e.emp_empid, t.tr_ID"_s,
        c.values());
    SearchResult result;
    Table table;
    table.setHeader({QCoreApplication::translate("Training", "Sr.No."),
                     QCoreApplication::translate("Training", "Trained ID"),
                     QCoreApplication::translate("Training", "Employee ID"),
                     QCoreApplication::translate("Training", "Employee Name"),
                     QCoreApplication::translate("Training", "Shift ID"),
                     QCoreApplication::translate("Training", "Trained Date")});
    const int widths[] = {800, 1500, 1300, 2600, 1000, 1500};
    for (int col = 0; col < table.cols(); ++col)
        table.setColWidth(col, widths[col]);
    int n = 0;
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, QString::number(++n));
        table.setText(row, 1, q.text(0));
        table.setText(row, 2, q.text(1));
        // The name column reads "last first".
        table.setText(row, 3, q.text(2) + u' ' + q.text(3));
        table.setText(row, 4, q.text(4));
        table.setText(row, 5, DateText::shortDate(q.date(5)));
    }
    // The trailing empty row and the colouring come only when rows were found; column 2, the
    // Employee ID column, is passed as the column holding each row's employee.
    if (n > 0) {
        table.appendRow();
        FormData::colourRowsByEmployeeType(db, table, 2);
    }
    result.table = std::move(table);
    return result;
}

} // namespace Training
