/*
 * Checks an employee-record form field by field, stopping at the first gap with a message, then
 * inserts a new tblEmpDisc row or updates the row whose number the form carries. save returns that
 * row's number, so the screen can keep changing the same record, and load reads one row back by
 * it.
 */
#include "attendance/EmployeeRecords.h"

#include "common/Platform.h"
#include "data/Database.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace EmployeeRecords {

Outcome save(Database &db, Prompter &prompter, const Form &form)
{
    // Every refusal shows its text, saves nothing and reports record number 0; only the
    // unknown-employee case moves the focus.
    auto refuse = [&prompter](const QString &text, Field focus = Field::None) {
        prompter.information(text);
        return Outcome {false, 0, focus};
    };
    if (form.employeeText.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Please fill details"));
    if (!form.date.isValid())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Please fill Date "));
    if (form.reasonId.isNull())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Please fill Reason "));
    if (form.typeId.isNull())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Please fill Employee's Record Type "));
    if (!form.actionDate.isValid())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Please fill Action Date"));
    // The employee id is checked last: text that is typed but matches no listed employee reaches
    // this point with a null id.
    if (form.employeeId.isNull())
        return refuse(QCoreApplication::translate("EmployeeRecords", "Sorry, Selected item not available"),
                      Field::Employee);

    const Fields fields = {{u"edi_EmpID"_s, form.employeeId},     {u"edi_Dt"_s, form.date},
                           {u"edi_Dc_ID"_s, form.reasonId},       {u"edi_Dt_ID"_s, form.typeId},
                           {u"edi_Action_Dt"_s, form.actionDate}, {u"edi_comments"_s, form.comments}};
    // id keeps the form's number for a change; an insert replaces it with the new row's number.
    int id = form.recordId;
    // If the update touches no row, an empty Outcome comes back with no message.
    if (form.recordId > 0) {
        // The record chosen in the report, by its own number, and no other of the employee.
        if (db.update(u"tblEmpDisc"_s, fields, u"edi_ID = ?"_s, {form.recordId}) == 0)
            return Outcome {};
    } else {
        id = int(db.insert(u"tblEmpDisc"_s, fields));
    }
    prompter.message(QCoreApplication::translate("EmployeeRecords", "Record Saved"));
    return Outcome {true, id, Field::None};
}

std::optional<Record> load(Database &db, int recordId)
{
    Query q = db.query(u"SELECT edi_ID, edi_EmpID, edi_Dt, edi_Dc_ID, edi_Dt_ID, edi_Action_Dt, edi_comments "
                       "FROM tblEmpDisc WHERE edi_ID = ?"_s,
                       {recordId});
    if (!q.next())
        return std::nullopt;
    // Columns are read in SELECT order into Record's fields.
    return Record {q.integer(0), q.integer(1), q.date(2), q.integer(3), q.integer(4), q.date(5), q.text(6)};
}

} // namespace EmployeeRecords
