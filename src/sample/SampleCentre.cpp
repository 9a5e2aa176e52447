/*
 * Fills an empty database with a generated call centre covering three years around today, drawing
 * every random choice in a fixed order from one generator seeded by the options. fill() runs in
 * one transaction: reference rows through codeRow, departments and team leaders, employee profiles
 * held in memory, shifts sized to those profiles, training, then leave and a day-by-day booking
 * pass. The high-volume rows go through gathered BulkInserts, which are flushed before the dropped
 * indexes of the biggest tables are rebuilt and the transaction commits. On SQLite a larger page
 * cache is set for the run and restored by a scope guard.
 */
#include "sample/SampleCentre.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "sample/BulkInsert.h"
#include "shifts/ShiftTimes.h"
#include "staffing/Demand.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTime>
#include <QVector>
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

namespace SampleCentre {
namespace {

// Sunday = 0, as the booking checks count weekdays.
int weekdayIndex(const QDate &date)
{
    // dayOfWeek gives 1 for Monday through 7 for Sunday. The modulo turns Sunday's 7 into 0 and
    // leaves Monday to Saturday at 1 to 6, the indexing of every days array and day column below.
    return date.dayOfWeek() % 7;
}

// The day parts of the availability check, by the shift's start: 04:00–11:59 morning,
// 12:00–20:59 noon, 21:00–03:00 night; a start between 03:00 and 04:00 belongs to none.
enum class DayPart { Morning, Noon, Night, None };

// The ranges are tested in order. 03:00 itself and anything from 21:00 to midnight are Night;
// 03:30 matches no range and returns None.
DayPart dayPartOf(const QTime &start)
{
    if (start >= QTime(4, 0) && start <= QTime(11, 59))
        return DayPart::Morning;
    if (start >= QTime(12, 0) && start <= QTime(20, 59))
        return DayPart::Noon;
    if (start <= QTime(3, 0) || start >= QTime(21, 0))
        return DayPart::Night;
    return DayPart::None;
}

// Every random draw of the fill comes from this one sequence. The order of calls therefore fixes
// the result, and adding or moving a draw changes everything drawn after it.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_random(seed)
    {
    }
    // For n of 0 or 1 this returns 0 without drawing, so picking from a one-element list consumes
    // no random value.
    int below(int n) { return n <= 1 ? 0 : int(m_random.bounded(n)); }
    // Inclusive at both ends: between(5, 10) yields one of six values.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double p) { return m_random.generateDouble() < p; }
    // std::size accepts both C arrays and Qt lists, so the same helper picks names, streets and
    // ids.
    template<class List> decltype(auto) pick(const List &list) { return list[below(int(std::size(list)))]; }
    // A time of day: the hour drawn first, then the minute.
    QTime time(int firstHour, int lastHour, int minuteStep = 1)
    {
        const int hour = between(firstHour, lastHour);
        // The minute is a multiple of minuteStep. With a step of 15, below(4) gives 0 to 3, so the
        // minute is 0, 15, 30 or 45.
        return QTime(hour, below(60 / minuteStep) * minuteStep);
    }

private:
    QRandomGenerator m_random;
};

// The fixed data of one city. The two-letter code starts department codes, the area code starts
// phone numbers, and the letter starts postal codes.
struct Centre
{
    const char *city;
    const char *province;
    const char *code;
    const char *area;
    const char *postalLetter;
};

// Centres are taken from the front of this list, one for every 250 employees, so a small fill uses
// only the first.
const Centre centres[] = {
    {"Toronto", "Ontario", "TO", "416", "M"},
    {"Montreal", "Quebec", "MT", "514", "H"},
    {"Vancouver", "British Columbia", "VA", "604", "V"},
    {"Calgary", "Alberta", "CG", "403", "T"},
    {"Ottawa", "Ontario", "OT", "613", "K"},
    {"Halifax", "Nova Scotia", "HX", "902", "B"},
    {"Winnipeg", "Manitoba", "WP", "204", "R"},
    {"Edmonton", "Alberta", "ED", "780", "T"},
};

// Each pair is a full name and a two-letter suffix. The suffix joined to a centre code forms a
// department code, e.g. TO + CC gives TOCC.
const char *const functions[][2] = {
    {"Customer Care", "CC"}, {"Technical Support", "TS"}, {"Billing", "BL"}, {"Inbound Sales", "IS"}};

const char *const firstNames[] = {
    "James",     "Mary",    "Robert",  "Patricia",  "John",    "Jennifer", "Michael",  "Linda",  "David",
    "Elizabeth", "William", "Barbara", "Richard",   "Susan",   "Joseph",   "Jessica",  "Thomas", "Sarah",
    "Charles",   "Karen",   "Daniel",  "Nancy",     "Matthew", "Lisa",     "Anthony",  "Betty",  "Mark",
    "Sandra",    "Steven",  "Ashley",  "Paul",      "Emily",   "Andrew",   "Michelle", "Joshua", "Amanda",
    "Kevin",     "Melissa", "Brian",   "Stephanie", "Priya",   "Wei",      "Fatima",   "Omar",   "Sofia",
    "Luca",      "Amara",   "Chen",    "Nadia",     "Mateo"};

const char *const lastNames[] = {
    "Smith",  "Brown",    "Tremblay", "Martin",   "Roy",     "Wilson",   "MacDonald", "Gagnon",  "Johnson",
    "Taylor", "Cote",     "Campbell", "Anderson", "Leblanc", "Lee",      "Jones",     "White",   "Williams",
    "Miller", "Thompson", "Gauthier", "Young",    "Morin",   "Bouchard", "Scott",     "Stewart", "Pelletier",
    "Lavoie", "Moore",    "King",     "Clark",    "Wright",  "Fortin",   "Singh",     "Patel",   "Nguyen",
    "Chan",   "Kowalski", "Rossi",    "Fraser",   "Murphy",  "Bergeron", "Hall",      "Reid",    "Girard",
    "Walker", "Robinson", "Kelly",    "Ahmed",    "Wong"};

const char *const streets[] = {"King St", "Queen St",  "Main St", "Maple Ave",    "Oak Dr",
                               "Park Rd", "Church St", "Elm St",  "Victoria Ave", "Lakeshore Blvd"};

struct ShiftPattern
{
    int startHour;
    int hours;
};
// Mornings and afternoons in turn, so that even a department of a few shifts has both.
const ShiftPattern shiftPatterns[] = {{7, 8}, {14, 8}, {8, 8},  {16, 8}, {6, 8},  {12, 8},
                                      {9, 8}, {17, 6}, {10, 6}, {22, 8}, {12, 4}, {18, 4}};

// The in-memory twin of a department row. id is the database key, centre indexes centres, and
// shifts is filled as the shift rows are written.
struct Department
{
    qint64 id = 0;
    QString code;
    int centre = 0;
    QList<qint64> teamLeaders;
    QList<int> shifts; // indexes into the shift list
};

// code is the text key the other tables store (sft_shiftid). trained holds indexes into the
// employees vector and is filled during training.
struct Shift
{
    QString code;
    int department = 0;
    QTime start;
    int minutes = 0;
    DayPart part = DayPart::None;
    std::array<bool, 7> days {};
    QList<int> trained; // employees trained for it
};

enum EmployeeKind { FullTime, PartTime, Casual };

// A profile drawn and kept in memory for the whole fill. id is known only after the tblemployee
// insert, which happens once the shifts are written.
struct Employee
{
    qint64 id = 0;
    int department = 0;
    EmployeeKind kind = PartTime;
    // When fullAvail is set, the morning, noon and night flags are never drawn and stay false.
    bool fullAvail = false;
    bool morning = false;
    bool noon = false;
    bool night = false;
    std::array<bool, 7> days {};
    QDate hired;
    QDate terminated; // invalid while employed
    QDate awayFrom; // a window when not available; invalid when none
    QDate awayTo;
    int maxDays = 5;
    int maxMinutes = 40 * 60;
    int weekly = 5; // the shifts a week he works: five full-time, two or three part-time
    QString homeShift;
    QList<int> trained;
    Fields row; // written once the shifts are known

