/*
 * Saves, reloads and deletes tracking entries in tblEmpAbsense. save checks the form's boxes in
 * order. It then asks conflict whether the employee has a schedule row on the date and whether
 * another of his entries already sits on that date. conflict runs once before the write to give an
 * early message, and again inside a transaction, where the insert or update happens only if the
 * form still passes. Every refusal goes through refuse, which shows the text and returns an
 * unsaved Outcome naming the box to focus.
 */
#include "attendance/TrackingEntries.h"

#include "attendance/AttendanceRows.h"
#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "shifts/ShiftTimes.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace TrackingEntries {
namespace {

// Used by every refusal: an unsaved Outcome with entry number 0 and the given focus.
Outcome refuse(Prompter &prompter, const QString &text, Field focus)
{
    prompter.information(text);
    return Outcome {false, 0, focus};
}

// What stops the entry now that it names a listed employee and valid hours: no booking of the
// employee on the date, or another entry of his on it. Read again inside the write, so two
// schedulers saving at once cannot both pass.
std::optional<QString> conflict(Database &db, const Form &form)
{
    // Any schedule row of the employee on that date counts, whatever its status.
    if (!db.exists(u"SELECT sc_ID FROM tblSchedule WHERE sc_EmpID = ? AND sc_Dt = ?"_s,
                   {form.employeeId, form.date}))
        return QCoreApplication::translate("TrackingEntries", "Employee :: ") + form.employeeText.toUpper()
            + QCoreApplication::translate("TrackingEntries", " have no shift on DATE :: ")
            + DateText::shortDate(form.date)
            + QCoreApplication::translate("TrackingEntries", ". Sorry, Can't proceed ahead. ");
    // A changed entry may keep its own date, but never move onto another entry's.
    if (db.exists(
            u"SELECT eab_ID FROM tblEmpAbsense WHERE eab_AbDate = ? AND eab_EmpID = ? AND eab_ID <> ?"_s,
            {form.date, form.employeeId, form.entryId}))
        return QCoreApplication::translate("TrackingEntries", "Sorry, Record allready Exists!!!");
    // No reason was found, so the entry may be written.
    return std::nullopt;
}

} // namespace

Outcome save(Database &db, Prompter &prompter, const Form &form)
{
    if (form.employeeText.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("TrackingEntries", "Please fill Employee Name"),
                      Field::Employee);
    if (!form.date.isValid())
        return refuse(prompter, QCoreApplication::translate("TrackingEntries", "Please fill Date "),
                      Field::Date);
    if (form.description.trimmed().isEmpty() || form.code.isNull())
        return refuse(prompter,
                      QCoreApplication::translate("TrackingEntries", "Please fill Absent Description "),
                      Field::Description);
    // An underscore means the box is still partly untyped, as in "1_:__". That is reported as a
    // missing hour, not an invalid one.
    if (form.hours.contains(u'_') || form.hours.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("TrackingEntries", "Please fill Hour "),
                      Field::Hours);
    // Less than one hour is no entry; minutes past 59 are no time at all.
    const std::optional<QTime> hours = ShiftTimes::typedTime(form.hours);
    // Example: "00:45" is refused here even though it is a readable time.
    if (FormData::leadingNumber(form.hours) == 0 || !hours)
        return refuse(prompter, QCoreApplication::translate("TrackingEntries", "Please fill Valid Hour "),
                      Field::Hours);
    // A typed name that matches no listed employee leaves employeeId null. This is reported only
    // after the box checks pass.
    if (form.employeeId.isNull())
        return refuse(prompter,
                      QCoreApplication::translate("TrackingEntries", "Sorry, Selected item not available"),
                      Field::Employee);
    // The first conflict check gives its refusal before any transaction is opened.
    if (const auto refusal = conflict(db, form))
        return refuse(prompter, *refusal, Field::None);

    const Fields fields = {{u"eab_EmpID"_s, form.employeeId},
                           {u"eab_AbDate"_s, form.date},
                           {u"eab_AbCode"_s, form.code},
                           {u"eab_Hour"_s, *hours},
                           {u"eab_Comments"_s, form.comments}};
    // lateRefusal carries a conflict found inside the transaction out of its block, so the message
    // is shown after the Transaction object is gone.
    std::optional<QString> lateRefusal;
    // id keeps the form's number for a change and takes the new row's number on insert.
    int id = form.entryId;
    {
        Transaction tx(db);
        // Checked again inside the transaction, so a booking removed or an entry added since the
        // first check is caught before writing.
        lateRefusal = conflict(db, form);
        if (!lateRefusal) {
            // For a change, an update that touches no row returns unsaved, with no message and no
            // commit.
            if (form.entryId > 0) {
                // The entry went while the screen was open: nothing to change.
                if (db.update(u"tblEmpAbsense"_s, fields, u"eab_ID = ?"_s, {form.entryId}) == 0)
                    return Outcome {false, 0, Field::None};
            } else {
                id = int(db.insert(u"tblEmpAbsense"_s, fields));
            }
            tx.commit();
        }
    }
    if (lateRefusal)
        return refuse(prompter, *lateRefusal, Field::None);
    prompter.message(QCoreApplication::translate("TrackingEntries", "Record Saved"));
    return Outcome {true, id, Field::None};
}

std::optional<Entry> load(Database &db, int entryId)
{
    Query q = db.query(u"SELECT eab_ID, eab_EmpID, eab_AbDate, eab_AbCode, eab_Hour, eab_Comments "
                       "FROM tblEmpAbsense WHERE eab_ID = ?"_s,
                       {entryId});
    if (!q.next())
        return std::nullopt;
    // Columns go in SELECT order into Entry's fields; the code comes back as text, although the
    // form holds it as a variant.
    return Entry {q.integer(0), q.integer(1), q.date(2), q.text(3), q.time(4), q.text(5)};
}

int remove(Database &db, const QList<int> &entryIds)
{
    // Deletes in one statement without asking; an empty list deletes nothing and returns 0.
    return AttendanceRows::deleteByIds(db, u"tblEmpAbsense"_s, u"eab_ID"_s, entryIds);
}

} // namespace TrackingEntries
