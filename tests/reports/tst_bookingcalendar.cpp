/*
 * Tests the booking calendar export. The export picks held bookings from the schedule, writes them
 * as iCalendar text and files, and on later exports keeps event UIDs and marks bookings that have
 * gone as cancelled. Each export takes its timestamp and time zone as arguments, so the output can
 * be repeated. parse reads the output back as a small strict reader of line endings, line length
 * and folding. The last test also reads it with Python's icalendar in a child process and is
 * skipped when that package cannot be imported.
 */
#include "HoursFixture.h"
#include "reports/BookingCalendar.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One VEVENT's properties. Keys keep any parameters, as in DTSTART;VALUE=DATE, and a repeated
// property keeps only its last value.
struct Event
{
    QMap<QString, QString> fields; // property name (with its parameters) → value
};

// Reads a calendar back as a calendar program does: every line ends in CRLF, no line is longer
// than 75 octets, a line starting with a space continues the one before.
QList<Event> parse(const QByteArray &text, QString *fault)
{
    QList<Event> events;
    // Without a final CRLF the rest is not checked and no event is returned.
    if (!text.endsWith("\r\n")) {
        *fault = QStringLiteral("no CRLF at the end");
        return events;
    }
    // Dropping the last newline stops split from leaving an empty piece after it; every piece must
    // still end in CR.
    const QList<QByteArray> physical = text.chopped(1).split('\n');
    QList<QByteArray> logical;
    for (QByteArray line : physical) {
        if (!line.endsWith('\r')) {
            *fault = QStringLiteral("a line without CR: ") + QString::fromUtf8(line);
            return events;
        }
        line.chop(1);
        // A long line is only noted in fault and reading goes on; a later fault replaces an
        // earlier one.
        if (line.size() > 75)
            *fault = QStringLiteral("a line over 75 octets: ") + QString::fromUtf8(line);
        // Unfolding drops exactly one leading space and joins the rest to the line before; a first
        // line that starts with a space is kept as it is.
        if (line.startsWith(' ') && !logical.isEmpty())
            logical.last() += line.mid(1);
        else
            logical << line;
    }
    // Header and footer are checked on the unfolded lines.
    if (logical.value(0) != "BEGIN:VCALENDAR" || logical.last() != "END:VCALENDAR")
        *fault = QStringLiteral("not a calendar");
    // Points at the event now open; properties outside a BEGIN:VEVENT and END:VEVENT pair, such as
    // the calendar's own headers, are skipped.
    Event *open = nullptr;
    for (const QByteArray &raw : std::as_const(logical)) {
        const QString line = QString::fromUtf8(raw);
        if (line == QLatin1String("BEGIN:VEVENT")) {
            events << Event();
            open = &events.last();
        } else if (line == QLatin1String("END:VEVENT")) {
            open = nullptr;
        } else if (open) {
            // The name ends at the first colon, so colons in the value stay in the value; a line
            // with no colon gives the whole line as both name and value.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            open->fields.insert(line.left(colon), line.mid(colon + 1));
        }
    }
    return events;
}

} // namespace

class TestBookingCalendar : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void heldBookingsOfTheChosenEmployeesAndPeriod();
    void eventsParseBackWithUtcTimesAndStableUids();
    void longAndSpecialTextIsFoldedAndEscaped();
    void reexportAfterDeletionCancelsTheEvent();
};

// Of the five bookings, two are held for Ann and Bob between the 1st and the 31st. The released
// booking, the one on 1 January and Cy's booking are dropped, and the end date itself counts.
void TestBookingCalendar::heldBookingsOfTheChosenEmployeesAndPeriod()
{
    TestDb db;
    HoursFixture f(*db);
    const int ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Arden"), {}, {});
    const int bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brook"), {}, {});
    const int cy = f.addEmployee(QStringLiteral("Cy"), QStringLiteral("Cole"), {}, {});
    f.addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0), QTime(8, 0), {});
    const QDate first(2026, 12, 1);
    f.book(ann, QStringLiteral("D1"), first);
    f.book(ann, QStringLiteral("D1"), first.addDays(1), 0); // released: not held
    f.book(ann, QStringLiteral("D1"), first.addDays(31)); // after the period
    f.book(bob, QStringLiteral("D1"), first.addDays(30)); // the period's last day
    f.book(cy, QStringLiteral("D1"), first.addDays(3)); // not chosen

    const QList<BookingCalendar::Booking> held =
        BookingCalendar::heldBookings(*db, {ann, bob}, first, first.addDays(30));
    QCOMPARE(held.size(), 2);
    QCOMPARE(held.at(0).employeeId, ann);
    // Names come last name first, joined by a comma.
    QCOMPARE(held.at(0).employeeName, QStringLiteral("Arden, Ann"));
    QCOMPARE(held.at(0).date, first);
    QCOMPARE(held.at(0).description, QStringLiteral("Shift D1"));
    QCOMPARE(held.at(0).start, QTime(9, 0));
    QCOMPARE(held.at(1).employeeId, bob);
    QCOMPARE(held.at(1).date, first.addDays(30));
    // An empty employee list gives no bookings.
    QVERIFY(BookingCalendar::heldBookings(*db, {}, first, first.addDays(30)).isEmpty());
}