    // Inclusive at both ends, so the termination date itself still counts as employed.
    bool employedOn(const QDate &date) const
    {
        return date >= hired && (!terminated.isValid() || date <= terminated);
    }
    // A DayPart::None shift (start between 03:00 and 04:00) is open to everybody; none of the
    // shift patterns below starts in that hour.
    bool availableFor(DayPart part) const
    {
        if (fullAvail)
            return true;
        switch (part) {
        case DayPart::Morning:
            return morning;
        case DayPart::Noon:
            return noon;
        case DayPart::Night:
            return night;
        case DayPart::None:
            return true;
        }
        // Reached only for a value outside the enum.
        return true;
    }
};

// A communication result's id together with its name. The leave marking below tells sudden leave
// apart by the address of these objects, not by id or name.
struct Output
{
    qint64 id = 0;
    QString name;
};

// Reference rows: an existing row of the same name is used again, otherwise one is added.
qint64 codeRow(Database &db, const QString &table, const QString &idColumn, const QString &nameColumn,
               const QString &name, const Fields &more = {})
{
    // The ORDER BY makes the id returned deterministic when several rows share the name.
    const QVariant found = db.scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1").arg(idColumn, table, nameColumn),
        {name});
    if (!found.isNull())
        return found.toLongLong();
    Fields fields = {{nameColumn, name}};
    fields += more;
    // more adds columns only to a newly inserted row; a reused row keeps its own values.
    return db.insert(table, fields);
}

QString phone(Dice &dice, const Centre &centre)
{
    // The line number is zero-padded to four digits after the 555 exchange, e.g. 416-555-0042.
    return QStringLiteral("%1-555-%2")
        .arg(QString::fromLatin1(centre.area))
        .arg(dice.between(0, 9999), 4, 10, QLatin1Char('0'));
}

QString postalCode(Dice &dice, const Centre &centre)
{
    // Digits and letters alternate after the centre's letter, with a space before the third drawn
    // character: M followed by 4, R, 7, J, 2 gives "M4R 7J2".
    QString code = QString::fromLatin1(centre.postalLetter);
    for (int place = 0; place < 5; ++place) {
        if (place == 2)
            code += u' ';
        code += place % 2 == 0 ? QChar(u'0' + dice.below(10)) : QChar(u'A' + dice.below(26));
    }
    return code;
}

// dayOfWeek uses Qt's 1 = Monday through 7 = Sunday, and n counts from 1. For example, (year, 9,
// 1, 1) is the first Monday of September and (year, 10, 1, 2) the second Monday of October.
QDate nthWeekday(int year, int month, int dayOfWeek, int n)
{
    QDate d(year, month, 1);
    while (d.dayOfWeek() != dayOfWeek)
        d = d.addDays(1);
    return d.addDays(7 * (n - 1));
}

QString fmt(const char *text)
{
    return QString::fromLatin1(text);
}

// Drops a table's indexes (but those a constraint keeps) and returns the statements that make
// them again: rows loaded into a bare table and one sort for each index afterwards take half the
// time of keeping every index up to date row by row.
QStringList dropIndexes(Database &db, const QString &table)
{
    QStringList names, statements;
    // On SQLite only indexes with stored SQL are listed (sql IS NOT NULL), which leaves out the
    // automatic ones behind UNIQUE and PRIMARY KEY. On PostgreSQL, indexes owned by a constraint
    // are excluded and the search stays in the current schema; the table name is lowered because
    // unquoted names are stored in lower case.
    Query q = db.dialect().engine() == SqlDialect::Engine::Sqlite
        ? db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                  "COLLATE NOCASE AND sql IS NOT NULL ORDER BY name"),
                   {table})
        : db.query(
            QStringLiteral("SELECT i.relname, pg_get_indexdef(i.oid) FROM pg_index x JOIN pg_class i ON "
                           "i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid WHERE t.relname = ? "
                           "AND t.relnamespace = current_schema()::regnamespace AND NOT EXISTS (SELECT 1 "
                           "FROM pg_constraint c WHERE c.conindid = i.oid) ORDER BY i.relname"),
            {table.toLower()});
    while (q.next()) {
        names << q.text(0);
        statements << q.text(1);
    }
    for (const QString &name : std::as_const(names))
        db.execute(QStringLiteral("DROP INDEX \"%1\"").arg(name));
    // Nothing else recreates these indexes, so the caller must run the returned statements after
    // loading.
    return statements;
}

} // namespace

QString notEmptyText()
{
    return QCoreApplication::translate(
        "SampleCentre",
        "The database already holds employees, shifts or bookings. A sample centre is "
        "only made in a new database.");
}

