/*
 * Turns held bookings (schedule status 1) into iCalendar text and remembers what each export
 * wrote, so a later export can revise or cancel the same events. heldBookings reads the bookings,
 * uid gives each one an identifier built from employee, date, shift and centre, and plan compares
 * them with the tblcalevent rows of earlier exports: an unchanged event keeps its sequence, a
 * changed one gets the next, and one no longer held is cancelled. toICalendar writes the events
 * with escaping and line folding, and exportCalendar stores the plan's changes and writes the file
 * inside one transaction, committing only after the file is saved. writeFile and the booking-list
 * toICalendar write bookings without reading or storing any earlier export.
 */
#include "reports/BookingCalendar.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace BookingCalendar {

namespace {

// A held booking: the shift is the employee's.
constexpr int heldStatus = 1;

// UTC in basic form, for example 20…T093000Z, as used by the timed DTSTART, DTEND and DTSTAMP
// values.
QByteArray utcStamp(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// TEXT values escape backslash, semicolon, comma and line breaks.
QByteArray escaped(const QString &text)
{
    // A carriage return is dropped and a line feed becomes \n, so a CRLF pair turns into a single
    // \n.
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out.toUtf8();
}

// Content lines longer than 75 octets go on over lines that start with a space, never
// splitting the bytes of one UTF-8 character.
void appendLine(QByteArray &out, const QByteArray &line)
{
    // A 200-byte ASCII line is written as 75 bytes, then 74 after the first space, then the last
    // 51.
    qsizetype start = 0;
    int limit = 75;
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
        // Moves the cut back while the byte there is a UTF-8 continuation byte (10xxxxxx), so
        // every folded line starts on the lead byte of a character.
        while (cut > start && (static_cast<unsigned char>(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += line.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = 74; // the leading space counts
    }
    out += line.mid(start);
    out += "\r\n";
}

} // namespace

QList<Booking> heldBookings(Database &db, const QList<int> &employeeIds, QDate from, QDate to)
{
    QList<Booking> bookings;
    // An empty list returns at once, so the query is never built with an empty IN list.
    if (employeeIds.isEmpty())
        return bookings;
    QStringList marks;
    // The bound values follow the placeholders: from, to, the held status, then one id per mark in
    // the IN list.
    QVariantList values {from, to, heldStatus};
    for (int id : employeeIds) {
        marks << QStringLiteral("?");
        values << id;
    }
    // Left joins keep a booking whose employee or shift row is missing; its name, description and
    // times then read empty or null.
    Query q = db.query(QStringLiteral("SELECT s.sc_EmpID, e.emp_emplastname, e.emp_empfirstname, s.sc_Dt, "
                                      "s.sc_ShiftID, f.sft_description, f.sft_starttime, f.sft_endtime "
                                      "FROM tblSchedule s "
                                      "LEFT JOIN tblemployee e ON e.emp_empid = s.sc_EmpID "
                                      "LEFT JOIN tblshift f ON f.sft_shiftid = s.sc_ShiftID "
                                      "WHERE s.sc_Dt >= ? AND s.sc_Dt <= ? AND s.sc_status = ? "
                                      "AND s.sc_EmpID IN (%1) "
                                      "ORDER BY s.sc_EmpID, s.sc_Dt, f.sft_starttime, s.sc_ID")
                           .arg(marks.join(QLatin1Char(','))),
                       values);
    while (q.next()) {
        Booking b;
        b.employeeId = q.integer(0);
        const QString last = q.text(1).trimmed();
        const QString first = q.text(2).trimmed();
        // Names read last name, a comma and first name, or just the last name when the first is
        // empty.
        b.employeeName = first.isEmpty() ? last : last + QStringLiteral(", ") + first;
        b.date = q.date(3);
        b.shift = q.text(4).trimmed();
        b.description = q.text(5).trimmed();
        b.start = q.time(6);
        b.end = q.time(7);
        bookings << b;
    }
    return bookings;
}

// The UID joins employee id, date as yyyyMMdd and the upper-cased, percent-encoded shift id:
// employee 12 with shift am 1 gives 12-yyyyMMdd-AM%201. The shift is upper-cased, so ids differing
// only in case share one UID, and a non-empty centre id is appended after a dash before the fixed
// domain.
QString uid(const Booking &booking, const QString &centreId)
{
    const QString centre = centreId.isEmpty() ? QString() : QLatin1Char('-') + centreId;
    return QStringLiteral("%1-%2-%3%4@rotaweave")
        .arg(booking.employeeId)
        .arg(booking.date.toString(QStringLiteral("yyyyMMdd")),
             QString::fromLatin1(booking.shift.toUpper().toUtf8().toPercentEncoding()), centre);
}

namespace {

// The event's start and end properties as written ("DTSTART:…Z" or "DTSTART;VALUE=DATE:…").
std::pair<QByteArray, QByteArray> times(const Booking &b, const QTimeZone &zone)
{
    // Only with both times valid is the event timed; otherwise it is written as an all-day event.
    if (b.start.isValid() && b.end.isValid()) {
        const QDateTime start(b.date, b.start, zone);
        // A shift that ends before (or when) it starts runs past midnight.
        const QDateTime end(b.end > b.start ? b.date : b.date.addDays(1), b.end, zone);
        return {"DTSTART:" + utcStamp(start), "DTEND:" + utcStamp(end)};
    }
    // All-day events end on the next date, since the DATE end is exclusive, so the event covers
    // the booking's day alone.
    return {"DTSTART;VALUE=DATE:" + b.date.toString(QStringLiteral("yyyyMMdd")).toLatin1(),
            "DTEND;VALUE=DATE:" + b.date.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1()};
}

// The shift id, followed by its description when there is one.
QString summaryOf(const Booking &b)
{
    return b.description.isEmpty() ? b.shift : b.shift + QStringLiteral(" ") + b.description;
}

// Empty when the booking has no employee name, and appendEvent then leaves DESCRIPTION out.
QString descriptionOf(const Booking &b)
{
    return b.employeeName.isEmpty()
        ? QString()
        : QCoreApplication::translate("BookingCalendar", "Employee: ") + b.employeeName;
}

void appendEvent(QByteArray &out, const Event &event, const QByteArray &start, const QByteArray &end,
                 const QString &summary, const QString &description, const QDateTime &stamp)
{
    appendLine(out, "BEGIN:VEVENT");
    appendLine(out, "UID:" + escaped(event.uid));
    appendLine(out, "DTSTAMP:" + utcStamp(stamp));
    appendLine(out, start);
    appendLine(out, end);
    // A sequence of 0 is not written; each revision from plan raises it so calendars replace the
    // older copy.
    if (event.sequence > 0)
        appendLine(out, "SEQUENCE:" + QByteArray::number(event.sequence));
    appendLine(out, "SUMMARY:" + escaped(summary));
    if (!description.isEmpty())
        appendLine(out, "DESCRIPTION:" + escaped(description));
    // A cancelled event is also marked transparent, so it no longer counts as busy time.
    if (event.cancelled) {
        appendLine(out, "STATUS:CANCELLED");
        appendLine(out, "TRANSP:TRANSPARENT");
    } else {
        appendLine(out, "STATUS:CONFIRMED");
        appendLine(out, "TRANSP:OPAQUE");
    }
    appendLine(out, "END:VEVENT");
}

} // namespace

// Writes the calendar header, each event and the footer, with every line passed through appendLine
// for folding and CRLF endings.
QByteArray toICalendar(const Calendar &calendar, const QDateTime &stamp, const QTimeZone &zone)
{
    QByteArray out;
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:-//Quorrin//Rotaweave//EN");
    appendLine(out, "CALSCALE:GREGORIAN");
    appendLine(out, "METHOD:PUBLISH");
    if (!calendar.name.isEmpty())
        appendLine(out, "X-WR-CALNAME:" + escaped(calendar.name));
    for (const Event &event : calendar.events) {
        // An event carrying its own start text is one rebuilt from an earlier export and is
        // written with the start, end, summary and description stored then; the others are derived
        // from their booking.
        if (!event.start.isEmpty()) {
            appendEvent(out, event, event.start, event.end, event.summary, event.description, stamp);
            continue;
        }
        const auto [start, end] = times(event.booking, zone);
        appendEvent(out, event, start, end, summaryOf(event.booking), descriptionOf(event.booking), stamp);
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}

// Every booking becomes a new event with sequence 0, not cancelled, and a UID built without a
// centre id argument.
QByteArray toICalendar(const QList<Booking> &bookings, const QDateTime &stamp, const QTimeZone &zone)
{
    Calendar calendar;
    for (const Booking &b : bookings)
        calendar.events << Event {b, uid(b), 0, false, {}, {}, {}, {}};
    return toICalendar(calendar, stamp, zone);
}

QString centreId(Database &db)
{
    return db.scalar(QStringLiteral("SELECT meta_value FROM tblmeta WHERE meta_key = ?"),
                     {QStringLiteral("centre_id")})
        .toString();
}

// Names the calendar as the distinct call centres, comma-joined in first-seen order, or a fixed
// name when none is set, then a colon and who it covers.
QString calendarName(Database &db, const QList<int> &employeeIds)
{
    if (employeeIds.isEmpty())
        return {};
    QStringList marks;
    QVariantList values;
    for (int id : employeeIds) {
        marks << QStringLiteral("?");
        values << id;
    }
    Query q = db.query(QStringLiteral("SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, p.po_position, "
                                      "t.tl_id, t.tl_lastname, t.tl_firstname FROM tblemployee e "
                                      "LEFT JOIN tblposition p ON p.po_positionid = e.emp_positionid "
                                      "LEFT JOIN tblteamleader t ON t.tl_id = e.emp_teamleaderid "
                                      "WHERE e.emp_empid IN (%1) ORDER BY e.emp_empid")
                           .arg(marks.join(QLatin1Char(','))),
                       values);
    QStringList centres;
    QString employee;
    QSet<int> leaders;
    QString leader;
    int count = 0;
    while (q.next()) {
        ++count;
        const QString centre = q.text(3).trimmed();
        if (!centre.isEmpty() && !centres.contains(centre))
            centres << centre;
        const QString last = q.text(1).trimmed();
        const QString first = q.text(2).trimmed();
        employee = first.isEmpty() ? last : last + QStringLiteral(", ") + first;
        // A null team leader counts as 0, so one employee without a leader stops the team name
        // from being used.
        leaders << (q.isNull(4) ? 0 : q.integer(4));
        leader = (q.text(5).trimmed() + QLatin1Char(' ') + q.text(6).trimmed()).trimmed();
    }
    const QString where = centres.isEmpty() ? QStringLiteral("Rotaweave") : centres.join(QStringLiteral(", "));
    QString who;
    // One employee row found gives that employee's name; several rows sharing one non-zero leader
    // with a non-empty name give the team form; any other case gives the count of rows found.
    if (count == 1)
        who = employee;
    else if (leaders.size() == 1 && !leaders.contains(0) && !leader.isEmpty())
        who = QCoreApplication::translate("BookingCalendar", "team of %1").arg(leader);
    else
        who = QCoreApplication::translate("BookingCalendar", "%n employee(s)", nullptr, count);
    return where + QStringLiteral(": ") + who;
}

namespace {

// What an earlier export put in the calendar.
struct Exported
{
    // The tblcalevent row id; 0 means no row yet, so exportCalendar inserts instead of updating.
    qint64 id = 0;
    int employeeId = 0;
    QDate date;
    int sequence = 0;
    bool cancelled = false;
    QString summary, description;
    QByteArray start, end;
};

// Stored events of the employees whose date lies in the range, keyed by UID; a later row with the
// same UID replaces an earlier one in the hash.
QHash<QString, Exported> exportedEvents(Database &db, const QList<int> &employeeIds, QDate from, QDate to)
{
    QHash<QString, Exported> found;
    if (employeeIds.isEmpty())
        return found;
    QStringList marks;
    QVariantList values {from, to};
    for (int id : employeeIds) {
        marks << QStringLiteral("?");
        values << id;
    }
    Query q = db.query(QStringLiteral("SELECT ce_ID, ce_EmpID, ce_UID, ce_Dt, ce_Sequence, ce_Cancelled, "
                                      "ce_Summary, ce_Description, ce_Start, ce_End FROM tblcalevent "
                                      "WHERE ce_Dt >= ? AND ce_Dt <= ? AND ce_EmpID IN (%1) ORDER BY ce_Dt, ce_ID")
                           .arg(marks.join(QLatin1Char(','))),
                       values);
    while (q.next()) {
        Exported e;
        e.id = q.integer(0);
        e.employeeId = q.integer(1);
        e.date = q.date(3);
        e.sequence = q.integer(4);
        e.cancelled = q.integer(5) != 0;
        e.summary = q.text(6);
        e.description = q.text(7);
        e.start = q.text(8).toLatin1();
        e.end = q.text(9).toLatin1();
        found.insert(q.text(2), e);
    }
    return found;
}

// The calendar and the changes to remember: per UID the sequence and state written.
struct Plan
{
    Calendar calendar;
    QHash<QString, Exported> exported; // as read
    QList<std::pair<QString, Exported>> remember; // new or changed rows, by UID
};

// The event list comes from the current held bookings plus cancellations of stored events that
// vanished. Only rows that change are queued in remember, so an export with nothing changed writes
// no database rows.
Plan plan(Database &db, const QList<int> &employeeIds, QDate from, QDate to, const QTimeZone &zone)
{
    Plan p;
    p.calendar.name = calendarName(db, employeeIds);
    const QString centre = centreId(db);
    p.exported = exportedEvents(db, employeeIds, from, to);
    QSet<QString> held;
    for (const Booking &b : heldBookings(db, employeeIds, from, to)) {
        Event event {b, uid(b, centre), 0, false, {}, {}, {}, {}};
        // Bookings with the same employee, date and upper-cased shift share a UID; only the first
        // in query order becomes an event.
        if (held.contains(event.uid))
            continue; // one event per employee, date and shift
        held << event.uid;
        const auto [start, end] = times(b, zone);
        Exported now;
        now.employeeId = b.employeeId;
        now.date = b.date;
        now.summary = summaryOf(b);
        now.description = descriptionOf(b);
        now.start = start;
        now.end = end;
        const auto before = p.exported.constFind(event.uid);
        if (before != p.exported.cend()) {
            now.id = before->id;
            // A stored event that was cancelled counts as changed, so a booking held again is
            // revived with the next sequence.
            const bool same = !before->cancelled && before->summary == now.summary
                && before->description == now.description && before->start == start && before->end == end;
            now.sequence = same ? before->sequence : before->sequence + 1;
            if (!same)
                p.remember << std::pair {event.uid, now};
        } else {
            // A UID never exported starts at sequence 0 with id 0, so it is inserted.
            p.remember << std::pair {event.uid, now};
        }
        event.sequence = now.sequence;
        p.calendar.events << event;
    }
    // Every event an earlier export wrote for these dates that is no longer held: cancelled, so
    // the employee's calendar drops it. One already cancelled is repeated as it was.
    QList<std::pair<QString, Exported>> gone;
    for (auto it = p.exported.cbegin(); it != p.exported.cend(); ++it) {
        // Only stored events of these employees and dates are read, so cancellations never reach
        // other employees or dates outside the range.
        if (!held.contains(it.key()))
            gone << std::pair {it.key(), *it};
    }
    // QHash order is arbitrary, so the cancelled events are sorted by date, then UID, to write
    // them in a stable order.
    std::sort(gone.begin(), gone.end(),
              [](const auto &a, const auto &b) { return std::pair(a.second.date, a.first) < std::pair(b.second.date, b.first); });
    // The pair is copied, so raising the sequence here leaves p.exported as read.
    for (auto [key, e] : gone) {
        // Cancelled once: the sequence rises and the row is stored only on the first export that
        // finds the event gone.
        if (!e.cancelled) {
            e.cancelled = true;
            ++e.sequence;
            p.remember << std::pair {key, e};
        }
        Booking b;
        b.employeeId = e.employeeId;
        b.date = e.date;
        // The stored start, end, summary and description are reused, since no booking is left to
        // derive them from.
        p.calendar.events << Event {b, key, e.sequence, true, e.start, e.end, e.summary, e.description};
    }
    return p;
}

} // namespace

// Builds the same calendar an export would write, in the system time zone, without storing
// anything or writing a file.
Calendar calendar(Database &db, const QList<int> &employeeIds, QDate from, QDate to)
{
    return plan(db, employeeIds, from, to, QTimeZone::systemTimeZone()).calendar;
}

bool exportCalendar(Database &db, const QList<int> &employeeIds, QDate from, QDate to, const QDateTime &stamp,
                    const QString &path, QString *error, int *events, const QTimeZone &zone)
{
    // Read again inside the write transaction: two workstations exporting the same employee at
    // once take turns, and the second sees the first one's sequences.
    Transaction tx(db);
    // The plan is built after the transaction opens, so its reads see the sequences committed by
    // any earlier export.
    const Plan p = plan(db, employeeIds, from, to, zone);
    for (const auto &[key, e] : p.remember) {
        const QVariantList values {e.employeeId, e.date,        e.sequence, e.cancelled ? 1 : 0, e.summary,
                                   e.description, QString::fromLatin1(e.start), QString::fromLatin1(e.end)};
        // Rows read from tblcalevent carry their id and are updated; new UIDs are inserted with
        // the UID as the last value.
        if (e.id > 0)
            db.execute(QStringLiteral("UPDATE tblcalevent SET ce_EmpID = ?, ce_Dt = ?, ce_Sequence = ?, "
                                      "ce_Cancelled = ?, ce_Summary = ?, ce_Description = ?, ce_Start = ?, "
                                      "ce_End = ? WHERE ce_ID = ?"),
                       values + QVariantList {e.id});
        else
            db.execute(QStringLiteral("INSERT INTO tblcalevent (ce_EmpID, ce_Dt, ce_Sequence, ce_Cancelled, "
                                      "ce_Summary, ce_Description, ce_Start, ce_End, ce_UID) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values + QVariantList {key});
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file at
    // that path as it was.
    QSaveFile file(path);
    const QByteArray text = toICalendar(p.calendar, stamp, zone);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false; // the transaction rolls back: nothing is remembered
    }
    tx.commit();
    if (events)
        *events = int(p.calendar.events.size());
    return true;
}

// Writes the bookings without reading or storing any earlier export, so each UID goes out with
// sequence 0 every time.
bool writeFile(const QList<Booking> &bookings, const QDateTime &stamp, const QString &path, QString *error)
{
    QSaveFile file(path);
    const QByteArray text = toICalendar(bookings, stamp);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

namespace {
QString chosenPath(const QString &name, FileChooser &chooser)
{
    // Every run of characters that are not allowed in file names on common systems becomes one
    // underscore: A/B: C becomes A_B_ C. An empty name falls back to Shifts.
    QString stem = name.trimmed();
    stem.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]+")), QStringLiteral("_"));
    return chooser.chooseFileToSave(
        QCoreApplication::translate("BookingCalendar", "Save the calendar"),
        (stem.isEmpty() ? QCoreApplication::translate("BookingCalendar", "Shifts") : stem)
            + QStringLiteral(".ics"),
        QCoreApplication::translate("BookingCalendar", "Calendars (*.ics)"));
}
} // namespace

bool saveChosen(Database &db, const QList<int> &employeeIds, QDate from, QDate to, const QDateTime &stamp,
                const QString &name, FileChooser &chooser, Prompter &prompter)
{
    const QString path = chosenPath(name, chooser);
    // An empty path from the chooser ends here with no message and nothing exported.
    if (path.isEmpty())
        return false;
    QString error;
    // A failure shows the file error; the transaction inside exportCalendar has already been
    // dropped, so no events are remembered.
    if (!exportCalendar(db, employeeIds, from, to, stamp, path, &error)) {
        prompter.critical(QCoreApplication::translate("BookingCalendar", "The calendar could not be written: ") + error);
        return false;
    }
    prompter.information(QCoreApplication::translate("BookingCalendar", "The calendar was saved as ") + QDir::toNativeSeparators(path));
    return true;
}

// The same dialog and messages as the database version, but the bookings are written as given with
// writeFile, with nothing read or stored.
bool saveChosen(const QList<Booking> &bookings, const QDateTime &stamp, const QString &name,
                FileChooser &chooser, Prompter &prompter)
{
    QString stem = name.trimmed();
    stem.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]+")), QStringLiteral("_"));
    const QString path = chooser.chooseFileToSave(
        QCoreApplication::translate("BookingCalendar", "Save the calendar"),
        (stem.isEmpty() ? QCoreApplication::translate("BookingCalendar", "Shifts") : stem)
            + QStringLiteral(".ics"),
        QCoreApplication::translate("BookingCalendar", "Calendars (*.ics)"));
    // An empty path from the chooser ends here with no message and no file written.
    if (path.isEmpty())
        return false;
    QString error;
    if (!writeFile(bookings, stamp, path, &error)) {
        prompter.critical(QCoreApplication::translate("BookingCalendar", "The calendar could not be written: ") + error);
        return false;
    }
    prompter.information(QCoreApplication::translate("BookingCalendar", "The calendar was saved as ") + QDir::toNativeSeparators(path));
    return true;
}

} // namespace BookingCalendar
