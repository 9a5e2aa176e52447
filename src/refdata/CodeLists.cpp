/*
 * Describes each editable code list as a CodeListInfo: its table and columns, widget names,
 * captions, messages, dependants and delete order. These are built once into a static list. A
 * screen finds its list by kind or by screen name, loads the items with load, then hands those
 * Items back to rename, pickForRename and remove, which look the typed text up in them. add and
 * rename check for a blank entry and then for a duplicate before writing. remove runs the steps of
 * the list's deleteOrder in sequence, so the order of asking, checking and refusing is data, not
 * code.
 */
#include "refdata/CodeLists.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/NameCheck.h"
#include "refdata/EntrySteps.h"
#include <QCoreApplication>

namespace CodeLists {
namespace {

using S = DeleteStep;

// The usual delete order: ask first, then check that the typed item exists, then refuse when
// anything refers to it, then delete.
const QList<DeleteStep> confirmFirst = {S::Confirm, S::Check, S::Dependants, S::Delete};

// Sets only the kind, screen, caption, table and columns; build fills every other field of the
// entry afterwards.
CodeListInfo make(CodeListKind kind, const char *screen, const QString &caption, const char *table,
                  const char *id, const char *name)
{
    CodeListInfo list;
    list.kind = kind;
    list.screen = QString::fromLatin1(screen);
    list.caption = caption;
    list.table = QString::fromLatin1(table);
    list.idColumn = QString::fromLatin1(id);
    list.nameColumn = QString::fromLatin1(name);
    return list;
}

// An add or rename gives a name or, for pay days, a date.
bool isBlank(const CodeListInfo &list, const QString &name, const QDate &date)
{
    // A name of only spaces counts as blank; for a date list the name is not looked at at all.
    return list.isDate ? !date.isValid() : name.trimmed().isEmpty();
}

// What is stored: the name, or the date, and for employee types the colour.
Fields rowFields(const CodeListInfo &list, const QString &name, const QDate &date, int colour)
{
    // For example, an employee type named "FT" with colour 255 gives typ_emptype = "FT" and
    // typ_color = 255; a pay day gives only pd_Dt.
    if (list.isDate)
        return {{list.nameColumn, date}};
    Fields fields {{list.nameColumn, name}};
    if (list.hasColour)
        fields.append({QStringLiteral("typ_color"), colour});
    return fields;
}

QList<CodeListInfo> build()
{
    // The order here is the order all() returns; info() falls back to the first entry, the cities.
    QList<CodeListInfo> lists;

    // Cities are the only list with two dependant tables, team leaders first, then employees.
    CodeListInfo city =
        make(CodeListKind::City, "frmcitymain", QCoreApplication::translate("CodeLists", "City"), "tblcity",
             "ci_cityid", "ci_city");
    // Several lists reuse "lblcity" as their heading label; only keys, communication types and pay
    // days have their own.
    city.headingLabel = "lblcity";
    city.heading = QCoreApplication::translate("CodeLists", "City Name");
    city.nameList = "cmbcity";
    city.idList = "cmbcityid";
    city.addCaption = QCoreApplication::translate("CodeLists", "New City");
    city.addLabel = QCoreApplication::translate("CodeLists", "City Name");
    city.addExists = QCoreApplication::translate("CodeLists", "Sorry, City already Exist !!");
    city.renameCaption = QCoreApplication::translate("CodeLists", "Modify City");
    city.oldLabel = QCoreApplication::translate("CodeLists", "Old City Name");
    city.newLabel = QCoreApplication::translate("CodeLists", "New City Name");
    city.renameExists = QCoreApplication::translate("CodeLists", "Sorry, City name already exist");
    city.deleteOrder = confirmFirst;
    // Each confirmation and refusal text ends in "::", and remove appends the typed text to it.
    city.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete city :: ");
    // remove passes each table and column, with the item's id, to EntrySteps::refuseIfHeld in this
    // order, and stops at the first refusal.
    city.dependants = {
        {"tblteamleader", "tl_cityid",
         QCoreApplication::translate(
             "CodeLists", "Sorry, Can't delete the city as some Team Leader is registered for city :: ")},
        {"tblemployee", "emp_cityid",
         QCoreApplication::translate(
             "CodeLists", "Sorry, Can't delete the city as some employee is registered for city :: ")},
    };
    city.exportTitle = QCoreApplication::translate("CodeLists", "List of City");
    lists << city;

    CodeListInfo province =
        make(CodeListKind::Province, "frmprovincemain", QCoreApplication::translate("CodeLists", "Province"),
             "tblProvince", "pr_provinceid", "pr_province");
    province.headingLabel = "lblcity";
    province.heading = QCoreApplication::translate("CodeLists", "Province Name");
    province.nameList = "cmbprovince";
    province.idList = "cmbprovinceid";
    province.addCaption = QCoreApplication::translate("CodeLists", "New Province");
    province.addLabel = QCoreApplication::translate("CodeLists", "Province Name");
    province.addExists = QCoreApplication::translate("CodeLists", "Sorry, Province already Exist !!");
    province.renameCaption = QCoreApplication::translate("CodeLists", "Modify Province");
    province.oldLabel = QCoreApplication::translate("CodeLists", "Old Province Name");
    province.newLabel = QCoreApplication::translate("CodeLists", "New Province Name");
    province.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Province Name already exist");
    province.deleteOrder = confirmFirst;
    province.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Province :: ");
    province.dependants = {
        {"tblemployee", "emp_provinceid",
         QCoreApplication::translate(
             "CodeLists",
             "Sorry, Can't delete the Province as some Employee is registered for Province:: ")}};
    province.exportTitle = QCoreApplication::translate("CodeLists", "List of Province");
    lists << province;

    CodeListInfo centre = make(CodeListKind::CallCenter, "frmpositionmain",
                               QCoreApplication::translate("CodeLists", "Call Center"), "tblposition",
                               "po_positionid", "po_position");
    centre.headingLabel = "lblcity";
    centre.heading = QCoreApplication::translate("CodeLists", "Call Center Name");
    centre.nameList = "cmbposition";
    centre.idList = "cmbpositionid";
    centre.addCaption = QCoreApplication::translate("CodeLists", "New Call Center");
    centre.addLabel = QCoreApplication::translate("CodeLists", "Call Center Name");
    centre.addExists = QCoreApplication::translate("CodeLists", "Sorry, Call Center already Exist !!");
    centre.renameCaption = QCoreApplication::translate("CodeLists", "Modify Call Center");
    centre.oldLabel = QCoreApplication::translate("CodeLists", "Old Call Center Name");
    centre.newLabel = QCoreApplication::translate("CodeLists", "New Call Center Name");
    centre.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Call Center Type already exist");
    centre.deleteOrder = confirmFirst;
    centre.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Call Center :: ");
    centre.dependants = {
        {"tblemployee", "emp_positionid",
         QCoreApplication::translate(
             "CodeLists",
             "Sorry, Can't delete the PositionID as some Employee is registered for Call Center:: ")}};
    centre.exportTitle = QCoreApplication::translate("CodeLists", "List of Call Centers");
    // Only the call-centre list sets these two messages, so only it reports an empty text before
    // looking the text up; other lists go on to the "not available" check.
    centre.emptyModifyMessage = QCoreApplication::translate("CodeLists", "Please select position");
    centre.emptyDeleteMessage = QCoreApplication::translate("CodeLists", "Please select Call Center");
    lists << centre;

    // Employee types are keyed by typ_emptypecode, the column storedColour also reads by its own
    // query.
    CodeListInfo type = make(CodeListKind::EmployeeType, "frmemptypemain",
                             QCoreApplication::translate("CodeLists", "Employee Type "), "tblEmpType",
                             "typ_emptypecode", "typ_emptype");
    type.headingLabel = "lblcity";
    type.heading = QCoreApplication::translate("CodeLists", "Employee Type");
    type.nameList = "cmbemptype";
    type.idList = "cmbempcode";
    type.addCaption = QCoreApplication::translate("CodeLists", "New Employee Type");
    type.addLabel = QCoreApplication::translate("CodeLists", "Employee Type");
    type.addExists = QCoreApplication::translate("CodeLists", "Sorry, Employee Type already Exist !!");
    type.renameCaption = QCoreApplication::translate("CodeLists", "Modify Employee Type");
    type.oldLabel = QCoreApplication::translate("CodeLists", "Old Employee Type");
    type.newLabel = QCoreApplication::translate("CodeLists", "New Employee Type");
    type.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Employee Type already exist");
    type.deleteOrder = confirmFirst;
    type.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Employee Type :: ");
    type.dependants = {
        {"tblemployee", "emp_emptype",
         QCoreApplication::translate(
             "CodeLists",
             "Sorry, Can't delete the Employee Type as some employee is registered for Employee Type :: ")}};
    type.exportTitle = QCoreApplication::translate("CodeLists", "List of Employee Types");
    // hasColour adds typ_color to the stored fields and makes a rename leave the item's own row
    // out of the duplicate check.
    type.hasColour = true;
    type.refreshAfterRefusedDelete = true;
    lists << type;

    CodeListInfo key = make(CodeListKind::Key, "frmkeymain", QCoreApplication::translate("CodeLists", "Key"),
                            "tblKey", "ky_keyid", "ky_key");
    key.headingLabel = "lblkey";
    key.heading = QCoreApplication::translate("CodeLists", "Key ");
    key.nameList = "cmbkey";
    key.idList = "cmbkeyid";
    key.addCaption = QCoreApplication::translate("CodeLists", "New Key");
    key.addLabel = QCoreApplication::translate("CodeLists", "Key Name");
    key.addExists = QCoreApplication::translate("CodeLists", "Sorry, Key already Exist !!");
    key.renameCaption = QCoreApplication::translate("CodeLists", "Modify Key");
    key.oldLabel = QCoreApplication::translate("CodeLists", "Old Key");
    key.newLabel = QCoreApplication::translate("CodeLists", "New Key");
    key.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Key already exist");
    key.deleteOrder = confirmFirst;
    key.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Key :: ");
    key.dependants = {
        {"tblshift", "sft_keyid",
         QCoreApplication::translate("CodeLists",
                                     "Sorry, Can't delete the Key as some Shift is registered for key :: ")}};
    key.exportTitle = QCoreApplication::translate("CodeLists", "List of Keys");
    lists << key;

    CodeListInfo dept =
        make(CodeListKind::Department, "frmdeptmain", QCoreApplication::translate("CodeLists", "Department"),
             "tbldepartment", "dpt_departmentid", "dpt_departmentname");
    dept.headingLabel = "lblcity";
    dept.heading = QCoreApplication::translate("CodeLists", "Department Name");
    dept.nameList = "cmbdepartmentname";
    dept.idList = "cmbdepartmentid";
    dept.addCaption = QCoreApplication::translate("CodeLists", "New Department");
    dept.addLabel = QCoreApplication::translate("CodeLists", "Department Name");
    dept.addExists = QCoreApplication::translate("CodeLists", "Sorry, Department already Exist !!");
    dept.renameCaption = QCoreApplication::translate("CodeLists", "Modify Department");
    dept.oldLabel = QCoreApplication::translate("CodeLists", "Old Department Name");
    dept.newLabel = QCoreApplication::translate("CodeLists", "New Department Name");
    dept.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Department already exist");
    dept.deleteOrder = confirmFirst;
    dept.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Department :: ");
    dept.dependants = {
        {"tblshift", "sft_departmentid",
         QCoreApplication::translate(
             "CodeLists",
             "Sorry, Can't delete the Department as some Shift is registered for Department :: ")}};
    dept.exportTitle = QCoreApplication::translate("CodeLists", "List of Departments");
    lists << dept;

    CodeListInfo reason =
        make(CodeListKind::LateReason, "frmreasonmain", QCoreApplication::translate("CodeLists", "Reason"),
             "tblltreason", "ltr_id", "ltr_reason");
    reason.headingLabel = "lblcity";
    reason.heading = QCoreApplication::translate("CodeLists", "Reason");
    reason.nameList = "cmbreason";
    reason.idList = "cmbreasonid";
    reason.addCaption = QCoreApplication::translate("CodeLists", "New Reason");
    reason.addLabel = QCoreApplication::translate("CodeLists", "Reason");
    reason.addExists = QCoreApplication::translate("CodeLists", "Sorry, Reason already Exist !!");
    reason.renameCaption = QCoreApplication::translate("CodeLists", "Modify Reason");
    reason.oldLabel = QCoreApplication::translate("CodeLists", "Old Reason");
    reason.newLabel = QCoreApplication::translate("CodeLists", "New Reason");
    reason.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Reason Name already exist");
    reason.deleteOrder = confirmFirst;
    reason.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Reason :: ");
    reason.dependants = {
        {"tbllateemp", "lt_reasonid",
         QCoreApplication::translate(
             "CodeLists", "Sorry, Can't delete the Reason as Employee is registered for this Reason :: ")}};
    reason.exportTitle = QCoreApplication::translate("CodeLists", "List of Late Reasons");
    reason.everyoneMayChange = true;
    lists << reason;

    CodeListInfo code = make(CodeListKind::RecordCode, "frmdisccodemain",
                             QCoreApplication::translate("CodeLists", "Employee's Record Code "),
                             "tblDiscCode", "dc_ID", "dc_Reason");
    code.headingLabel = "lblcity";
    code.heading = QCoreApplication::translate("CodeLists", "Employee's  Record Code");
    code.nameList = "cmbreason";
    code.idList = "cmbdisccodeid";
    code.addCaption = QCoreApplication::translate("CodeLists", "Emp Record Code");
    code.addLabel = QCoreApplication::translate("CodeLists", "Emp Record Code");
    code.addExists =
        QCoreApplication::translate("CodeLists", "Sorry, Employee's Record Code already Exist !!");
    code.renameCaption = QCoreApplication::translate("CodeLists", "Modify Discipline");
    code.oldLabel = QCoreApplication::translate("CodeLists", "Old Emp Record code");
    code.newLabel = QCoreApplication::translate("CodeLists", "New Emp Record Code");
    code.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Emp Record Code already exist");
    // Record codes look the item up before asking, so an unknown code is reported without a
    // confirmation first.
    code.deleteOrder = {S::Check, S::Confirm, S::Dependants, S::Delete};
    code.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Discipline code :: ");
    code.dependants = {{"tblEmpDisc", "edi_Dc_ID",
                        QCoreApplication::translate("CodeLists",
                                                    "Sorry, Can't delete the Discipline code as some "
                                                    "Employee is registered for Discipline code:: ")}};
    code.exportTitle = QCoreApplication::translate("CodeLists", "List of Discipline Codes");
    lists << code;

    CodeListInfo discType = make(CodeListKind::RecordType, "frmdisctypemain",
                                 QCoreApplication::translate("CodeLists", "Employee's Record Type"),
                                 "tblDiscType", "dt_ID", "dt_DiscType");
    discType.headingLabel = "lblcity";
    discType.heading = QCoreApplication::translate("CodeLists", "Employee's Record Type");
    discType.nameList = "cmbdisctype";
    discType.idList = "cmbdiscid";
    discType.addCaption = QCoreApplication::translate("CodeLists", "Emp Record Type");
    discType.addLabel = QCoreApplication::translate("CodeLists", "Emp Record Type");
    discType.addExists = QCoreApplication::translate("CodeLists", "Sorry, Emp Record Type already Exist !!");
    discType.renameCaption = QCoreApplication::translate("CodeLists", "Modify Emp Record Type");
    discType.oldLabel = QCoreApplication::translate("CodeLists", "Old Emp Record Type");
    discType.newLabel = QCoreApplication::translate("CodeLists", "New Emp Record Type");
    discType.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Emp Record Type already exist");
    discType.deleteOrder = confirmFirst;
    discType.confirmText =
        QCoreApplication::translate("CodeLists", "Do you want to Delete Disciplinary Type :: ");
    discType.dependants = {{"tblEmpDisc", "edi_Dt_ID",
                            QCoreApplication::translate("CodeLists",
                                                        "Sorry, Can't delete the Emp Record Type as some "
                                                        "Employee is registered for Disciplinary Type:: ")}};
    discType.exportTitle = QCoreApplication::translate("CodeLists", "List of Emp Record Type");
    lists << discType;

    CodeListInfo comm = make(CodeListKind::CommunicationType, "frmcommunicationmain",
                             QCoreApplication::translate("CodeLists", "Communication Type"),
                             "tblcommunication", "com_id", "com_commtype");
    // Communication types are listed by id rather than by name.
    comm.orderedByName = false;
    comm.headingLabel = "lblcomm";
    comm.heading = QCoreApplication::translate("CodeLists", "Communication Type");
    comm.nameList = "cmbcomm";
    comm.idList = "cmbcommid";
    comm.addCaption = QCoreApplication::translate("CodeLists", "New Communication Type");
    comm.addLabel = QCoreApplication::translate("CodeLists", "CommunicationType Name");
    comm.addExists = QCoreApplication::translate("CodeLists", "Sorry, communication Type already Exist !!");
    comm.renameCaption = QCoreApplication::translate("CodeLists", "Modify Communication Type");
    comm.oldLabel = QCoreApplication::translate("CodeLists", "Old Communication Type");
    comm.newLabel = QCoreApplication::translate("CodeLists", "New Communication Type");
    comm.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Communication Type already exist");
    // Here the dependants are tested before the question, so an item in use is refused without
    // asking to delete it.
    comm.deleteOrder = {S::Check, S::Dependants, S::Confirm, S::Delete};
    comm.confirmText =
        QCoreApplication::translate("CodeLists", "Do you want to Delete Communication Type :: ");
    comm.dependants = {
        {"tblcall", "ca_commtype",
         QCoreApplication::translate(
             "CodeLists",
             "You can't delete the Communication Type as some Call is registered for Type :: ")}};
    comm.exportTitle = QCoreApplication::translate("CodeLists", "List of Communication Type");
    lists << comm;

    // Pay days: a list of dates, edited through the dialogs' date mode. They have nothing
    // depending on them and no export title.
    CodeListInfo payday =
        make(CodeListKind::PayDay, "frmpaydaymain", QCoreApplication::translate("CodeLists", "Pay Day"),
             "tblPayday", "pd_ID", "pd_Dt");
    payday.headingLabel = "lblpayday";
    payday.heading = QCoreApplication::translate("CodeLists", "Pay Day");
    payday.nameList = "cmbpayday";
    payday.idList = "cmbpaydayid";
    payday.addCaption = QCoreApplication::translate("CodeLists", "New Pay Day");
    payday.addLabel = QCoreApplication::translate("CodeLists", "PayDay");
    payday.addExists = QCoreApplication::translate("CodeLists", "Sorry, PayDay already Exist !!");
    payday.renameCaption = QCoreApplication::translate("CodeLists", "Modify Pay Day");
    payday.oldLabel = QCoreApplication::translate("CodeLists", "Old Pay Day");
    payday.newLabel = QCoreApplication::translate("CodeLists", "New Pay Day");
    payday.renameExists = QCoreApplication::translate("CodeLists", "Sorry, Pay Day already exist");
    payday.deleteOrder = confirmFirst;
    payday.confirmText = QCoreApplication::translate("CodeLists", "Do you want to Delete Pay Day :: ");
    // isDate switches load, isBlank, rowFields and isTaken over to the date; with no dependants
    // set, the Dependants step tests nothing.
    payday.isDate = true;
    lists << payday;

    return lists;
}

} // namespace

const QList<CodeListInfo> &all()
{
    // Built on the first call: the captions are translated then and kept for the program's life,
    // so a later change of language does not reach them.
    static const QList<CodeListInfo> lists = build();
    return lists;
}

const CodeListInfo &info(CodeListKind kind)
{
    for (const CodeListInfo &list : all()) {
        if (list.kind == kind)
            return list;
    }
    // An unknown kind gives the first list, the cities, rather than failing.
    return all().first();
}

const CodeListInfo *byScreen(const QString &screen)
{
    for (const CodeListInfo &list : all()) {
        if (list.screen == screen)
            return &list;
    }
    // nullptr when no list carries that screen name; the comparison is exact.
    return nullptr;
}

Items load(Database &db, const CodeListInfo &list)
{
    Items items;
    // For cities this gives "select ci_cityid, ci_city from tblcity order by ci_city".
    QString sql = QStringLiteral("select %1, %2 from %3").arg(list.idColumn, list.nameColumn, list.table);
    if (list.orderedByName)
        sql += QStringLiteral(" order by ") + list.nameColumn;
    else
        sql += QStringLiteral(" order by ") + list.idColumn; // the order the rows were stored in
    Query q = db.query(sql);
    while (q.next()) {
        // ids, names and, for date lists, dates are appended together, so one index names the same
        // row in each.
        items.ids << q.value(0).toLongLong();
        if (list.isDate) {
            const QDate date = q.date(1);
            items.dates << date;
            // A pay day is shown as its short date text, while the date itself is kept in
            // items.dates.
            items.names << DateText::shortDate(date);
        } else {
            items.names << q.text(1);
        }
    }
    return items;
}

int checkSelection(Prompter &prompter, const Items &items, const QString &typed)
{
    // A negative index is told to the user and returned unchanged, so callers test for index < 0.
    const int index = items.indexOf(typed);
    if (index < 0)
        prompter.information(QCoreApplication::translate("CodeLists", "Sorry, Selected item not available"));
    return index;
}

bool nameExists(Database &db, const CodeListInfo &list, const QString &name, std::optional<qint64> except)
{
    // With except set, that id is handed to NameCheck to be left out; std::nullopt compares the
    // name with every row.
    return NameCheck::exists(db, list.table, list.nameColumn, name, list.idColumn, except);
}

bool dateExists(Database &db, const QDate &date)
{
    // Only the pay-day table is asked, and no id is left out.
    return db.exists(QStringLiteral("select pd_ID from tblPayday where pd_Dt = ?"), {date});
}

namespace {

bool isTaken(Database &db, const CodeListInfo &list, const QString &name, const QDate &date,
             std::optional<qint64> except)
{
    // The except id reaches only name lists; a date is always compared with every row.
    return list.isDate ? dateExists(db, date) : nameExists(db, list, name, except);
}

} // namespace

bool isLockedName(const CodeListInfo &list, const QString &name)
{
    // Only employee types named exactly "FT" or "PT" are locked; "ft" is not.
    return list.kind == CodeListKind::EmployeeType
        && (name == QLatin1String("FT") || name == QLatin1String("PT"));
}

std::optional<int> storedColour(Database &db, qint64 id)
{
    Query q = db.query(QStringLiteral("select typ_color from tblEmpType where typ_emptypecode = ?"), {id});
    // A missing row and a null colour both give std::nullopt, so callers cannot tell one from the
    // other.
    if (!q.next() || q.isNull(0))
        return std::nullopt;
    return q.integer(0);
}

SaveResult add(Database &db, Prompter &prompter, const CodeListInfo &list, const QString &name,
               const QDate &date, int colour)
{
    // A blank entry is told before any duplicate query runs. For example, adding the city "  "
    // returns Blank without reading the table.
    if (isBlank(list, name, date)) {
        prompter.information(QCoreApplication::translate("CodeLists", "Please fill details"));
        return SaveResult::Blank;
    }
    // std::nullopt: a new entry is compared with every existing row.
    if (isTaken(db, list, name, date, std::nullopt)) {
        prompter.information(list.addExists);
        return SaveResult::Exists;
    }
    // Saved is returned once insertRow has been called; its own outcome is not looked at here.
    EntrySteps::insertRow(db, prompter, list.table, rowFields(list, name, date, colour));
    return SaveResult::Saved;
}

SaveResult rename(Database &db, Prompter &prompter, const CodeListInfo &list, qint64 id,
                  const QString &oldName, const QString &newName, const QDate &date, int colour)
{
    // The built-in types keep their names whatever the box says; only their colour changes.
    const QString name = isLockedName(list, oldName) ? oldName : newName;
    // For example, renaming "FT" with an empty new name still passes, because the old name is
    // used.
    if (isBlank(list, name, date)) {
        prompter.message(QCoreApplication::translate("CodeLists", "Please fill New Name"));
        return SaveResult::Blank;
    }
    // Employee types leave the item itself out, so a type can keep its name while its colour
    // changes; every other list (pay days too) refuses the item's own name or date.
    const std::optional<qint64> except = list.hasColour ? std::optional<qint64>(id) : std::nullopt;
    // For example, renaming employee type 3 from "Casual" to "Casual" with a new colour finds only
    // row 3, which is left out, so it saves.
    if (isTaken(db, list, name, date, except)) {
        prompter.information(list.renameExists);
        return SaveResult::Exists;
    }
    // Only the row whose id column equals id changes; the confirmation message follows the update.
    db.update(list.table, rowFields(list, name, date, colour), list.idColumn + QStringLiteral(" = ?"), {id});
    prompter.message(QCoreApplication::translate("CodeLists", "Record Modified"));
    return SaveResult::Saved;
}

int pickForRename(Prompter &prompter, const CodeListInfo &list, const Items &items, const QString &typed)
{
    // Without a message set, an empty text goes on to checkSelection, which reports it as not
    // available unless an item has an empty name.
    if (!list.emptyModifyMessage.isEmpty() && typed.isEmpty()) {
        prompter.information(list.emptyModifyMessage);
        return -1;
    }
    return checkSelection(prompter, items, typed);
}

DeleteResult remove(Database &db, Prompter &prompter, const CodeListInfo &list, const Items &items,
                    const QString &typed)
{
    // Tested before any step, so on the call-centre list an empty text is reported even though
    // Confirm comes first in its order.
    if (!list.emptyDeleteMessage.isEmpty() && typed.isEmpty()) {
        prompter.information(list.emptyDeleteMessage);
        return DeleteResult::NotSelected;
    }
    // index stays -1 until a Check step runs. Every deleteOrder built here puts Check before
    // Dependants and Delete, which read items.ids at index.
    int index = -1;
    for (DeleteStep step : list.deleteOrder) {
        switch (step) {
        case DeleteStep::Confirm:
            // The question is the list's confirmText followed by the typed text; declining returns
            // Cancelled before anything is deleted.
            if (!prompter.confirm(list.confirmText + typed))
                return DeleteResult::Cancelled;
            break;
        case DeleteStep::Check:
            index = checkSelection(prompter, items, typed);
            if (index < 0)
                return DeleteResult::NotSelected;
            break;
        case DeleteStep::Dependants:
            // The first dependant table that holds the id ends the delete with InUse; later tables
            // are not asked.
            for (const DependantTest &test : list.dependants) {
                if (EntrySteps::refuseIfHeld(db, prompter, test.table, test.column, items.ids.at(index),
                                             test.refusal + typed))
                    return DeleteResult::InUse;
            }
            break;
        case DeleteStep::Delete:
            // Delete returns at once, so no step after it in deleteOrder would run.
            EntrySteps::deleteRow(db, prompter, list.table, list.idColumn, items.ids.at(index));
            return DeleteResult::Deleted;
        }
    }
    // Reached only when deleteOrder has no Delete step.
    return DeleteResult::Cancelled;
}

} // namespace CodeLists