SampleSummary fill(Database &db, const SampleOptions &options)
{
    const int employeeCount = std::max(1, options.employees);
    const QDate today = options.effectiveToday();
    // The period starts on the first of the month two years back and runs three whole years less a
    // day. For today in month 5 of year Y, it runs from Y−2/05/01 to Y+1/04/30, so about a year
    // lies ahead of today.
    const QDate from(today.year() - 2, today.month(), 1);
    const QDate to = from.addYears(3).addDays(-1);
    const int days = int(from.daysTo(to)) + 1;
    // Leave is planned at most 90 days past today, and never past the period.
    const QDate leavePlannedTo = std::min(to, today.addDays(90));
    Dice dice(options.seed);

    // The fill is one transaction of millions of rows: with SQLite's small page cache its pages
    // spill into the write-ahead log and are read back again and again, and the indexes made at
    // the end sort in no more memory than the cache has. A cache of about half the file (some
    // 100 KiB an employee, from 256 to 512 MiB) keeps the fill close to linear and its peak memory
    // under 1 GB at 5,000 employees; the connection's own size comes back afterwards.
    std::optional<QVariant> cacheSize;
    if (db.dialect().engine() == SqlDialect::Engine::Sqlite) {
        cacheSize = db.scalar(QStringLiteral("PRAGMA cache_size"));
        // 100 KiB an employee, clamped to 256–512 MiB. 1,000 employees give 100,000 KiB, which is
        // raised to 262,144; 5,000 give 500,000 KiB, which is within the bounds.
        const qint64 cacheKiB = std::clamp<qint64>(qint64(employeeCount) * 100, 256 * 1024, 512 * 1024);
        // SQLite reads a negative cache_size as KiB rather than pages.
        db.execute(QStringLiteral("PRAGMA cache_size = %1").arg(-cacheKiB));
    }
    // The guard runs on every exit, including a thrown DbError. It is declared before the
    // Transaction, so it runs after the transaction object has been destroyed.
    const auto restoreCache = qScopeGuard([&] {
        if (!cacheSize || cacheSize->isNull())
            return;
        try {
            db.execute(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize->toLongLong()));
        } catch (const DbError &) {
            // A connection that cannot take the setting back keeps the larger cache: no harm.
        }
    });

    Transaction tx(db);
    // This check comes before anything is written, including the index drops. A refusal therefore
    // changes nothing but the cache setting, which the guard restores.
    if (db.exists(QStringLiteral("SELECT emp_empid FROM tblemployee"))
        || db.exists(QStringLiteral("SELECT sft_shiftid FROM tblshift"))
        || db.exists(QStringLiteral("SELECT sc_ID FROM tblSchedule")))
        throw DbError(notEmptyText());
    // The big tables take their rows without their indexes, which are made again at the end.
    QStringList indexes;
    // These three tables take the most rows. Their dropped indexes' statements are gathered here
    // and run at the end.
    for (const char *table : {"tblSchedule", "tblcall", "tblTrained"})
        indexes += dropIndexes(db, fmt(table));

    SampleSummary summary;
    summary.from = from;
    summary.to = to;

    // Call centres: one to a city, a centre for every 250 employees.
    const int centreCount = std::clamp(employeeCount / 250, 1, int(std::size(centres)));
    QList<qint64> provinceIds, cityIds;
    for (int c = 0; c < centreCount; ++c) {
        // codeRow reuses rows, so two centres in one province (Toronto and Ottawa, for instance)
        // share one province id.
        provinceIds << codeRow(db, QStringLiteral("tblProvince"), QStringLiteral("pr_provinceid"),
                               QStringLiteral("pr_province"), fmt(centres[c].province));
        cityIds << codeRow(db, QStringLiteral("tblcity"), QStringLiteral("ci_cityid"),
                           QStringLiteral("ci_city"), fmt(centres[c].city));
    }
    // The call centres themselves (shown as "Call Center"), one to a city.
    QList<qint64> centreIds;
    for (int c = 0; c < centreCount; ++c)
        centreIds << codeRow(db, QStringLiteral("tblposition"), QStringLiteral("po_positionid"),
                             QStringLiteral("po_position"),
                             fmt(centres[c].city) + QStringLiteral(" Call Centre"));
    const auto typeId = [&](const char *name, int colour) {
        return codeRow(db, QStringLiteral("tblEmpType"), QStringLiteral("typ_emptypecode"),
                       QStringLiteral("typ_emptype"), fmt(name), {{QStringLiteral("typ_color"), colour}});
    };
    // Indexed by EmployeeKind in the order FullTime, PartTime, Casual; emp_emptype below relies on
    // that order.
    const std::array<qint64, 3> typeIds = {typeId("FT", 16777215), typeId("PT", 16777215),
                                           typeId("Casual", 0xC0FFFF)};

    // Departments: the four functions of every centre, with their team leaders.
    QList<Department> departments;
    // About one team leader for every 30 employees of a department. With 600 employees over 2
    // centres: 600/(2·4·30) = 2 each. The minimum of one means dice.pick on teamLeaders always has
    // a choice.
    const int teamLeadersEach = std::max(1, employeeCount / (centreCount * 4 * 30));
    for (int c = 0; c < centreCount; ++c) {
        for (const auto &function : functions) {
            Department d;
            d.centre = c;
            d.code = fmt(centres[c].code) + fmt(function[1]);
            d.id =
                codeRow(db, QStringLiteral("tbldepartment"), QStringLiteral("dpt_departmentid"),
                        QStringLiteral("dpt_departmentname"), fmt(centres[c].city) + u' ' + fmt(function[0]));
            for (int t = 0; t < teamLeadersEach; ++t) {
                const Centre &centre = centres[c];
                const QDate born = today.addYears(-dice.between(28, 55)).addDays(-dice.below(365));
                d.teamLeaders << db.insert(
                    QStringLiteral("tblteamleader"),
                    {{QStringLiteral("tl_firstname"), fmt(dice.pick(firstNames))},
                     {QStringLiteral("tl_lastname"), fmt(dice.pick(lastNames))},
                     {QStringLiteral("tl_Address"),
                      QStringLiteral("%1 %2").arg(dice.between(1, 999)).arg(fmt(dice.pick(streets)))},
                     {QStringLiteral("tl_cityid"), cityIds.at(c)},
                     {QStringLiteral("tl_provinceid"), provinceIds.at(c)},
                     {QStringLiteral("tl_postalcode"), postalCode(dice, centre)},
                     {QStringLiteral("tl_TelHome"), phone(dice, centre)},
                     {QStringLiteral("tl_TelCell"), phone(dice, centre)},
                     {QStringLiteral("tl_birthdate"), born},
                     {QStringLiteral("tl_gender"),
                      dice.chance(0.5) ? QStringLiteral("F") : QStringLiteral("M")},
                     {QStringLiteral("tl_Active"), 1},
                     {QStringLiteral("tl_Departmentid"), d.id}});
            }
            departments << d;
        }
    }

    // Employees with their availability profiles, drawn before the shifts, which follow them:
    // six in ten full-timers (five shifts a week), three in ten part-timers (two or three),
    // the rest casuals (one or two). Their rows are written once the shifts are known.
    QVector<Employee> employees;
    static const char *const availabilityDays[] = {"emp_av_sun", "emp_av_mon", "emp_av_tue", "emp_av_wed",
                                                   "emp_av_thr", "emp_av_fri", "emp_av_sat"};
    for (int i = 0; i < employeeCount; ++i) {
        Employee e;
        // Departments are drawn uniformly, so their sizes vary; the shift plan below adapts to
        // those sizes.
        e.department = dice.below(int(departments.size()));
        const Department &dept = departments[e.department];
        const Centre &centre = centres[dept.centre];
        const int kindRoll = dice.below(100);
        // One roll of 0..99: below 60 is full-time, 60–89 part-time, and 90–99 casual.
        e.kind = kindRoll < 60 ? FullTime : kindRoll < 90 ? PartTime : Casual;
        // Nine in ten were hired 30 to 3650 days before the period starts. The rest were hired
        // inside it, at least 31 days before today.
        if (dice.chance(0.9))
            e.hired = from.addDays(-dice.between(30, 3650));
        else
            e.hired = from.addDays(dice.below(std::max(1, int(from.daysTo(today)) - 30)));
        // A termination falls at least 90 days after hiring, inside the period and before today.
        // If that earliest day is not before today, the employee stays employed.
        if (dice.chance(0.05)) {
            const QDate earliest = std::max(e.hired.addDays(90), from);
            if (earliest < today)
                e.terminated = earliest.addDays(dice.below(int(earliest.daysTo(today))));
        }
        switch (e.kind) {
        case FullTime:
            e.maxDays = 5;
            e.maxMinutes = 40 * 60;
            e.weekly = 5;
            e.fullAvail = dice.chance(0.6);
            e.days = {dice.chance(0.5), true, true, true, true, true, dice.chance(0.5)};
            break;
        case PartTime:
            e.maxDays = dice.between(3, 5);
            // (24 + 4·{0,1,2}) hours gives a weekly limit of 24, 28 or 32 hours, kept in minutes.
            e.maxMinutes = (24 + 4 * dice.below(3)) * 60;
            e.weekly = dice.between(2, 3);
            e.fullAvail = dice.chance(0.3);
            for (bool &day : e.days)
                day = dice.chance(0.75);
            break;
        case Casual:
            e.maxDays = dice.between(2, 3);
            e.maxMinutes = 20 * 60;
            e.weekly = dice.between(1, 2);
            e.fullAvail = dice.chance(0.2);
            for (bool &day : e.days)
                day = dice.chance(0.6);
            break;
        }
        // Random days are added until at least three weekdays are available. This also keeps the
        // available-days divisor of the shift-load sum above zero.
        while (std::count(e.days.begin(), e.days.end(), true) < 3)
            e.days[std::size_t(dice.below(7))] = true;
        if (!e.fullAvail) {
            e.morning = dice.chance(0.6);
            e.noon = dice.chance(0.6);
            e.night = dice.chance(0.25);
            // Someone with no day part would fit no shift, so noon is turned on.
            if (!e.morning && !e.noon && !e.night)
                e.noon = true;
        }
        // The away window lasts 7 to 21 days and may start anywhere in the period, so it can run
        // past the end; the booking pass clamps it to the period.
        if (dice.chance(0.06)) {
            e.awayFrom = from.addDays(dice.below(days));
            e.awayTo = e.awayFrom.addDays(dice.between(7, 21));
        }
        const QString first = fmt(dice.pick(firstNames));
        const QString last = fmt(dice.pick(lastNames));
        // Born 18 to 50 years before hiring, less up to another year.
        const QDate born = e.hired.addYears(-dice.between(18, 50)).addDays(-dice.below(365));
        QDate fullTimeSince;
        if (e.kind == FullTime)
            fullTimeSince = std::min(e.hired.addDays(dice.below(365)), today);
        // Building the row here keeps its random draws in line with the rest of the profile. It is
        // inserted later, once the shifts are written.
        e.row = {
            {QStringLiteral("emp_empfirstname"), first},
            {QStringLiteral("emp_emplastname"), last},
            {QStringLiteral("emp_Address"),
             QStringLiteral("%1 %2").arg(dice.between(1, 999)).arg(fmt(dice.pick(streets)))},
            {QStringLiteral("emp_cityid"), cityIds.at(dept.centre)},
            {QStringLiteral("emp_provinceid"), provinceIds.at(dept.centre)},
            {QStringLiteral("emp_postalcode"), postalCode(dice, centre)},
            {QStringLiteral("emp_TelHome"), phone(dice, centre)},
            {QStringLiteral("emp_TelCell"), phone(dice, centre)},
            {QStringLiteral("emp_birthdate"), born},
            {QStringLiteral("emp_gender"), dice.chance(0.5) ? QStringLiteral("F") : QStringLiteral("M")},
            {QStringLiteral("emp_emptype"), typeIds[std::size_t(e.kind)]},
            {QStringLiteral("emp_teamleaderid"), dice.pick(dept.teamLeaders)},
            {QStringLiteral("emp_positionid"), centreIds.at(dept.centre)},
            {QStringLiteral("emp_HireDate"), e.hired},
            {QStringLiteral("emp_Etermdate"), e.terminated.isValid() ? QVariant(e.terminated) : QVariant()},
            {QStringLiteral("emp_FTDate"), fullTimeSince.isValid() ? QVariant(fullTimeSince) : QVariant()},
            {QStringLiteral("emp_ConsecutiveDays"), e.maxDays},
            {QStringLiteral("emp_MaxHourPerWeek"), e.maxMinutes / 60},
            {QStringLiteral("emp_openinghrs"), dice.chance(0.2) ? dice.between(10, 400) : 0},
            {QStringLiteral("emp_openingsft"), 0},
            {QStringLiteral("emp_empno"), QStringLiteral("E%1").arg(10001 + i)},
            {QStringLiteral("emp_sickcode"), QStringLiteral("SC%1").arg(dice.between(1, 9))},
            {QStringLiteral("emp_deptcode"), dept.code},
            {QStringLiteral("emp_Active"), e.terminated.isValid() ? 0 : 1},
            {QStringLiteral("emp_ppb"), e.hired.daysTo(today) > 90 ? 1 : 0},
            {QStringLiteral("emp_pa"), dice.chance(0.2) ? 1 : 0},
            {QStringLiteral("emp_av_2dtstatus"), e.awayFrom.isValid() ? 1 : 0},
            {QStringLiteral("emp_av_startdt"), e.awayFrom.isValid() ? QVariant(e.awayFrom) : QVariant()},
            {QStringLiteral("emp_av_enddt"), e.awayTo.isValid() ? QVariant(e.awayTo) : QVariant()},
            {QStringLiteral("emp_av_fullavail"), e.fullAvail ? 1 : 0},
            {QStringLiteral("emp_av_morning"), e.morning ? 1 : 0},
            {QStringLiteral("emp_av_noon"), e.noon ? 1 : 0},
            {QStringLiteral("emp_av_night"), e.night ? 1 : 0},
            {QStringLiteral("emp_av_workingother"), dice.chance(0.15) ? 1 : 0},
            {QStringLiteral("emp_av_restriction"),
             dice.chance(0.05) ? QStringLiteral("No weekends in summer") : QString()},
            {QStringLiteral("emp_av_memo"), QString()},
        };
        // Sunday-first order, matching e.days and availabilityDays.
        for (int d = 0; d < 7; ++d)
            e.row.append({fmt(availabilityDays[d]), e.days[std::size_t(d)] ? 1 : 0});
        employees << e;
    }

    // The shifts follow the people: a shift has one holder a date, so it is a seat, and each
    // department runs on each weekday about as many shifts as its employees work that day (each
    // one's shifts a week spread over the weekdays he is available, weighed by the part of the
    // three years he is employed). The first shifts of a department run every day, the later ones
    // only on its busier weekdays; a small department keeps two. An explicit count is dealt out
    // to the departments in turn instead.
    struct PlannedShift
    {
        int department = 0;
        int number = 0; // within the department, from 1
        std::array<bool, 7> days {};
    };
    QList<PlannedShift> planned;
    std::vector<int> perDepartment(std::size_t(departments.size()), 0);
    // With an explicit count, shift s goes to department s mod the number of departments. With 20
    // shifts over 8 departments, the first four departments get three shifts and the rest two.
    if (options.shifts > 0) {
        for (int s = 0; s < options.shifts; ++s) {
            const int dept = s % int(departments.size());
            PlannedShift p;
            p.department = dept;
            p.number = ++perDepartment[std::size_t(dept)];
            // Numbers 3, 8, 13 and so on run Monday to Friday. Of the others, 5, 12, 19 and so on
            // run on weekends only; the rest run daily. 33 is weekdays-only because the first test
            // wins.
            if (p.number % 5 == 3) // weekdays only
                p.days = {false, true, true, true, true, true, false};
            else if (p.number % 7 == 5) // weekends only
                p.days = {true, false, false, false, false, false, true};
            else
                p.days.fill(true);
            planned << p;
        }
    } else {
        // load[d][w] is the expected number of department d's employees working weekday w on an
        // average day of the period.
        std::vector<std::array<double, 7>> load(std::size_t(departments.size()), std::array<double, 7> {});
        for (const Employee &e : employees) {
            const QDate first = std::max(e.hired, from);
            const QDate last = e.terminated.isValid() ? std::min(e.terminated, to) : to;
            // Skips any employment that does not overlap the period.
            if (first > last)
                continue;
            // employed is the share of the period worked: someone hired midway through a 1,096-day
            // period gives about 0.5.
            const double employed = double(first.daysTo(last) + 1) / double(days);
            const double available = double(std::count(e.days.begin(), e.days.end(), true));
            // The weekly shifts are spread over the available weekdays, at most one a day. Weekly
            // 3 on 5 available days adds 0.6 to each of those days (times employed); weekly 5 on 3
            // days is capped at 1.0.
            const double perDay = employed * std::min(1.0, double(e.weekly) / available);
            for (std::size_t w = 0; w < 7; ++w)
                load[std::size_t(e.department)][w] += e.days[w] ? perDay : 0.0;
        }
        std::vector<std::array<int, 7>> seats(load.size());
        std::vector<int> busiest(load.size(), 0);
        for (std::size_t d = 0; d < load.size(); ++d) {
            for (std::size_t w = 0; w < 7; ++w) {
                // Each day's load is rounded to whole seats, and busiest keeps the department's
                // largest daily count.
                seats[d][w] = int(std::lround(load[d][w]));
                busiest[d] = std::max(busiest[d], seats[d][w]);
            }
            // Every department gets at least two shifts, even when its load rounds to 0 or 1.
            perDepartment[d] = std::max(2, busiest[d]);
        }
        // Shifts are planned round by round across departments, so the planned list interleaves
        // departments instead of running department by department.
        const int rounds = *std::max_element(perDepartment.begin(), perDepartment.end());
        for (int round = 0; round < rounds; ++round) {
            for (int dept = 0; dept < int(departments.size()); ++dept) {
                if (round >= perDepartment[std::size_t(dept)])
                    continue;
                PlannedShift p;
                p.department = dept;
                p.number = round + 1;
                for (std::size_t w = 0; w < 7; ++w)
                    p.days[w] = round < seats[std::size_t(dept)][w] || round >= busiest[std::size_t(dept)];
                planned << p;
            }
        }
    }
    const int shiftCount = int(planned.size());

    // Each centre's expected calls, its busiest half-hour in proportion to the shifts it runs.
    for (qint64 id : std::as_const(centreIds))
        Demand::store(db, int(id), CentreSettings {},
                      Demand::sampleWeek(100.0 * shiftCount / (40.0 * centreCount)));

    // Keys and pagers the shifts hand out.
    QList<qint64> keyIds, pagerIds;
    // About one key and one pager for every four shifts, with at least four; the shifts take them
    // in turn by index below, so several shifts share each.
    const int keyCount = std::max(4, shiftCount / 4);
    for (int k = 0; k < keyCount; ++k) {
        keyIds << codeRow(db, QStringLiteral("tblKey"), QStringLiteral("ky_keyid"), QStringLiteral("ky_key"),
                          QStringLiteral("Key %1").arg(k + 1, 3, 10, QLatin1Char('0')));
        pagerIds << codeRow(db, QStringLiteral("tblPager"), QStringLiteral("pg_ID"),
                            QStringLiteral("pg_PagerID"),
                            QStringLiteral("PG%1").arg(k + 1, 3, 10, QLatin1Char('0')),
                            {{QStringLiteral("pg_PagerNr"),
                              QStringLiteral("555-%1").arg(7000 + k, 4, 10, QLatin1Char('0'))}});
    }

    // The shifts' rows; their times turn through the day's patterns from one to the next.
    QVector<Shift> shifts;
    for (int s = 0; s < shiftCount; ++s) {
        const PlannedShift &planning = planned[s];
        const int dept = planning.department;
        const ShiftPattern &pattern =
            shiftPatterns[std::size_t(planning.number - 1 + dept) % std::size(shiftPatterns)];
        Shift shift;
        // Codes are padded to two digits, or three when the department has more than 99 shifts,
        // e.g. TOCC01.
        const int digits = perDepartment[std::size_t(dept)] > 99 ? 3 : 2;
        shift.code =
            departments[dept].code + QStringLiteral("%1").arg(planning.number, digits, 10, QLatin1Char('0'));
        shift.department = dept;
        shift.start = QTime(pattern.startHour, 0);
        shift.minutes = pattern.hours * 60;
        shift.part = dayPartOf(shift.start);
        shift.days = planning.days;
        // addSecs wraps past midnight: 22:00 plus 8 hours gives 06:00 as the end handed to
        // ShiftTimes::length.
        const QTime end = shift.start.addSecs(shift.minutes * 60);
        const ShiftTimes::Length length = ShiftTimes::length(shift.start, end);
        // Shifts of six hours or more lose a 30-minute break from their time-card hours: an 8-hour
        // shift credits 7:30, while a 4-hour shift credits its full 4:00.
        const int creditedMinutes = shift.minutes >= 6 * 60 ? shift.minutes - 30 : shift.minutes;
        // Indexed by DayPart, so Noon prints as Afternoon and None as Early.
        static const char *const partNames[] = {"Morning", "Afternoon", "Night", "Early"};
        Fields fields = {
            {QStringLiteral("sft_shiftid"), shift.code},
            {QStringLiteral("sft_description"),
             QStringLiteral("%1 %2 %3h")
                 .arg(fmt(functions[dept % 4][0]), fmt(partNames[int(shift.part)]))
                 .arg(pattern.hours)},
            {QStringLiteral("sft_departmentid"), departments[dept].id},
            {QStringLiteral("sft_keyid"), keyIds.at(s % keyIds.size())},
            {QStringLiteral("sft_pagerid"), pagerIds.at(s % pagerIds.size())},
            {QStringLiteral("sft_teamleaderid"), dice.pick(departments[dept].teamLeaders)},
            {QStringLiteral("sft_starttime"), shift.start},
            {QStringLiteral("sft_endtime"), end},
            {QStringLiteral("sft_totalhours"), length.totalTime()},
            {QStringLiteral("sft_timecard"), QTime(creditedMinutes / 60, creditedMinutes % 60)},
            {QStringLiteral("sft_score"), length.score},
        };
        static const char *const dayColumns[] = {"sft_sun", "sft_mon", "sft_tue", "sft_wed",
                                                 "sft_thu", "sft_fri", "sft_sat"};
        for (int d = 0; d < 7; ++d)
            fields.append({fmt(dayColumns[d]), shift.days[std::size_t(d)] ? 1 : 0});
        db.insert(QStringLiteral("tblshift"), fields);
        // The index is taken before the append, so it is the position the shift gets in shifts.
        departments[dept].shifts << int(shifts.size());
        shifts << shift;
    }

    // Employees are inserted only now. Each row is cleared afterwards because nothing reads it
    // again, which frees thousands of field lists.
    for (Employee &e : employees) {
        e.id = db.insert(QStringLiteral("tblemployee"), e.row);
        e.row.clear();
    }
    summary.employees = employeeCount;
    summary.shifts = shiftCount;

    // Training: most of the department's shifts, two at least of those at times of day the
    // employee works, now and then one of another department.
    BulkInsert trained(db, QStringLiteral("tblTrained"),
                       {QStringLiteral("tr_EmpID"), QStringLiteral("tr_ShiftID"), QStringLiteral("tr_Dt")},
                       BulkInsert::Rows::Gathered);
    for (int i = 0; i < employeeCount; ++i) {
        Employee &e = employees[i];
        // A copy of the department's shift indexes.
        const QList<int> own = departments[e.department].shifts;
        QList<int> untrainedFits;
        int trainedFits = 0;
        for (int s : own) {
            const bool fits = e.availableFor(shifts[s].part);
            // Each of the department's shifts is trained with chance 0.7 whatever its fit. Fitting
            // shifts left untrained are kept aside to top up with.
            if (dice.chance(0.7)) {
                e.trained << s;
                trainedFits += fits ? 1 : 0;
            } else if (fits) {
                untrainedFits << s;
            }
        }
        // Fitting shifts are added at random until two fitting ones are trained or none are left.
        // An employee whose department has no shift in his day parts gets none this way.
        for (; trainedFits < 2 && !untrainedFits.isEmpty(); ++trainedFits)
            e.trained << untrainedFits.takeAt(dice.below(int(untrainedFits.size())));
        // If the department has shifts, nobody leaves here untrained.
        if (e.trained.isEmpty() && !own.isEmpty())
            e.trained << dice.pick(own);
        if (dice.chance(0.05)) {
            // other is a shift index across all departments and may already be one of his own;
            // contains avoids a duplicate training row.
            const int other = dice.below(shiftCount);
            if (!e.trained.contains(other))
                e.trained << other;
        }
        // Reached when the department got no shifts, which an explicit count smaller than the
        // number of departments allows.
        if (e.trained.isEmpty())
            e.trained << dice.below(shiftCount);
        // Leave and messages are booked against the first trained shift.
        e.homeShift = shifts[e.trained.first()].code;
        for (int s : e.trained) {
            shifts[s].trained << i;
            // Training dates fall 3 to 30 days after hiring, but never after today.
            trained.add({e.id, shifts[s].code, std::min(e.hired.addDays(dice.between(3, 30)), today)});
        }
    }

    // Communication types and outputs.
    QList<qint64> commTypes;
    for (const char *type : {"Outgoing Call", "Incoming Call", "Voice Mail", "In Person", "E-mail"})
        commTypes << codeRow(db, QStringLiteral("tblcommunication"), QStringLiteral("com_id"),
                             QStringLiteral("com_commtype"), fmt(type));
    // The name the toolbar's leave buttons hand to the communication log, spelled as they spell
    // it; no sample communication uses it, so the others keep their rows.
    codeRow(db, QStringLiteral("tblcommunication"), QStringLiteral("com_id"), QStringLiteral("com_commtype"),
            fmt("Incomming Call"));
    const auto output = [&](const char *name, const char *category, int colour) {
        return Output {codeRow(db, QStringLiteral("tblcommoutput"), QStringLiteral("comm_id"),
                               QStringLiteral("comm_type"), fmt(name),
                               {{QStringLiteral("comm_category"), fmt(category)},
                                {QStringLiteral("comm_color"), colour}}),
                       fmt(name)};
    };
    const Output accept = output("Accept", "Acceptance", 16777215);
    const Output refused = output("Refused", "Rejection", 0xE0E0E0);
    const Output noAnswer = output("No Answer", "Rejection", 0xD0D0D0);
    const Output messageLeft = output("Message Left", "Other", 0xF0F0F0);
    const Output vacation = output("V", "Leave", 0xFFFF80); // light blue
    const Output sick = output("S", "Leave", 0x8080FF); // light red
    const Output floatDay = output("F", "Leave", 0x80FF80); // light green
    const Output leaveOfAbsence = output("LOA", "Leave", 0xFF80FF);
    const Output bereavement = output("B", "Leave", 0xC0C0C0);

    BulkInsert calls(db, QStringLiteral("tblcall"),
                     {QStringLiteral("ca_EmpID"), QStringLiteral("ca_Dt"), QStringLiteral("ca_ShiftID"),
                      QStringLiteral("ca_commDt"), QStringLiteral("ca_commTime"),
                      QStringLiteral("ca_commtype"), QStringLiteral("ca_output"), QStringLiteral("ca_Memo")},
                     BulkInsert::Rows::Gathered);
    BulkInsert bookings(db, QStringLiteral("tblSchedule"),
                        {QStringLiteral("sc_Dt"), QStringLiteral("sc_EmpID"), QStringLiteral("sc_ShiftID"),
                         QStringLiteral("sc_status"), QStringLiteral("sc_overtime")},
                        BulkInsert::Rows::Gathered);
    const auto call = [&](const Employee &e, const QDate &date, const QString &shift, const QDate &told,
                          const Output &out, const QString &memo = QString()) {
        // The date the employee was told, moved to today if later and to the hire date if earlier.
        // For example, a date 40 days before hiring becomes the hire date.
        const QDate commDate = std::max(std::min(told, today), e.hired);
        calls.add({e.id, date, shift, commDate, dice.time(8, 19), dice.pick(commTypes), out.id,
                   memo.isNull() ? QStringLiteral("") : memo});
    };
    const auto book = [&](const Employee &e, const QDate &date, const QString &shift, int status) {
        bookings.add({date, e.id, shift, status, 0});
        // Status 1 is an accepted booking and counts in summary.bookings; any other status counts
        // as declined.
        if (status == 1)
            ++summary.bookings;
        else
            ++summary.declined;
    };

    // Leave: vacations, sick days, floats for full-timers, now and then a leave of absence or a
    // bereavement. A part-timer's leave keeps a declined row of his usual shift, as a leave
    // communication does; a full-timer's has none.
    std::vector<quint8> onLeave(std::size_t(employeeCount) * std::size_t(days), 0);
    const auto leaveIndex = [&](int employee, const QDate &date) {
        // Row-major: one employee's days follow one another. mark rejects dates outside the period
        // before it indexes.
        return std::size_t(employee) * std::size_t(days) + std::size_t(from.daysTo(date));
    };
    // Leave starts are drawn up to the leave horizon. A run of days that reaches past the horizon
    // is cut off in mark.
    const int leaveDays = int(from.daysTo(leavePlannedTo)) + 1;
    // The period's length in years, about 3, scales the leave counts: int(3·1.5 + 0.5) = 5
    // vacations, int(3·4) = 12 sick spells and 6 floats.
    const double years = days / 365.0;
    for (int i = 0; i < employeeCount; ++i) {
        const Employee &e = employees[i];
        const auto mark = [&](const QDate &first, int length, const Output &out) {
            for (int k = 0; k < length; ++k) {
                const QDate date = first.addDays(k);
                // Days before the period, past the horizon, outside employment or already on leave
                // are skipped, so overlapping leaves keep the first one's output.
                if (date < from || date > leavePlannedTo || !e.employedOn(date)
                    || onLeave[leaveIndex(i, date)])
                    continue;
                onLeave[leaveIndex(i, date)] = 1;
                // Sick days and bereavement are told on the day itself; other leave is told 7 to
                // 45 days ahead.
                const bool sudden = &out == &sick || &out == &bereavement;
                call(e, date, e.homeShift, sudden ? date : first.addDays(-dice.between(7, 45)), out);
                // A part-timer's or casual's leave day also leaves a declined booking (status 0)
                // on the home shift.
                if (e.kind != FullTime)
                    book(e, date, e.homeShift, 0);
            }
        };
        for (int v = 0; v < int(years * 1.5 + 0.5); ++v)
            mark(from.addDays(dice.below(leaveDays)), dice.between(5, 10), vacation);
        for (int s = 0; s < int(years * 4); ++s)
            mark(from.addDays(dice.below(leaveDays)), dice.chance(0.2) ? 2 : 1, sick);
        if (e.kind == FullTime) {
            for (int f = 0; f < int(years * 2); ++f)
                mark(from.addDays(dice.below(leaveDays)), 1, floatDay);
        }
        if (dice.chance(0.02))
            mark(from.addDays(dice.below(leaveDays)), dice.between(14, 42), leaveOfAbsence);
        // A chance of 0.03 a year, about 0.09 over the period.
        if (dice.chance(0.03 * years))
            mark(from.addDays(dice.below(leaveDays)), 3, bereavement);
    }

    // Cancellations, late entries and tracking codes, written beside the bookings.
    BulkInsert cancellations(db, QStringLiteral("tblSftCancel"),
                             {QStringLiteral("can_shiftid"), QStringLiteral("can_date")},
                             BulkInsert::Rows::Gathered);
    QList<int> lateReasons, absentCodes;
    for (const char *reason :
         {"Traffic", "Transit delay", "Weather", "Family emergency", "Overslept", "Other"})
        lateReasons << int(codeRow(db, QStringLiteral("tblltreason"), QStringLiteral("ltr_id"),
                                   QStringLiteral("ltr_reason"), fmt(reason)));
    static const char *const trackingCodes[][2] = {
        {"NS", "No show"}, {"EL", "Left early"}, {"LT", "Late arrival"}, {"UA", "Unauthorised absence"}};
    // These codes are reference rows only; the tracking rows below store the code text, not the id
    // returned here.
    for (const auto &code : trackingCodes)
        codeRow(db, QStringLiteral("tblAbsentCode"), QStringLiteral("abco_ID"), QStringLiteral("abco_AbCode"),
                fmt(code[0]), {{QStringLiteral("abco_AbDescription"), fmt(code[1])}});
    BulkInsert lates(db, QStringLiteral("tbllateemp"),
                     {QStringLiteral("lt_EmpID"), QStringLiteral("lt_dt"), QStringLiteral("lt_ShiftID"),
                      QStringLiteral("lt_lateby"), QStringLiteral("lt_reasonid"),
                      QStringLiteral("lt_remark")},
                     BulkInsert::Rows::Gathered);
    BulkInsert tracking(db, QStringLiteral("tblEmpAbsense"),
                        {QStringLiteral("eab_EmpID"), QStringLiteral("eab_AbDate"),
                         QStringLiteral("eab_AbCode"), QStringLiteral("eab_Hour"),
                         QStringLiteral("eab_Points"), QStringLiteral("eab_Comments")},
                        BulkInsert::Rows::Gathered);

    // The bookings, date by date. Every employee works his shifts a week on the days he is free:
    // each shift that runs on a date is offered to the trained employees who may take it, first
    // to the one furthest behind his week (his shifts still to work over his free days left in
    // it), among equals to the one who could take fewer of the shifts; the shifts fewest could
    // take are offered first. Some decline before one accepts. A part-timer picks up a shift
    // more when nobody behind his week can take it, and a scheduler lets a booking past the
    // weekly limits now and then. Ahead of today a full-timer's standing shifts are mostly
    // booked already, a part-timer's the less the further the date lies ahead.
    const int todayIndex = int(from.daysTo(today));
    const std::size_t people = std::size_t(employeeCount);
    std::vector<int> hiredAt(people), leftAt(people);
    std::vector<int> awayFromAt(people), awayToAt(people);
    std::vector<quint8> weekdays(people), parts(people);
    std::vector<quint8> choices(people, 0);
    const auto partBit = [](DayPart part) { return quint8(1u << int(part)); };
    for (int i = 0; i < employeeCount; ++i) {
        const Employee &e = employees[i];
        const std::size_t at = std::size_t(i);
        // Day indexes are clamped to −1..days. A hire before the period becomes −1, so every day
        // counts as after it; someone still employed gets days, past the last index.
        hiredAt[at] = int(std::clamp<qint64>(from.daysTo(e.hired), -1, days));
        leftAt[at] =
            e.terminated.isValid() ? int(std::clamp<qint64>(from.daysTo(e.terminated), -1, days)) : days;
        // Without an away window, from is 1 and to is 0, an empty range that no day falls in.
        awayFromAt[at] =
            e.awayFrom.isValid() ? int(std::clamp<qint64>(from.daysTo(e.awayFrom), -1, days)) : 1;
        awayToAt[at] = e.awayFrom.isValid() ? int(std::clamp<qint64>(from.daysTo(e.awayTo), -1, days)) : 0;
        for (int w = 0; w < 7; ++w)
            weekdays[at] |= e.days[std::size_t(w)] ? quint8(1u << w) : quint8(0);
        for (DayPart part : {DayPart::Morning, DayPart::Noon, DayPart::Night, DayPart::None})
            parts[at] |= e.availableFor(part) ? partBit(part) : quint8(0);
        for (int s : e.trained)
            choices[at] = quint8(std::min(255, choices[at] + (e.availableFor(shifts[s].part) ? 1 : 0)));
    }
    std::vector<int> offerOrder(shifts.size());
    std::vector<int> takers(shifts.size(), 0);
    for (int s = 0; s < shiftCount; ++s) {
        offerOrder[std::size_t(s)] = s;
        for (int i : std::as_const(shifts[s].trained))
            takers[std::size_t(s)] += (parts[std::size_t(i)] & partBit(shifts[s].part)) ? 1 : 0;
    }
    // Each date, the shifts with the fewest possible takers are offered first, before broader
    // shifts use up those people. stable_sort keeps index order among equals.
    std::stable_sort(offerOrder.begin(), offerOrder.end(),
                     [&](int a, int b) { return takers[std::size_t(a)] < takers[std::size_t(b)]; });
    // The order among equals: the same for every shift of a date, another on the next date.
    const auto shuffle = [seed = quint64(options.seed)](int day, int employee) {
        quint64 x = (seed << 40) ^ (quint64(quint32(day)) << 20) ^ quint64(quint32(employee));
        x += 0x9E3779B97F4A7C15ULL;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        // Masked to 24 bits so it fits below the choices byte in the ranking key.
        return (x ^ (x >> 31)) & 0xFFFFFFULL;
    };

    std::vector<quint8> freeDays(people, 0); // this week's, a bit a weekday
    std::vector<quint8> daysInWeek(people, 0);
    std::vector<int> minutesInWeek(people, 0);
    // The day each employee was last booked, so nobody gets two shifts on one date.
    std::vector<int> bookedOnDay(people, -1);
    // The seat (day·shiftCount + shift) each employee last declined, so the same seat is not
    // offered to him again.
    std::vector<qint64> askedFor(people, -1);
    for (int day = 0; day < days; ++day) {
        const QDate date = from.addDays(day);
        const int weekday = weekdayIndex(date);
        const int ahead = day - todayIndex;
        // A week starts on Sunday or on the period's first day, so the first week may be partial.
        if (day == 0 || weekday == 0) {
            // A new week: the days each employee is free in it and on the roster already.
            const int last = std::min(days - 1, day + 6 - weekday);
            for (int i = 0; i < employeeCount; ++i) {
                const std::size_t at = std::size_t(i);
                quint8 free = 0;
                for (int d = day; d <= last; ++d) {
                    const int w = weekday + (d - day);
                    if (d < hiredAt[at] || d > leftAt[at] || (d >= awayFromAt[at] && d <= awayToAt[at])
                        || !(weekdays[at] & (1u << w)) || onLeave[at * std::size_t(days) + std::size_t(d)])
                        continue;
                    // A day after today stays free only with the chance that he is rostered: 0.97
                    // for full-timers; otherwise 0.85 up to 14 days ahead, 0.6 up to 60, and 0.3
                    // beyond. The draw happens once at the week's start, so a dropped day stays
                    // dropped all week.
                    if (d > todayIndex) {
                        const int dayAhead = d - todayIndex;
                        const double rostered = employees[i].kind == FullTime ? 0.97
                            : dayAhead <= 14                                  ? 0.85
                            : dayAhead <= 60                                  ? 0.6
                                                                              : 0.3;
                        if (!dice.chance(rostered))
                            continue;
                    }
                    free |= quint8(1u << w);
                }
                freeDays[at] = free;
                daysInWeek[at] = 0;
                minutesInWeek[at] = 0;
            }
        }
        const bool past = ahead < 0;
        for (int s : offerOrder) {
            const Shift &shift = shifts[s];
            // Skipped when the shift does not run on this weekday or nobody is trained for it.
            if (!shift.days[std::size_t(weekday)] || shift.trained.isEmpty())
                continue;
            // About 6 in 1,000 running shifts are cancelled and then offered to nobody.
            if (dice.chance(0.006)) {
                cancellations.add({shift.code, date});
                continue;
            }
            // Unique for each date and shift, so a decline is remembered for exactly this seat.
            const qint64 seat = qint64(day) * shiftCount + s;
            const quint8 part = partBit(shift.part);
            // Loops until someone accepts or no candidate remains. Each decline marks the decliner
            // for this seat, so the next pass picks another.
            for (int declined = 0;;) {
                // 3: behind his week; 2: a part-timer's shift more; 1: past the weekly limits.
                quint64 best = 0;
                int chosen = -1;
                quint64 bestOver = 0;
                int over = -1;
                for (int i : std::as_const(shift.trained)) {
                    const std::size_t at = std::size_t(i);
                    if (bookedOnDay[at] == day || !(freeDays[at] & (1u << weekday)) || !(parts[at] & part)
                        || askedFor[at] == seat)
                        continue;
                    const Employee &e = employees[i];
                    const bool withinLimits =
                        daysInWeek[at] < e.maxDays && minutesInWeek[at] + shift.minutes <= e.maxMinutes;
                    const int behind = e.weekly - daysInWeek[at];
                    // Counts free days from this day to the week's end. This day's bit passed the
                    // test above, so freeLeft is at least 1 and the divisions below have a nonzero
                    // divisor.
                    const int freeLeft = std::popcount(quint32(freeDays[at] >> weekday));
                    quint64 tier = 0;
                    quint64 need = 0;
                    if (withinLimits && behind > 0) {
                        tier = 3;
                        // The shifts still owed per free day left, scaled by 256: 2 behind with 4
                        // free days left gives 128, and 3 behind with 3 left gives 256.
                        need = quint64(behind * 256 / freeLeft);
                    } else if (withinLimits && e.kind != FullTime && ahead <= 14 && behind > -1) {
                        tier = 2;
                    } else if (!withinLimits) {
                        tier = 1;
                        need = quint64(std::max(0, behind) * 256 / freeLeft);
                    } else {
                        // Within limits, nothing owed and no extra shift allowed: not a candidate.
                        continue;
                    }
                    // Tier takes bits 48 and up, need bits 32–47, 255 − choices bits 24–31, and
                    // the shuffle the low 24 bits. The comparison is therefore by tier, then need,
                    // then fewer choices, then the day's shuffle. need is at most 5·256, within 16
                    // bits, and every key exceeds 0 because tier is at least 1.
                    const quint64 key =
                        (tier << 48) | (need << 32) | (quint64(255 - choices[at]) << 24) | shuffle(day, i);
                    // Over-limit candidates compete only with each other; they are used only when
                    // nobody within the limits remains.
                    if (tier == 1) {
                        if (key > bestOver) {
                            bestOver = key;
                            over = i;
                        }
                    } else if (key > best) {
                        best = key;
                        chosen = i;
                    }
                }
                if (chosen < 0) {
                    // With nobody within the limits, the best over-limit candidate gets the seat
                    // with chance 0.02; otherwise the seat stays empty.
                    if (over < 0 || !dice.chance(0.02))
                        break;
                    chosen = over;
                }
                const std::size_t at = std::size_t(chosen);
                const Employee &e = employees[chosen];
                // The offer is dated 1 to 14 days before the shift; call() then clamps it to today
                // and to the hire date.
                const QDate offered = date.addDays(-dice.between(1, 14));
                // Up to three declines a seat, each with chance 0.12, so the fourth candidate
                // asked, if there is one, accepts.
                if (declined < 3 && dice.chance(0.12)) {
                    // Seven in ten declines are refusals and the rest go unanswered. As with
                    // leave, only non-full-timers keep a declined booking row.
                    call(e, date, shift.code, offered, dice.chance(0.7) ? refused : noAnswer);
                    if (e.kind != FullTime)
                        book(e, date, shift.code, 0);
                    askedFor[at] = seat;
                    ++declined;
                    continue;
                }
                call(e, date, shift.code, offered, accept);
                book(e, date, shift.code, 1);
                bookedOnDay[at] = day;
                ++daysInWeek[at];
                minutesInWeek[at] += shift.minutes;
                // Late arrivals and tracking entries are made only for dates before today.
                if (past && dice.chance(0.015))
                    lates.add({e.id, date, shift.code, QTime(0, dice.between(3, 45)), dice.pick(lateReasons),
                               dice.chance(0.3) ? QStringLiteral("Called ahead") : QStringLiteral("")});
                if (past && dice.chance(0.008)) {
                    const int code = dice.below(int(std::size(trackingCodes)));
                    tracking.add({e.id, date, fmt(trackingCodes[code][0]),
                                  dice.time(0, shift.minutes / 60 - 1, 15), dice.chance(0.5) ? 1.0 : 0.5,
                                  QStringLiteral("")});
                }
                break;
            }
        }
        // Other communications: messages left for a few employees each day that has passed.
        if (ahead <= 0) {
            // One message a day for every 100 employees, with at least one. A drawn employee not
            // employed that day gets none, so this is an upper bound.
            const int messages = std::max(1, employeeCount / 100);
            for (int m = 0; m < messages; ++m) {
                const int i = dice.below(employeeCount);
                const Employee &e = employees[i];
                if (e.employedOn(date))
                    call(e, date, e.homeShift, date, messageLeft, QStringLiteral("Please call back"));
            }
        }
    }

    // Records: a warning or two for a few employees.
    QList<qint64> reasons, recordTypes;
    for (const char *reason : {"Attendance", "Lateness", "Conduct", "Performance"})
        reasons << codeRow(db, QStringLiteral("tblDiscCode"), QStringLiteral("dc_ID"),
                           QStringLiteral("dc_Reason"), fmt(reason));
    for (const char *type : {"Verbal Warning", "Written Warning", "Final Warning", "Suspension"})
        recordTypes << codeRow(db, QStringLiteral("tblDiscType"), QStringLiteral("dt_ID"),
                               QStringLiteral("dt_DiscType"), fmt(type));
    BulkInsert records(db, QStringLiteral("tblEmpDisc"),
                       {QStringLiteral("edi_EmpID"), QStringLiteral("edi_Dt"), QStringLiteral("edi_Dc_ID"),
                        QStringLiteral("edi_Dt_ID"), QStringLiteral("edi_Action_Dt"),
                        QStringLiteral("edi_comments")},
                       BulkInsert::Rows::Gathered);
    for (const Employee &e : employees) {
        if (!dice.chance(0.08))
            continue;
        for (int r = dice.between(1, 2); r > 0; --r) {
            // Records fall before today. A draw outside the employee's employment is skipped, so
            // some chosen employees end up with fewer records or none.
            const QDate date = from.addDays(dice.below(std::max(1, int(from.daysTo(today)))));
            if (!e.employedOn(date))
                continue;
            // Only the first three record types are drawn; Suspension exists only as a reference
            // row.
            records.add({e.id, date, dice.pick(reasons), recordTypes.at(dice.below(3)),
                         std::min(date.addDays(dice.below(8)), today),
                         QStringLiteral("Discussed with team leader")});
        }
    }

    // Holidays and every other Friday's pay day, over the whole years of the period.
    BulkInsert holidays(db, QStringLiteral("tblHoliday"),
                        {QStringLiteral("ho_Dt"), QStringLiteral("ho_Description")},
                        BulkInsert::Rows::Gathered);
    // Whole calendar years from the period's first to its last, so holidays also fall before its
    // start and after its end.
    for (int year = from.year(); year <= to.year(); ++year) {
        const std::pair<QDate, const char *> list[] = {{QDate(year, 1, 1), "New Year's Day"},
                                                       {nthWeekday(year, 2, 1, 3), "Family Day"},
                                                       {QDate(year, 7, 1), "Canada Day"},
                                                       {nthWeekday(year, 9, 1, 1), "Labour Day"},
                                                       {nthWeekday(year, 10, 1, 2), "Thanksgiving Day"},
                                                       {QDate(year, 12, 25), "Christmas Day"},
                                                       {QDate(year, 12, 26), "Boxing Day"}};
        for (const auto &[date, name] : list)
            holidays.add({date, fmt(name)});
    }
    BulkInsert paydays(db, QStringLiteral("tblPayday"), {QStringLiteral("pd_Dt")},
                       BulkInsert::Rows::Gathered);
    // Every 14 days from the first Friday (5) of January in the first year through the end of the
    // last year.
    for (QDate d = nthWeekday(from.year(), 1, 5, 1); d.year() <= to.year(); d = d.addDays(14))
        paydays.add({d});

    // Every gathered BulkInsert still holds a remainder, which is dropped without flush. This must
    // come before the index rebuild and the commit.
    for (BulkInsert *rows :
         {&trained, &calls, &bookings, &cancellations, &lates, &tracking, &records, &holidays, &paydays})
        rows->flush();
    // The indexes come back only after all rows are in, inside the same transaction.
    for (const QString &statement : std::as_const(indexes))
        db.execute(statement);
    // Counts every call row: leave, declines, acceptances and messages.
    summary.communications = calls.rowsAdded();
    tx.commit();
    // Fresh statistics for the planner over tables that grew from nothing. PostgreSQL is told
    // the program's own tables: a bare ANALYZE there also visits the system catalogues, which
    // only a superuser may analyse (a warning for each one otherwise).
    if (db.dialect().engine() == SqlDialect::Engine::Postgres) {
        QStringList names;
        for (const Schema::Table &table : Schema::tables())
            names << table.name;
        // The statistics run after the commit, outside the transaction, over the names
        // Schema::tables() lists.
        db.execute(QStringLiteral("ANALYZE ") + names.join(QStringLiteral(", ")));
    } else {
        db.execute(QStringLiteral("ANALYZE"));
    }
    return summary;
}

} // namespace SampleCentre