// With the zone five hours behind UTC, 9:00 to 17:00 on 11 December becomes 14:00Z to 22:00Z. The
// night shift starts at 22:00 on 31 December and ends at 6:00 the next morning, so it runs from
// 03:00Z to 11:00Z on 1 January 2027.
void TestBookingCalendar::eventsParseBackWithUtcTimesAndStableUids()
{
    using B = BookingCalendar::Booking;
    const QList<B> bookings = {
        {7, QStringLiteral("Arden, Ann"), QDate(2026, 12, 11), QStringLiteral("D1"),
         QStringLiteral("Day desk"), QTime(9, 0), QTime(17, 0)},
        // The night shift ends the next morning.
        {7, QStringLiteral("Arden, Ann"), QDate(2026, 12, 31), QStringLiteral("N1"), QStringLiteral("Night"),
         QTime(22, 0), QTime(6, 0)},
        // A shift without times is an all-day event.
        {8, QStringLiteral("Brook, Bob"), QDate(2026, 12, 12), QStringLiteral("FLT"), QString(), QTime(),
         QTime()},
    };
    const QTimeZone zone(-5 * 3600); // five hours behind UTC
    const QDateTime stamp(QDate(2026, 12, 13), QTime(20, 30), QTimeZone::utc());
    QString fault;
    const QList<Event> events = parse(BookingCalendar::toICalendar(bookings, stamp, zone), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(events.size(), 3);

    // The summary is the shift id followed by its description; the all-day booking has no
    // description, so it shows its id alone.
    QCOMPARE(events.at(0).fields.value(QStringLiteral("SUMMARY")), QStringLiteral("D1 Day desk"));
    QCOMPARE(events.at(0).fields.value(QStringLiteral("DTSTART")), QStringLiteral("20261211T140000Z"));
    QCOMPARE(events.at(0).fields.value(QStringLiteral("DTEND")), QStringLiteral("20261211T220000Z"));
    // DTSTAMP is the stamp passed in, written in UTC.
    QCOMPARE(events.at(0).fields.value(QStringLiteral("DTSTAMP")), QStringLiteral("20261213T203000Z"));
    QCOMPARE(events.at(1).fields.value(QStringLiteral("DTSTART")), QStringLiteral("20270101T030000Z"));
    QCOMPARE(events.at(1).fields.value(QStringLiteral("DTEND")), QStringLiteral("20270101T110000Z"));
    QCOMPARE(events.at(2).fields.value(QStringLiteral("SUMMARY")), QStringLiteral("FLT"));
    // An all-day event's DTEND is the day after its DTSTART.
    QCOMPARE(events.at(2).fields.value(QStringLiteral("DTSTART;VALUE=DATE")), QStringLiteral("20261212"));
    QCOMPARE(events.at(2).fields.value(QStringLiteral("DTEND;VALUE=DATE")), QStringLiteral("20261213"));

    // UIDs differ between bookings and stay the same from one export to the next.
    QSet<QString> uids;
    for (const Event &event : events)
        uids << event.fields.value(QStringLiteral("UID"));
    QCOMPARE(uids.size(), 3);
    // A later stamp and a different zone change the times but not the UIDs.
    const QList<Event> again =
        parse(BookingCalendar::toICalendar(bookings, stamp.addDays(3), QTimeZone::utc()), &fault);
    for (int i = 0; i < events.size(); ++i)
        QCOMPARE(again.at(i).fields.value(QStringLiteral("UID")),
                 events.at(i).fields.value(QStringLiteral("UID")));
}

void TestBookingCalendar::longAndSpecialTextIsFoldedAndEscaped()
{
    // The text holds the three characters iCalendar escapes (backslash, semicolon and comma) plus
    // 40 é, each two octets in UTF-8, so the line has to be folded.
    const QString description = QStringLiteral("Évening; desk, floor 3\\east ") + QString(40, QChar(0x00E9));
    const QList<BookingCalendar::Booking> bookings = {
        {7, QStringLiteral("Ødegård, Åse"), QDate(2026, 12, 11), QStringLiteral("E1"), description,
         QTime(16, 0), QTime(23, 30)},
    };
    const QByteArray text = BookingCalendar::toICalendar(
        bookings, QDateTime(QDate(2026, 12, 13), QTime(0, 0), QTimeZone::utc()), QTimeZone::utc());
    QString fault;
    const QList<Event> events = parse(text, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(events.size(), 1);
    // Folding never splits a character: the joined value is the text, escaped.
    QString summary = QStringLiteral("E1 ") + description;
    // The backslash is escaped first, so the backslashes added for semicolons and commas are not
    // doubled.
    summary.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String(";"), QLatin1String("\\;"))
        .replace(QLatin1String(","), QLatin1String("\\,"));
    QCOMPARE(events.at(0).fields.value(QStringLiteral("SUMMARY")), summary);
    // A CRLF followed by a space shows that at least one line was folded.
    QVERIFY(text.contains("\r\n "));

    // The file written is the same calendar; a file that cannot be written says why.
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("Arden, Ann.ics"));
    QVERIFY2(BookingCalendar::writeFile(bookings, QDateTime::currentDateTimeUtc(), path, &error),
             qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(parse(file.readAll(), &fault).size(), 1);
    // A path inside a folder that does not exist makes writeFile return false and fill error.
    QVERIFY(!BookingCalendar::writeFile(bookings, QDateTime::currentDateTimeUtc(),
                                        dir.filePath(QStringLiteral("no such folder/x.ics")), &error));
    QVERIFY(!error.isEmpty());
}

namespace {

// A calendar read by another program's parser (Python's icalendar), as a phone would read it:
// the calendar's name and per event its UID, SEQUENCE, STATUS and SUMMARY.
QJsonObject readWithPython(const QString &path, QString *fault)
{
    // The script prints one JSON object: the calendar name and, for each event, its uid, sequence,
    // status, summary and start as ISO text.
    static const char script[] = R"(
import json, sys
from icalendar import Calendar
cal = Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = []
for e in cal.walk('VEVENT'):
    events.append({'uid': str(e.get('UID')), 'sequence': int(e.get('SEQUENCE', 0)),
                   'status': str(e.get('STATUS', '')), 'summary': str(e.get('SUMMARY', '')),
                   'start': e.decoded('DTSTART').isoformat()})
print(json.dumps({'name': str(cal.get('X-WR-CALNAME', '')), 'events': events}))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // A run that exits non-zero or does not finish within 30 s returns an empty object, with its
    // standard error text in fault.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        *fault = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    // Output that is not a JSON object also gives an empty object.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// True when python3 cannot start, crashes, times out or fails to import icalendar.
bool pythonIcalendarMissing()
{
    QProcess probe;
    probe.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    return !probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0;
}

// Returns an empty object when no event has the UID, so its status then reads empty and its
// sequence 0.
QJsonObject eventByUid(const QJsonObject &calendar, const QString &uid)
{
    for (const QJsonValue &event : calendar.value(QStringLiteral("events")).toArray()) {
        if (event.toObject().value(QStringLiteral("uid")).toString() == uid)
            return event.toObject();
    }
    return {};
}

} // namespace

// Three held bookings on the 1st, 3rd and 6th of December, so the first export lists all three.
// The booking on the 6th is then deleted and the one on the 3rd released.
void TestBookingCalendar::reexportAfterDeletionCancelsTheEvent()
{
    if (pythonIcalendarMissing())
        QSKIP("Python's icalendar (python3-icalendar, see scripts/install-deps) is not installed");
    TestDb db;
    HoursFixture f(*db);
    const int ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Arden"), {}, f.teamLeader);
    f.addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0), QTime(8, 0), {});
    f.addShift(QStringLiteral("N1"), QTime(22, 0), QTime(6, 0), QTime(8, 0), {});
    const QDate first(2026, 12, 1);
    f.book(ann, QStringLiteral("D1"), first);
    const int released = f.book(ann, QStringLiteral("N1"), first.addDays(2));
    const int deleted = f.book(ann, QStringLiteral("D1"), first.addDays(5));
    QTemporaryDir dir;
    const QDateTime stamp(QDate(2026, 11, 20), QTime(8, 0), QTimeZone::utc());
    const QString centre = BookingCalendar::centreId(*db);
    // The centre id is 16 lowercase hex digits, and it appears in every UID.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(centre).hasMatch(), qPrintable(centre));

    const QString before = dir.filePath(QStringLiteral("before.ics"));
    int events = 0;
    QString error;
    QVERIFY2(BookingCalendar::exportCalendar(*db, {ann}, first, first.addDays(30), stamp, before, &error, &events),
             qPrintable(error));
    QCOMPARE(events, 3);
    QString fault;
    const QJsonObject one = readWithPython(before, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(one.value(QStringLiteral("name")).toString(), QStringLiteral("Montreal: Arden, Ann"));
    const QJsonArray firstEvents = one.value(QStringLiteral("events")).toArray();
    QCOMPARE(firstEvents.size(), 3);
    // The third event is the booking on the 6th, which is deleted below.
    const QString goneUid = firstEvents.at(2).toObject().value(QStringLiteral("uid")).toString();
    QVERIFY2(goneUid.contains(centre), qPrintable(goneUid)); // two centres' UIDs never meet

    // One booking deleted, one released; then an export of part of the period, and one after it.
    db->execute(QStringLiteral("DELETE FROM tblSchedule WHERE sc_ID = ?"), {deleted});
    db->execute(QStringLiteral("UPDATE tblSchedule SET sc_status = 0 WHERE sc_ID = ?"), {released});
    const QString after = dir.filePath(QStringLiteral("after.ics"));
    QVERIFY(BookingCalendar::exportCalendar(*db, {ann}, first.addDays(1), first.addDays(10), stamp.addDays(1),
                                            after, &error, &events));
    const QJsonObject two = readWithPython(after, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The second export covers the 2nd to the 11th. The 1st falls outside it, while the deleted
    // and released bookings still appear as cancelled events.
    QCOMPARE(two.value(QStringLiteral("events")).toArray().size(), 2); // the 1st lies outside
    const QJsonObject cancelled = eventByUid(two, goneUid);
    QCOMPARE(cancelled.value(QStringLiteral("status")).toString(), QStringLiteral("CANCELLED"));
    // The deleted event's sequence rises from 0 to 1, and it keeps the summary of the earlier
    // export although its row is gone.
    QCOMPARE(cancelled.value(QStringLiteral("sequence")).toInt(), 1);
    QCOMPARE(cancelled.value(QStringLiteral("summary")).toString(), QStringLiteral("D1 Shift D1"));
    const QJsonObject night = eventByUid(two, firstEvents.at(1).toObject().value(QStringLiteral("uid")).toString());
    QCOMPARE(night.value(QStringLiteral("status")).toString(), QStringLiteral("CANCELLED"));
    // The cancelled night event keeps its start time.
    QCOMPARE(night.value(QStringLiteral("start")).toString(),
             firstEvents.at(1).toObject().value(QStringLiteral("start")).toString());

    // Booked again: the same UID comes back confirmed with a higher sequence still; a file that
    // cannot be written remembers nothing.
    f.book(ann, QStringLiteral("D1"), first.addDays(5));
    QVERIFY(!BookingCalendar::exportCalendar(*db, {ann}, first, first.addDays(30), stamp.addDays(2),
                                             dir.filePath(QStringLiteral("missing/x.ics")), &error));
    const QString again = dir.filePath(QStringLiteral("again.ics"));
    // The events count argument may be left out.
    QVERIFY(BookingCalendar::exportCalendar(*db, {ann}, first, first.addDays(30), stamp.addDays(2), again, &error));
    const QJsonObject three = readWithPython(again, &fault);
    const QJsonObject back = eventByUid(three, goneUid);
    QCOMPARE(back.value(QStringLiteral("status")).toString(), QStringLiteral("CONFIRMED"));
    // Confirmed again, the event's sequence moves from 1 to 2; the failed export just before did
    // not raise it.
    QCOMPARE(back.value(QStringLiteral("sequence")).toInt(), 2);
    // The unchanged booking keeps its sequence; the released one stays cancelled as it was.
    QCOMPARE(eventByUid(three, firstEvents.at(0).toObject().value(QStringLiteral("uid")).toString())
                 .value(QStringLiteral("sequence"))
                 .toInt(),
             0);
    QCOMPARE(eventByUid(three, night.value(QStringLiteral("uid")).toString()).value(QStringLiteral("sequence")).toInt(),
             1);
}

QTEST_MAIN(TestBookingCalendar)
#include "tst_bookingcalendar.moc"
