#include "shifts/Training.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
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

Field checkEmployeeListed(Prompter &prompter, const QVariant &id)
{
    if (id.isNull()) {
        prompter.information(QCoreApplication::translate("Training", "Sorry, Selected item not available"));
        return Field::Employee;
    }
    return Field::None;
}

SaveOutcome stop(Field focus)
{
    return SaveOutcome {0, focus};
}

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
        trained.insert(shift.toLower());
        toAdd << shift;
    }
    if (toAdd.isEmpty()) {
        prompter.information(QCoreApplication::translate("Training", "Please Select atleast one Shiftid"));
        return stop(Field::Shift);
    }
    Transaction tx(db);
    for (const QString &shift : toAdd)
        db.insert(
            u"tblTrained"_s,
            {{u"tr_EmpID"_s, request.employeeId}, {u"tr_ShiftID"_s, shift}, {u"tr_Dt"_s, request.date}});
    tx.commit();
    prompter.message(QCoreApplication::translate("Training", "Record Saved"));
    return SaveOutcome {int(toAdd.size()), Field::None};
}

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

std::optional<TrainingRecord> load(Database &db, int trainingId)
{
    Query q = db.query(u"SELECT tr_ID, tr_EmpID, tr_ShiftID, tr_Dt FROM tblTrained WHERE tr_ID = ?"_s,
                       {trainingId});
    if (!q.next())
        return std::nullopt;
    return TrainingRecord {q.integer(0), q.integer(1), q.text(2), q.date(3)};
}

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
    SearchResult refusedResult;
    refusedResult.refused = true;
    auto refuse = [&](const QString &text) {
        prompter.message(text);
        return refusedResult;
    };
    auto number = [](const QString &text) { return FormData::leadingNumber(text); };

    QString tables = u" FROM tblemployee e, tblTrained t, tblshift s"_s;
    Criteria c(prompter, db.dialect());
    // A ticked code-list filter: refused (false) when nothing is chosen, else its table joins
    // the search and the chosen id is bound.
    auto byCode = [&](bool ticked, const QVariant &id, const QString &missing, const QString &table,
                      const QString &clause) {
        if (!ticked)
            return true;
        if (id.isNull()) {
            prompter.message(missing);
            return false;
        }
        tables += table;
        c.addClause(clause, {id});
        return true;
    };
    c.addClause(u"e.emp_empid = t.tr_EmpID AND s.sft_shiftid = t.tr_ShiftID"_s);
    if (r.byTrainingId) {
        if (r.trainingIdFrom.isEmpty() || r.trainingIdTo.isEmpty())
            return refuse(u"Please Insert Trained ID."_s);
        c.addClause(u"t.tr_ID >= ? AND t.tr_ID <= ?"_s, {number(r.trainingIdFrom), number(r.trainingIdTo)});
    }
    if (r.byEmployeeId) {
        if (r.employeeIdFrom.isEmpty() || r.employeeIdTo.isEmpty())
            return refuse(u"Please Insert Employee ID."_s);
        c.addClause(u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                    {number(r.employeeIdFrom), number(r.employeeIdTo)});
    }
    // An empty name is told and left out; the search goes on.
    if (r.byFirstName)
        c.addLike(u"emp_empfirstname"_s, r.firstName);
    if (r.byLastName)
        c.addLike(u"emp_emplastname"_s, r.lastName);
    if (r.byShiftId) {
        if (r.shiftId.isEmpty())
            return refuse(u"Please Insert Shift ID"_s);
        c.addClause(u"s.sft_shiftid = ?"_s, {r.shiftId});
    }
    if (r.byDate) {
        if (!r.dateFrom.isValid() || !r.dateTo.isValid())
            return refuse(u"Please Insert Date"_s);
        c.addClause(u"t.tr_Dt >= ? AND t.tr_Dt <= ?"_s, {r.dateFrom, r.dateTo});
    }
    if (!byCode(r.byCity, r.cityId, u"Please Insert city"_s, u", tblcity ci"_s,
                u"e.emp_cityid = ci.ci_cityid AND ci.ci_cityid = ?"_s))
        return refusedResult;
    if (!byCode(r.byProvince, r.provinceId, u"Please Insert province"_s, u", tblProvince pr"_s,
                u"e.emp_provinceid = pr.pr_provinceid AND pr.pr_provinceid = ?"_s))
        return refusedResult;
    if (r.byGender) {
        if (r.gender.isEmpty())
            return refuse(u"Please Insert Gender"_s);
        c.addLike(u"e.emp_gender"_s, r.gender);
    }
    if (!byCode(r.byEmployeeType, r.employeeTypeId, u"Please Insert Employee Type"_s, u", tblEmpType et"_s,
                u"e.emp_emptype = et.typ_emptypecode AND e.emp_emptype = ?"_s))
        return refusedResult;
    if (r.byStatus) {
        if (r.status.isEmpty())
            return refuse(u"Please Insert Status"_s);
        c.addClause(r.status == u"Active"_s ? u"e.emp_Active = 1"_s : u"e.emp_Active = 0"_s);
    }
    if (!byCode(r.byCallCenter, r.callCenterId, u"Please Insert Call Center"_s, u", tblposition po"_s,
                u"e.emp_positionid = po.po_positionid AND po.po_positionid = ?"_s))
        return refusedResult;
    if (r.byPostalCode)
        c.addLike(u"e.emp_postalcode"_s, r.postalCode);
    if (!byCode(r.byTeamLeader, r.teamLeaderId, u"Please Insert Team Leader"_s, u", tblteamleader tl"_s,
                u"s.sft_teamleaderid = tl.tl_id AND tl.tl_id = ?"_s))
        return refusedResult;
    if (!byCode(r.byDepartment, r.departmentId, u"Please Insert Department"_s, u", tbldepartment d"_s,
                u"s.sft_departmentid = d.dpt_departmentid AND d.dpt_departmentid = ?"_s))
        return refusedResult;
    if (r.byShiftDescription)
        c.addLike(u"s.sft_description"_s, r.shiftDescription);

    Query q = db.query(
        u"SELECT t.tr_ID, e.emp_empid, e.emp_emplastname, e.emp_empfirstname, s.sft_shiftid, t.tr_Dt"_s
            + tables + c.where() + u" ORDER BY e.emp_empid, t.tr_ID"_s,
        c.values());
    SearchResult result;
    Table table;
    table.setHeader({u"Sr.No."_s, u"Trained ID"_s, u"Employee ID"_s, u"Employee Name"_s, u"Shift ID"_s,
                     u"Trained Date"_s});
    const int widths[] = {800, 1500, 1300, 2600, 1000, 1500};
    for (int col = 0; col < table.cols(); ++col)
        table.setColWidth(col, widths[col]);
    int n = 0;
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, QString::number(++n));
        table.setText(row, 1, q.text(0));
        table.setText(row, 2, q.text(1));
        table.setText(row, 3, q.text(2) + u' ' + q.text(3));
        table.setText(row, 4, q.text(4));
        table.setText(row, 5, DateText::shortDate(q.date(5)));
    }
    if (n > 0) {
        table.appendRow();
        FormData::colourRowsByEmployeeType(db, table, 2);
    }
    result.table = std::move(table);
    return result;
}

} // namespace Training
