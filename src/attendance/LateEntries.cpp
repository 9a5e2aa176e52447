/*
 * Lists a date's confirmed shift bookings for the late screen, then records, reloads, changes and
 * deletes late entries in tbllateemp. save works from a Booking taken from bookingsOn's list,
 * while modify works from the boxes of an entry read by load. Both refuse a lateness longer than
 * the shift's total hours and a second entry for the same employee, date and shift. save repeats
 * that duplicate check inside a transaction before it inserts. Every message and confirmation goes
 * through Prompter.
 */
#include "attendance/LateEntries.h"

#include "attendance/AttendanceRows.h"
#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "shifts/ShiftTimes.h"
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace LateEntries {
namespace {

// Minutes since midnight, so a time can stand for a duration: 01:30 gives 90. An invalid time
// counts as 0.
int minutesOf(const QTime &time)
{
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

// QT_TRANSLATE_NOOP only marks the text for translation; save and modify translate it when they
// show it.
const char *const tooLate =
    QT_TRANSLATE_NOOP("LateEntries", "Sorry, Late time should be less than the total Hours of the Shift");

// Another entry for the same employee, date and shift; read again inside the write.
bool alreadyLate(Database &db, const QVariant &employeeId, const QDate &date, const QString &shift,
                 int exceptLateId)
{
    // modify passes the entry's own number so that entry is not its own duplicate; save passes 0.
    return db.exists(u"SELECT lt_id FROM tbllateemp WHERE lt_EmpID = ? AND lt_dt = ? AND lt_ShiftID = ? "
                     "AND lt_id <> ?"_s,
                     {employeeId, date, shift, exceptLateId});
}

QString alreadyLateText(const QString &employeeName, const QString &shift)
{
    // The name is upper-cased, and the shift id follows the translated phrase.
    return employeeName.toUpper() + QCoreApplication::translate("LateEntries", "  is already late for Shift ")
        + shift;
}

} // namespace

DayBookings bookingsOn(Database &db, const QDate &date)
{
    DayBookings day;
    Table &t = day.table;
    t.setHeader({QCoreApplication::translate("LateEntries", "Sr.No."),
                 QCoreApplication::translate("LateEntries", "EmpID"),
                 QCoreApplication::translate("LateEntries", "Employee Name"),
                 QCoreApplication::translate("LateEntries", "ShiftID"),
                 QCoreApplication::translate("LateEntries", "Date"),
                 QCoreApplication::translate("LateEntries", "Start Time"),
                 QCoreApplication::translate("LateEntries", "End Time"),
                 QCoreApplication::translate("LateEntries", "Total Hours")});
    // One width per header column; the loop runs over cols(), so this list must match the eight
    // headers.
    const int widths[] = {700, 700, 3000, 1200, 1200, 1200, 1200, 1200};
    for (int c = 0; c < t.cols(); ++c)
        t.setColWidth(c, widths[c]);
    // Only schedule rows with status 1 are listed. Bookings that start at the same time keep their
    // schedule id order.
    Query q = db.query(u"SELECT e.emp_empid, e.emp_empfirstname, e.emp_emplastname, s.sft_shiftid, "
                       "s.sft_starttime, s.sft_endtime, s.sft_totalhours, sc.sc_Dt "
                       "FROM tblemployee e, tblshift s, tblSchedule sc "
                       "WHERE s.sft_shiftid = sc.sc_ShiftID AND e.emp_empid = sc.sc_EmpID AND sc.sc_Dt = ? "
                       "AND sc.sc_status = 1 ORDER BY s.sft_starttime, sc.sc_ID"_s,
                       {date});
    while (q.next()) {
        // Columns are read by index: 0 is the id, then 2 (last name), a blank and 1 (first name),
        // then 3 (shift), 7 (schedule date) and 6 (total hours). Start and end times go only to
        // the grid.
        const Booking b {q.integer(0), q.text(2) + u' ' + q.text(1), q.text(3), q.date(7), q.time(6)};
        const int row = t.appendRow();
        // The serial number is the row index itself, because row 0 is the header: the first
        // booking lands in row 1 and shows 1.
        t.setText(row, 0, QString::number(row));
        t.setText(row, 1, QString::number(b.employeeId));
        t.setText(row, 2, b.employeeName);
        t.setText(row, 3, b.shift);
        t.setText(row, 4, DateText::shortDate(b.date));
        t.setText(row, 5, DateText::hhmm(q.time(4)));
        t.setText(row, 6, DateText::hhmm(q.time(5)));
        t.setText(row, 7, DateText::hhmm(b.totalHours));
        // Appending in the same loop as the grid row keeps bookings[i] on table row i + 1.
        day.bookings << b;
    }
    for (int c = 3; c <= 7; ++c)
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Rows are coloured from the employee id in column 1, once every row exists.
    FormData::colourRowsByEmployeeType(db, t, 1);
    return day;
}

Outcome save(Database &db, Prompter &prompter, const Form &form)
{
    // Each refusal shows its message with the given icon and returns not saved, with lateId 0.
    auto refuse = [&prompter](const QString &text, Field focus = Field::None,
                              PromptIcon icon = PromptIcon::Information) {
        prompter.message(text, icon);
        return Outcome {false, 0, focus};
    };
    if (!form.booking)
        return refuse(QCoreApplication::translate("LateEntries", "Please Select Employee"), Field::Booking);
    // An empty optional means the box holds no usable time, and it is reported as a missing late
    // time.
    const std::optional<QTime> lateBy = ShiftTimes::typedTime(form.lateBy);
    if (!lateBy)
        return refuse(QCoreApplication::translate("LateEntries", "Please fill LATE Time"), Field::LateBy);
    if (form.reasonId.isNull())
        return refuse(QCoreApplication::translate("LateEntries", "Please fill LATE REASON"), Field::Reason);
    // Worked case: an 08:00 shift is 480 minutes, so a lateness of 08:00 (480) passes and 08:01
    // (481) is refused.
    const Booking &b = *form.booking;
    // Late by exactly the shift's length is still accepted.
    if (minutesOf(*lateBy) > minutesOf(b.totalHours))
        return refuse(QCoreApplication::translate("LateEntries", tooLate));
    // This first check, outside any transaction, gives the message early. It is repeated inside
    // the transaction below, because the same booking can be saved in between.
    if (alreadyLate(db, b.employeeId, b.date, b.shift, 0))
        return refuse(alreadyLateText(b.employeeName, b.shift));
    if (b.employeeId <= 0)
        return refuse(QCoreApplication::translate("LateEntries", "Please select the Employee "), Field::None,
                      PromptIcon::None);

    int id = 0;
    {
        // The transaction covers the re-check and the insert; commit is reached only on the insert
        // path.
        Transaction tx(db);
        if (!alreadyLate(db, b.employeeId, b.date, b.shift, 0)) {
            id = int(db.insert(u"tbllateemp"_s,
                               {{u"lt_EmpID"_s, b.employeeId},
                                {u"lt_dt"_s, b.date},
                                {u"lt_ShiftID"_s, b.shift},
                                {u"lt_remark"_s, form.remark},
                                {u"lt_lateby"_s, *lateBy},
                                {u"lt_reasonid"_s, form.reasonId}}));
            tx.commit();
        }
    }
    // A zero id means the re-check found an entry saved meanwhile, so the same duplicate message
    // is shown.
    if (id == 0)
        return refuse(alreadyLateText(b.employeeName, b.shift));
    prompter.information(QCoreApplication::translate("LateEntries", " Record Saved "));
    return Outcome {true, id, Field::None};
}

std::optional<Entry> load(Database &db, int lateId)
{
    // The LEFT JOIN keeps an entry whose employee row is missing; its name columns then come back
    // null.
    Query q = db.query(u"SELECT l.lt_id, l.lt_EmpID, e.emp_emplastname, e.emp_empfirstname, l.lt_dt, "
                       "l.lt_ShiftID, l.lt_lateby, l.lt_reasonid, l.lt_remark "
                       "FROM tbllateemp l LEFT JOIN tblemployee e ON e.emp_empid = l.lt_EmpID "
                       "WHERE l.lt_id = ?"_s,
                       {lateId});
    if (!q.next())
        return std::nullopt;
    // The reason is read with value(), not integer(), so Entry keeps it as a variant.
    return Entry {q.integer(0), q.integer(1), q.text(2),  q.text(3), q.date(4),
                  q.text(5),    q.time(6),    q.value(7), q.text(8)};
}

ChangeOutcome modify(Database &db, Prompter &prompter, const Change &change)
{
    // Refusals leave the entry unchanged and name the box that should take the focus.
    auto refuse = [&prompter](const QString &text, ChangeField focus = ChangeField::None) {
        prompter.message(text);
        return ChangeOutcome {false, focus};
    };
    // Checks run in the screen's field order and stop at the first gap.
    if (change.employeeId.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("LateEntries", "Please select Employee No."),
                      ChangeField::Employee);
    if (!change.date.isValid())
        return refuse(QCoreApplication::translate("LateEntries", "Please Fill Date"), ChangeField::Date);
    if (change.shift.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("LateEntries", "Please select Shift Id"),
                      ChangeField::Shift);
    const std::optional<QTime> time = ShiftTimes::typedTime(change.time);
    if (!time)
        return refuse(QCoreApplication::translate("LateEntries", "Please select Time"), ChangeField::Time);
    if (change.reasonId.isNull())
        return refuse(QCoreApplication::translate("LateEntries", "Please select Reason"),
                      ChangeField::Reason);
    // The same rules as a new entry: no longer than the shift, one entry per booking.
    const QTime total = Query::toTime(
        db.scalar(u"SELECT sft_totalhours FROM tblshift WHERE sft_shiftid = ?"_s, {change.shift}));
    // Compared in minutes as in save, against the length of the shift id now in the box rather
    // than the booking's shift.
    if (minutesOf(*time) > minutesOf(total))
        return refuse(QCoreApplication::translate("LateEntries", tooLate), ChangeField::Time);
    // The employee box is text, so the id that gets written is derived from that text through
    // leadingNumber.
    const int employeeId = int(FormData::leadingNumber(change.employeeId));
    // The entry being changed is excluded by its lateId, so it is not counted against itself.
    if (alreadyLate(db, employeeId, change.date, change.shift, change.lateId))
        return refuse(alreadyLateText(change.employeeName, change.shift));

    // Every column is rewritten, and the row is matched by lt_id alone.
    const int changed = db.update(u"tbllateemp"_s,
                                  {{u"lt_EmpID"_s, employeeId},
                                   {u"lt_dt"_s, change.date},
                                   {u"lt_ShiftID"_s, change.shift},
                                   {u"lt_lateby"_s, *time},
                                   {u"lt_remark"_s, change.remark},
                                   {u"lt_reasonid"_s, change.reasonId}},
                                  u"lt_id = ?"_s, {change.lateId});
    // An entry deleted meanwhile is not reported as modified.
    if (changed == 0)
        return ChangeOutcome {};
    prompter.message(QCoreApplication::translate("LateEntries", "Record Modified"));
    return ChangeOutcome {true, ChangeField::None};
}

// A No answer also returns 0 and deletes nothing. The message appears only when at least one row
// went, so ids whose rows are already gone produce no message.
int remove(Database &db, Prompter &prompter, const QList<int> &lateIds)
{
    if (lateIds.isEmpty() || !prompter.confirm(QCoreApplication::translate("LateEntries", "Do you want to Delete this Record")))
        return 0;
    const int deleted = AttendanceRows::deleteByIds(db, u"tbllateemp"_s, u"lt_id"_s, lateIds);
    if (deleted > 0)
        prompter.message(QCoreApplication::translate("LateEntries", "Record Deleted"));
    return deleted;
}

// The whole sum and its formatting come from HoursText::totalOf.
QString totalTime(const QStringList &texts)
{
    // Hours and two-digit minutes, as every hours total: "3:05", never "3:5".
    return HoursText::totalOf(texts);
}

} // namespace LateEntries
