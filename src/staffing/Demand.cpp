/*
 * Keeps each call centre's weekly demand and staffing settings in the database, converts a week
 * between interval lengths, reads and writes it as CSV, and builds a sample week. settings()
 * supplies the interval, and loadIn reads the centre's rows onto a WeekDemand grid of that length.
 * save validates with refusal, checks the stored interval again inside a Transaction and then
 * calls store, which replaces the settings row and every demand row. changeInterval and importCsv
 * both end in store, the first through converted and the second through fromCsv and save.
 */
#include "staffing/Demand.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTime>
#include <cmath>

namespace {

// Looks texts up in the "Demand" translation context, so every message of these functions shares
// one context whatever class calls them.
QString tr(const char *text)
{
    return QCoreApplication::translate("Demand", text);
}

// Index d holds weekday d + 1 (1 = Monday). toCsv writes these codes and fromCsv matches them, so
// the order must follow WeekDemand's weekday numbering.
const char *const weekdayCodes[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Rows of the demand written per statement: few round trips, a handful of statement texts.
constexpr int rowsPerInsert = 64;

} // namespace

// A length outside 15, 30 and 60 falls back to 30, so slotsPerDay always divides the day evenly
// into 96, 48 or 24 slots, stored for 7 days.
WeekDemand::WeekDemand(int intervalMinutes)
    : m_interval(Demand::isIntervalChoice(intervalMinutes) ? intervalMinutes : 30)
{
    m_cells.resize(7 * slotsPerDay());
}

// An out-of-range weekday or slot is ignored without a word, so loadIn can pass database rows
// unchecked; a stored start of 1440 on a 30-minute grid gives slot 48, beyond 0–47, and is
// dropped.
void WeekDemand::set(int weekday, int slot, Cell cell)
{
    if (weekday < 1 || weekday > 7 || slot < 0 || slot >= slotsPerDay())
        return;
    m_cells[index(weekday, slot)] = cell;
}

// A cell counts as set when its calls or its handle time is non-zero; store and toCsv skip exactly
// the all-zero cells, so an empty week writes no rows.
bool WeekDemand::isEmpty() const
{
    for (const Cell &cell : m_cells) {
        if (cell.calls != 0 || cell.aht != 0)
            return false;
    }
    return true;
}

// Skips the source day itself and out-of-range days; every slot of each target is overwritten,
// zero cells included.
void WeekDemand::copyDay(int from, const QList<int> &to)
{
    if (from < 1 || from > 7)
        return;
    for (int day : to) {
        if (day == from || day < 1 || day > 7)
            continue;
        for (int slot = 0; slot < slotsPerDay(); ++slot)
            set(day, slot, at(from, slot));
    }
}

namespace Demand {

QList<int> intervalChoices()
{
    return {15, 30, 60};
}

bool isIntervalChoice(int minutes)
{
    return minutes == 15 || minutes == 30 || minutes == 60;
}

// Ordered by name and then id, so centres with equal names keep a stable order.
QList<std::pair<int, QString>> centres(Database &db)
{
    QList<std::pair<int, QString>> list;
    Query q = db.query(QStringLiteral("SELECT po_positionid, po_position FROM tblposition "
                                      "ORDER BY po_position, po_positionid"));
    while (q.next())
        list.append({q.integer(0), q.text(1)});
    return list;
}

// Checks run in this order, so only the first problem is reported; a goal of 0 seconds passes.
std::optional<QString> refusal(const CentreSettings &s)
{
    if (!isIntervalChoice(s.intervalMinutes))
        return tr("The interval must be 15, 30 or 60 minutes.");
    if (s.goal.percent >= 100)
        return tr("The service goal must be below 100 %: no number of agents answers every call "
                  "within a time.");
    if (s.goal.percent < 0)
        return tr("The service goal cannot be below 0 %.");
    if (s.goal.seconds < 0)
        return tr("The seconds of the service goal cannot be below 0.");
    if (s.goal.maxOccupancy < 1 || s.goal.maxOccupancy > 100)
        return tr("The maximum occupancy must be from 1 % to 100 %.");
    if (s.goal.shrinkage < 0 || s.goal.shrinkage > 99)
        return tr("The shrinkage must be from 0 % to 99 %.");
    return std::nullopt;
}

// Without a tblstaffgoal row the defaults come back; a stored interval outside the choices reads
// as 30, like the WeekDemand constructor, and only the first row is used.
CentreSettings settings(Database &db, int centreId)
{
    CentreSettings s;
    Query q = db.query(QStringLiteral("SELECT sg_interval, sg_goalpercent, sg_goalseconds, sg_maxoccupancy, "
                                      "sg_shrinkage FROM tblstaffgoal WHERE sg_positionid = ?"),
                       {centreId});
    if (q.next()) {
        s.intervalMinutes = isIntervalChoice(q.integer(0)) ? q.integer(0) : 30;
        s.goal.percent = q.integer(1);
        s.goal.seconds = q.integer(2);
        s.goal.maxOccupancy = q.integer(3);
        s.goal.shrinkage = q.integer(4);
        q.close();
    }
    return s;
}

namespace {

// Takes the interval as an argument rather than reading it, so changeInterval can load with the
// interval it read inside its own transaction; rows off that grid or out of range are dropped.
WeekDemand loadIn(Database &db, int centreId, int intervalMinutes)
{
    WeekDemand week(intervalMinutes);
    Query q = db.query(QStringLiteral("SELECT dm_weekday, dm_startminute, dm_calls, dm_aht FROM tbldemand "
                                      "WHERE dm_positionid = ?"),
                       {centreId});
    while (q.next()) {
        const int start = q.integer(1);
        if (start % intervalMinutes != 0)
            continue; // not on this interval: written by no version of the program
        week.set(q.integer(0), start / intervalMinutes, {q.number(2), q.number(3)});
    }
    return week;
}

} // namespace

WeekDemand load(Database &db, int centreId)
{
    return loadIn(db, centreId, settings(db, centreId).intervalMinutes);
}

// Writes the interval taken from the week, not s.intervalMinutes; both tables are cleared for the
// centre and refilled under one Transaction that commits only after the last flush.
void store(Database &db, int centreId, const CentreSettings &s, const WeekDemand &week)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM tblstaffgoal WHERE sg_positionid = ?"), {centreId});
    db.execute(QStringLiteral("INSERT INTO tblstaffgoal (sg_positionid, sg_interval, sg_goalpercent, "
                              "sg_goalseconds, sg_maxoccupancy, sg_shrinkage) VALUES (?, ?, ?, ?, ?, ?)"),
               {centreId, week.intervalMinutes(), s.goal.percent, s.goal.seconds, s.goal.maxOccupancy,
                s.goal.shrinkage});
    db.execute(QStringLiteral("DELETE FROM tbldemand WHERE dm_positionid = ?"), {centreId});
    QVariantList values;
    int rows = 0;
    // Builds one INSERT with a "(?, ?, ?, ?, ?)" tuple per buffered row and five values each; 130
    // non-empty cells become statements of 64, 64 and 2 rows.
    const auto flush = [&] {
        if (rows == 0)
            return;
        QStringList tuples;
        for (int i = 0; i < rows; ++i)
            tuples << QStringLiteral("(?, ?, ?, ?, ?)");
        db.execute(
            QStringLiteral("INSERT INTO tbldemand (dm_positionid, dm_weekday, dm_startminute, dm_calls, "
                           "dm_aht) VALUES ")
                + tuples.join(QStringLiteral(", ")),
            values);
        values.clear();
        rows = 0;
    };
    for (int day = 1; day <= 7; ++day) {
        for (int slot = 0; slot < week.slotsPerDay(); ++slot) {
            const WeekDemand::Cell cell = week.at(day, slot);
            if (cell.calls == 0 && cell.aht == 0)
                continue;
            // The start goes in as minutes rather than a slot number: slot 3 on a 15-minute grid
            // is stored as 45, which loadIn divides back by the interval.
            values << centreId << day << slot * week.intervalMinutes() << cell.calls << cell.aht;
            if (++rows == rowsPerInsert)
                flush();
        }
    }
    // Writes the remainder below rowsPerInsert, or nothing when the last batch was just flushed.
    flush();
    tx.commit();
}

// Three checks in order: valid settings, a week in the settings' interval, and the same interval
// still stored at the time of writing. store then opens its own Transaction inside this one.
bool save(Database &db, Prompter &prompter, int centreId, const CentreSettings &s, const WeekDemand &week)
{
    if (const auto why = refusal(s)) {
        prompter.information(*why);
        return false;
    }
    if (s.intervalMinutes != week.intervalMinutes()) {
        prompter.information(tr("The demand is not in the centre's interval length."));
        return false;
    }
    // The flag carries the outcome out of the block, so the message is shown only after the
    // Transaction object has left scope without commit().
    bool changedMeanwhile = false;
    {
        Transaction tx(db);
        // Checked again inside the change: another workstation may have changed the interval.
        if (settings(db, centreId).intervalMinutes != week.intervalMinutes()) {
            changedMeanwhile = true;
        } else {
            store(db, centreId, s, week);
            tx.commit();
        }
    }
    if (changedMeanwhile) {
        prompter.information(tr("The interval length of this call centre was changed on another "
                                "workstation. Nothing was saved; open the demand again."));
        return false;
    }
    return true;
}

// A target that is invalid or equal to the current length returns the week unchanged. Each choice
// divides the next (15, 30, 60), so parts and joined are whole numbers.
WeekDemand converted(const WeekDemand &week, int intervalMinutes)
{
    const int from = week.intervalMinutes();
    if (!isIntervalChoice(intervalMinutes) || intervalMinutes == from)
        return week;
    WeekDemand result(intervalMinutes);
    for (int day = 1; day <= 7; ++day) {
        // Splitting from 60 to 15 gives 4 parts: a cell of 20 calls at 180 s becomes four cells of
        // 5 calls, each at 180 s.
        if (intervalMinutes < from) {
            const int parts = from / intervalMinutes;
            for (int slot = 0; slot < week.slotsPerDay(); ++slot) {
                const WeekDemand::Cell cell = week.at(day, slot);
                for (int part = 0; part < parts; ++part)
                    result.set(day, slot * parts + part, {cell.calls / parts, cell.aht});
            }
        } else {
            // Joining from 15 to 60 joins 4 cells: 10 calls at 200 s, 30 calls at 300 s and two
            // empty cells give 40 calls at (2000 + 9000) / 40 = 275 s.
            const int joined = intervalMinutes / from;
            for (int slot = 0; slot < result.slotsPerDay(); ++slot) {
                double calls = 0, work = 0, ahtSum = 0;
                int ahtCount = 0;
                for (int part = 0; part < joined; ++part) {
                    const WeekDemand::Cell cell = week.at(day, slot * joined + part);
                    calls += cell.calls;
                    work += cell.calls * cell.aht;
                    if (cell.aht > 0) {
                        ahtSum += cell.aht;
                        ++ahtCount;
                    }
                }
                // Without calls the handle time weighs nothing; the plain mean keeps what was typed.
                const double aht = calls > 0 ? work / calls : (ahtCount > 0 ? ahtSum / ahtCount : 0.0);
                result.set(day, slot, {calls, aht});
            }
        }
    }
    return result;
}

// Returns true without asking when the length already matches, and false for a length that is not
// a choice or when the user declines.
bool changeInterval(Database &db, Prompter &prompter, int centreId, int intervalMinutes)
{
    if (!isIntervalChoice(intervalMinutes))
        return false;
    const CentreSettings before = settings(db, centreId);
    if (before.intervalMinutes == intervalMinutes)
        return true;
    const QString how = intervalMinutes > before.intervalMinutes
        ? tr("the calls of the joined intervals are added up and their handle times weighted by their calls")
        : tr("each interval's calls are shared evenly among its parts");
    if (!prompter.confirm(tr("Change the interval from %1 to %2 minutes? The stored demand is converted: %3.")
                              .arg(before.intervalMinutes)
                              .arg(intervalMinutes)
                              .arg(how)))
        return false;
    Transaction tx(db);
    CentreSettings s = settings(db, centreId); // as stored now, whoever wrote it last
    // The demand is read in the stored interval and then converted; store records the new length
    // because it takes it from the converted week.
    const WeekDemand week = loadIn(db, centreId, s.intervalMinutes);
    s.intervalMinutes = intervalMinutes;
    store(db, centreId, s, converted(week, intervalMinutes));
    tx.commit();
    return true;
}

QByteArray toCsv(const WeekDemand &week)
{
    QByteArray out = QByteArray(csvHeader) + '\n';
    for (int day = 1; day <= 7; ++day) {
        for (int slot = 0; slot < week.slotsPerDay(); ++slot) {
            const WeekDemand::Cell cell = week.at(day, slot);
            if (cell.calls == 0 && cell.aht == 0)
                continue;
            const int start = slot * week.intervalMinutes();
            out += QByteArray(weekdayCodes[day - 1]) + ','
                + QTime(start / 60, start % 60).toString(QStringLiteral("HH:mm")).toUtf8() + ','
                + QByteArray::number(cell.calls, 'g', 15) + ',' + QByteArray::number(cell.aht, 'g', 15)
                + '\n';
        }
    }
    return out;
}

namespace {

// A number with a decimal point, nothing else: no thousands separators, no exponent forms
// a spreadsheet would not write.
std::optional<double> csvNumber(const QString &text)
{
    // Refuses a non-finite result such as infinity, so only ordinary numbers reach the demand.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || text.contains(u','))
        return std::nullopt;
    return value;
}

} // namespace

// Blank lines are skipped anywhere, and the first non-empty line must be the header, matched
// case-insensitively with spaces allowed around fields. Each later line sets one cell.
CsvRead fromCsv(const QByteArray &bytes, int intervalMinutes)
{
    CsvRead read;
    read.week = WeekDemand(intervalMinutes);
    // Clears the week before returning, so a caller never gets part of a file together with the
    // error and its 1-based line number.
    const auto fail = [&read](int line, const QString &error) {
        read.badLine = line;
        read.error = error;
        read.week = WeekDemand(read.week.intervalMinutes());
        return read;
    };
    QByteArray content = bytes;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    // Splits on '\n' only; a '\r' left by Windows line ends is removed by trimmed() below.
    const QList<QByteArray> lines = content.split('\n');
    QList<bool> seen(7 * read.week.slotsPerDay(), false);
    bool headerRead = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        // A new decoder for each line keeps an error tied to that line's number and carries no
        // state into the next line.
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString line = utf8.decode(lines[i]);
        if (utf8.hasError())
            return fail(number, tr("The line is not UTF-8 text."));
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(u',');
        for (QString &field : fields)
            field = field.trimmed();
        if (!headerRead) {
            if (fields.join(u',').compare(QLatin1String(csvHeader), Qt::CaseInsensitive) != 0)
                return fail(number, tr("The first line must be \"%1\".").arg(QLatin1String(csvHeader)));
            headerRead = true;
            continue;
        }
        if (fields.size() != 4)
            return fail(number, tr("A line holds four values: weekday, start, calls and handle time."));
        int day = 0;
        for (int d = 0; d < 7; ++d) {
            if (fields[0].compare(QLatin1String(weekdayCodes[d]), Qt::CaseInsensitive) == 0)
                day = d + 1;
        }
        if (day == 0)
            return fail(number,
                        tr("\"%1\" is not a weekday (Mon, Tue, Wed, Thu, Fri, Sat, Sun).").arg(fields[0]));
        const QTime start = QTime::fromString(fields[1], QStringLiteral("HH:mm"));
        // Together with the format, the size check admits only five-character times such as 09:30.
        if (!start.isValid() || fields[1].size() != 5)
            return fail(number, tr("\"%1\" is not a time HH:MM.").arg(fields[1]));
        const int minute = start.hour() * 60 + start.minute();
        // On a 30-minute grid 09:45 is refused: 585 % 30 = 15.
        if (minute % intervalMinutes != 0)
            return fail(number,
                        tr("%1 does not start a %2-minute interval.").arg(fields[1]).arg(intervalMinutes));
        const std::optional<double> calls = csvNumber(fields[2]);
        if (!calls || *calls < 0)
            return fail(
                number,
                tr("\"%1\" is not a number of calls (0 or more, with a decimal point).").arg(fields[2]));
        const std::optional<double> aht = csvNumber(fields[3]);
        if (!aht || *aht < 0)
            return fail(number,
                        tr("\"%1\" is not a handle time in seconds (0 or more, with a decimal point).")
                            .arg(fields[3]));
        // The index mirrors WeekDemand's layout: Tuesday 01:00 on a 30-minute grid is 48 + 2 = 50,
        // which catches a second line for the same interval.
        const int slot = minute / intervalMinutes;
        const int index = (day - 1) * read.week.slotsPerDay() + slot;
        if (seen[index])
            return fail(number, tr("%1 %2 is given twice.").arg(fields[0], fields[1]));
        seen[index] = true;
        read.week.set(day, slot, {*calls, *aht});
    }
    if (!headerRead)
        return fail(1, tr("The first line must be \"%1\".").arg(QLatin1String(csvHeader)));
    return read;
}

