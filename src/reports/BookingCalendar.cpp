#include "reports/BookingCalendar.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace BookingCalendar {

namespace {

// A held booking: the shift is the employee's.
constexpr int heldStatus = 1;

QByteArray utcStamp(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// TEXT values escape backslash, semicolon, comma and line breaks.
QByteArray escaped(const QString &text)
{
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
    qsizetype start = 0;
    int limit = 75;
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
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
    if (employeeIds.isEmpty())
        return bookings;
    QStringList marks;
    QVariantList values {from, to, heldStatus};
    for (int id : employeeIds) {
        marks << QStringLiteral("?");
        values << id;
    }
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

QString uid(const Booking &booking)
{
    return QStringLiteral("%1-%2-%3@rotaweave")
        .arg(booking.employeeId)
        .arg(booking.date.toString(QStringLiteral("yyyyMMdd")),
             QString::fromLatin1(booking.shift.toUpper().toUtf8().toPercentEncoding()));
}

QByteArray toICalendar(const QList<Booking> &bookings, const QDateTime &stamp, const QTimeZone &zone)
{
    QByteArray out;
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:-//Quorrin//Rotaweave//EN");
    appendLine(out, "CALSCALE:GREGORIAN");
    appendLine(out, "METHOD:PUBLISH");
    for (const Booking &b : bookings) {
        appendLine(out, "BEGIN:VEVENT");
        appendLine(out, "UID:" + escaped(uid(b)));
        appendLine(out, "DTSTAMP:" + utcStamp(stamp));
        if (b.start.isValid() && b.end.isValid()) {
            const QDateTime start(b.date, b.start, zone);
            // A shift that ends before (or when) it starts runs past midnight.
            const QDateTime end(b.end > b.start ? b.date : b.date.addDays(1), b.end, zone);
            appendLine(out, "DTSTART:" + utcStamp(start));
            appendLine(out, "DTEND:" + utcStamp(end));
        } else {
            appendLine(out, "DTSTART;VALUE=DATE:" + b.date.toString(QStringLiteral("yyyyMMdd")).toLatin1());
            appendLine(
                out, "DTEND;VALUE=DATE:" + b.date.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1());
        }
        const QString summary =
            b.description.isEmpty() ? b.shift : b.shift + QStringLiteral(" ") + b.description;
        appendLine(out, "SUMMARY:" + escaped(summary));
        if (!b.employeeName.isEmpty())
            appendLine(out, "DESCRIPTION:" + escaped(QStringLiteral("Employee: ") + b.employeeName));
        appendLine(out, "TRANSP:OPAQUE");
        appendLine(out, "END:VEVENT");
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}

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

bool saveChosen(const QList<Booking> &bookings, const QDateTime &stamp, const QString &name,
                FileChooser &chooser, Prompter &prompter)
{
    QString stem = name.trimmed();
    stem.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]+")), QStringLiteral("_"));
    const QString path =
        chooser.chooseFileToSave(QStringLiteral("Save the calendar"),
                                 (stem.isEmpty() ? QStringLiteral("Shifts") : stem) + QStringLiteral(".ics"),
                                 QStringLiteral("Calendars (*.ics)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (!writeFile(bookings, stamp, path, &error)) {
        prompter.critical(QStringLiteral("The calendar could not be written: ") + error);
        return false;
    }
    prompter.information(QStringLiteral("The calendar was saved as ") + QDir::toNativeSeparators(path));
    return true;
}

} // namespace BookingCalendar
