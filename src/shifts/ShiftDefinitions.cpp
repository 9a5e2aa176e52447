/*
 * Validates, stores, reads and deletes shift definitions in tblshift. save checks the form one
 * field at a time and stops at the first problem, telling it and naming the field to focus. A form
 * that passes every check is written as an insert for a new shift, or as an update keyed by shift
 * id. Start, end, total hours and score are all stored from the same parsed times. The seven
 * weekday flags follow dayColumns in both save and load. remove refuses a shift that trained
 * employees, calls, schedules or late records still use.
 */
#include "shifts/ShiftDefinitions.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "shifts/ShiftTimes.h"

#include <algorithm>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ShiftDefinitions {

// Sunday comes first: index i of form.days and of ShiftRecord::days maps to dayColumns[i], and
// load reads the flags in the same order starting at column 11.
const std::array<const char *, 7> dayColumns = {"sft_sun", "sft_mon", "sft_tue", "sft_wed",
                                                "sft_thu", "sft_fri", "sft_sat"};

namespace {

// Every refusal goes through here, so each refused save shows exactly one message and reports not
// saved, along with the field to focus.
SaveOutcome refuse(Prompter &prompter, const QString &text, Field focus, PromptIcon icon = PromptIcon::None)
{
    prompter.message(text, icon);
    return SaveOutcome {false, focus};
}

bool hasBlank(const QString &timeText)
{
    // Text with an underscore, or under five characters once trimmed, counts as blank: "8:00" is
    // blank, "08:00" is not.
    return timeText.contains(u'_') || timeText.trimmed().size() < 5;
}

} // namespace

SaveOutcome save(Database &db, Prompter &prompter, const ShiftForm &form, Mode mode)
{
    // The checks run in this order and the first failure returns, so the user is told of one
    // problem at a time.
    if (form.shiftId.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please fill ShiftID"),
                      Field::ShiftId);
    if (form.departmentId.isNull())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please select Department"),
                      Field::Department);
    if (form.description.trimmed().isEmpty())
        return refuse(prompter,
                      QCoreApplication::translate("ShiftDefinitions", "Please Fill Department Details"),
                      Field::Description);
    if (form.keyText.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please select Key"),
                      Field::Key);
    if (form.teamLeaderText.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please, Fill Team Leader"),
                      Field::TeamLeader);
    if (form.pagerText.trimmed().isEmpty())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please select Pager"),
                      Field::Pager);
    if (hasBlank(form.start))
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please select Start Time"),
                      Field::StartTime);
    if (hasBlank(form.end))
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please select End Time"),
                      Field::EndTime);
    // Either time may still fail to parse after passing hasBlank, so the length is worked out only
    // when both parsed.
    const std::optional<QTime> start = ShiftTimes::typedTime(form.start);
    const std::optional<QTime> end = ShiftTimes::typedTime(form.end);
    // The length is worked out here from the times themselves, so what is stored always
    // belongs to the stored start and end.
    const ShiftTimes::Length length = start && end ? ShiftTimes::length(*start, *end) : ShiftTimes::Length {};
    // A shift too short to score a tenth (".0") counts as no length at all.
    if (length.score.toDouble() == 0)
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please enter valied time"),
                      Field::StartTime);
    // The time card is parsed before its blank check, but its value is used only once both checks
    // pass.
    const std::optional<QTime> timeCard = ShiftTimes::typedTime(form.timeCard);
    if (hasBlank(form.timeCard) || !timeCard)
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please enter valied time"),
                      Field::TimeCard);
    // No weekday is ticked: the user is told with an information icon, and no field is given to
    // focus.
    if (std::none_of(form.days.begin(), form.days.end(), [](bool d) { return d; }))
        return refuse(prompter,
                      QCoreApplication::translate("ShiftDefinitions", "Please select at least one Week day"),
                      Field::None, PromptIcon::Information);
    // The key, pager and team leader must each match a list entry; the text alone, checked above,
    // does not give an id to store.
    if (form.keyId.isNull())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please SELECT proper key"),
                      Field::Key, PromptIcon::Information);
    if (form.pagerId.isNull())
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Please SELECT proper Pager"),
                      Field::Pager, PromptIcon::Information);
    // A team leader typed but not in the list would otherwise be stored as some other leader.
    if (form.teamLeaderId.isNull())
        return refuse(prompter,
                      QCoreApplication::translate("ShiftDefinitions", "Please SELECT proper Team Leader"),
                      Field::TeamLeader, PromptIcon::Information);
    // Only a new shift is checked for an existing id; an edit changes the row that already has
    // that id.
    if (mode == Mode::New
        && db.exists(u"SELECT sft_shiftid FROM tblshift WHERE sft_shiftid = ?"_s, {form.shiftId}))
        return refuse(prompter, QCoreApplication::translate("ShiftDefinitions", "Record already Exist"),
                      Field::ShiftId, PromptIcon::Information);

    Fields fields = {
        {u"sft_departmentid"_s, form.departmentId},
        {u"sft_description"_s, form.description},
        {u"sft_starttime"_s, *start},
        {u"sft_endtime"_s, *end},
        {u"sft_totalhours"_s, length.totalTime()},
        {u"sft_timecard"_s, *timeCard},
        {u"sft_keyid"_s, form.keyId},
        {u"sft_pagerid"_s, form.pagerId},
        {u"sft_score"_s, length.score},
        {u"sft_teamleaderid"_s, form.teamLeaderId},
    };
    for (std::size_t i = 0; i < dayColumns.size(); ++i)
        fields.append({QString::fromLatin1(dayColumns[i]), form.days[i] ? 1 : 0});

    // Only an insert carries the shift id, so an update keyed on that id never changes it. An
    // update that changes no row returns not saved, with no message and no field.
    if (mode == Mode::New) {
        fields.prepend({u"sft_shiftid"_s, form.shiftId});
        db.insert(u"tblshift"_s, fields);
    } else if (db.update(u"tblshift"_s, fields, u"sft_shiftid = ?"_s, {form.shiftId}) == 0) {
        // The shift was deleted meanwhile: there is nothing left to change.
        return SaveOutcome {false, Field::None};
    }
    // This is shown only after a row was inserted or updated.
    prompter.message(QCoreApplication::translate("ShiftDefinitions", "Record Saved"));
    return SaveOutcome {true, Field::None};
}