// Parses in the stored interval and saves with the stored settings unchanged, so save checks the
// interval again inside its transaction.
bool importCsv(Database &db, Prompter &prompter, int centreId, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.critical(tr("The file %1 cannot be read: %2").arg(path, file.errorString()));
        return false;
    }
    const CentreSettings s = settings(db, centreId);
    const CsvRead read = fromCsv(file.readAll(), s.intervalMinutes);
    if (!read.ok()) {
        prompter.information(tr("Line %1: %2\nNothing was imported.").arg(read.badLine).arg(read.error));
        return false;
    }
    return save(db, prompter, centreId, s, read.week);
}

bool exportCsv(Database &db, Prompter &prompter, int centreId, const QString &path)
{
    return writeCsv(load(db, centreId), prompter, path);
}

bool writeCsv(const WeekDemand &week, Prompter &prompter, const QString &path)
{
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toCsv(week)) < 0 || !file.commit()) {
        prompter.critical(tr("The file %1 cannot be written: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Each slot takes the hour holding its middle minute. At 30 minutes, Monday 10:00 has middle
// minute 615 and hour 10; with share 1.00, Monday's 1.10 and peakCalls 100 it gets 110 calls at
// 240 s. Sixty-minute slots double the calls through intervalMinutes / 30.0, and calls are rounded
// to one decimal.
WeekDemand sampleWeek(double peakCalls, int intervalMinutes)
{
    // Share of the peak by hour of a weekday: a trickle at night, the morning peak around
    // ten, a dip at lunch, a second peak mid-afternoon, a quiet evening.
    static const double weekdayShape[24] = {0.04, 0.03, 0.03, 0.03, 0.04, 0.06, 0.15, 0.40,
                                            0.75, 0.95, 1.00, 0.90, 0.70, 0.78, 0.92, 0.88,
                                            0.72, 0.55, 0.40, 0.30, 0.22, 0.15, 0.09, 0.06};
    // Mondays are busiest; Saturday and Sunday run later and quieter.
    static const double dayScale[7] = {1.10, 1.00, 0.97, 0.95, 0.92, 0.55, 0.40};
    WeekDemand week(intervalMinutes);
    const double perHalfHour = peakCalls;
    for (int day = 1; day <= 7; ++day) {
        for (int slot = 0; slot < week.slotsPerDay(); ++slot) {
            const int minute = slot * intervalMinutes + intervalMinutes / 2;
            int hour = minute / 60;
            // std::max keeps weekend slots before 01:00 on hour 0 instead of going below the
            // table.
            if (day >= 6)
                hour = std::max(0, hour - 1); // weekends start an hour later
            const double calls =
                perHalfHour * weekdayShape[hour] * dayScale[day - 1] * intervalMinutes / 30.0;
            // Longer calls at night (fewer, harder questions), shorter at the peaks.
            const double aht = weekdayShape[hour] >= 0.7 ? 240 : (weekdayShape[hour] >= 0.2 ? 270 : 330);
            week.set(day, slot, {std::round(calls * 10) / 10, aht});
        }
    }
    return week;
}

} // namespace Demand