std::optional<ShiftRecord> load(Database &db, const QString &shiftId)
{
    Query q =
        db.query(u"SELECT sft_shiftid, sft_description, sft_departmentid, sft_keyid, sft_pagerid, "
                 "sft_teamleaderid, sft_starttime, sft_endtime, sft_totalhours, sft_timecard, sft_score, "
                 "sft_sun, sft_mon, sft_tue, sft_wed, sft_thu, sft_fri, sft_sat "
                 "FROM tblshift WHERE sft_shiftid = ?"_s,
                 {shiftId});
    // An unknown shift id gives nothing rather than an empty record.
    if (!q.next())
        return std::nullopt;
    ShiftRecord r;
    r.shiftId = q.text(0);
    r.description = q.text(1);
    r.departmentId = q.value(2);
    r.keyId = q.value(3);
    r.pagerId = q.value(4);
    r.teamLeaderId = q.value(5);
    r.start = q.time(6);
    r.end = q.time(7);
    r.total = q.time(8);
    r.timeCard = q.time(9);
    r.score = q.text(10);
    // Columns 11 to 17 hold the days in dayColumns order. Only a stored 1 counts as ticked; any
    // other value reads as off.
    for (int i = 0; i < 7; ++i)
        r.days[std::size_t(i)] = q.integer(11 + i) == 1;
    return r;
}

bool remove(Database &db, Prompter &prompter, const QString &shiftId)
{
    // An empty id returns false without asking.
    if (shiftId.isEmpty())
        return false;
    if (!prompter.confirm(QCoreApplication::translate("ShiftDefinitions", "Do you want to Delete this Record")))
        return false;
    // These checks run only after the user confirms. The first table that still holds the shift id
    // refuses the delete with its own message, and nothing is deleted.
    static const std::pair<const char *, const char *> dependants[] = {
        {"SELECT tr_ShiftID FROM tblTrained WHERE tr_ShiftID = ?",
         QT_TRANSLATE_NOOP(
             "ShiftDefinitions",
             "Sorry, Can't delete the ShiftID as some Trained Employee is registered for this ShiftID")},
        {"SELECT ca_ShiftID FROM tblcall WHERE ca_ShiftID = ?",
         QT_TRANSLATE_NOOP("ShiftDefinitions",
                           "Sorry, Can't delete the ShiftID as some Call is registered for this ShiftID")},
        {"SELECT sc_ShiftID FROM tblSchedule WHERE sc_ShiftID = ?",
         QT_TRANSLATE_NOOP(
             "ShiftDefinitions",
             "Sorry, Can't delete the ShiftID as some Schedule is registered for this ShiftID")},
        {"SELECT lt_ShiftID FROM tbllateemp WHERE lt_ShiftID = ?",
         QT_TRANSLATE_NOOP(
             "ShiftDefinitions",
             "Sorry, Can't delete the ShiftID as some Late Employee is registered for this ShiftID")},
    };
    for (const auto &[sql, refusal] : dependants) {
        if (db.exists(QString::fromLatin1(sql), {shiftId})) {
            // QT_TRANSLATE_NOOP only marks the texts for the translation tools; they are
            // translated here at run time under the same ShiftDefinitions context.
            prompter.information(QCoreApplication::translate("ShiftDefinitions", refusal));
            return false;
        }
    }
    // This is reached only when no dependent table refers to the shift.
    db.execute(u"DELETE FROM tblshift WHERE sft_shiftid = ?"_s, {shiftId});
    prompter.message(QCoreApplication::translate("ShiftDefinitions", "Record Deleted"));
    return true;
}

} // namespace ShiftDefinitions
