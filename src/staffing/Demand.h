#pragma once

#include "staffing/ErlangC.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class Database;
class Prompter;

// A call centre's staffing settings: the interval its demand is given in and its goal.
struct CentreSettings
{
    int intervalMinutes = 30; // 15, 30 or 60
    ErlangC::Goal goal;
    bool operator==(const CentreSettings &other) const
    {
        return intervalMinutes == other.intervalMinutes && goal.percent == other.goal.percent
            && goal.seconds == other.goal.seconds && goal.maxOccupancy == other.goal.maxOccupancy
            && goal.shrinkage == other.goal.shrinkage;
    }
};

// The expected calls and average handle time of every interval of a week, Monday to Sunday,
// each day from midnight.
class WeekDemand
{
public:
    struct Cell
    {
        double calls = 0;
        double aht = 0; // seconds
        bool operator==(const Cell &other) const { return calls == other.calls && aht == other.aht; }
    };

    explicit WeekDemand(int intervalMinutes = 30);

    int intervalMinutes() const { return m_interval; }
    int slotsPerDay() const { return 1440 / m_interval; }
    // weekday 1 = Monday … 7 = Sunday; slot 0 starts at midnight.
    Cell at(int weekday, int slot) const { return m_cells.value(index(weekday, slot)); }
    void set(int weekday, int slot, Cell cell);
    bool isEmpty() const;
    // Copies one day's intervals over the other days given.
    void copyDay(int from, const QList<int> &to);
    bool operator==(const WeekDemand &other) const
    {
        return m_interval == other.m_interval && m_cells == other.m_cells;
    }

private:
    int index(int weekday, int slot) const { return (weekday - 1) * slotsPerDay() + slot; }
    int m_interval;
    QList<Cell> m_cells;
};

// The demand of each call centre (a tblposition row) and its settings, kept in tbldemand and
// tblstaffgoal.
namespace Demand {

// The interval lengths a centre may use, in minutes.
QList<int> intervalChoices();
bool isIntervalChoice(int minutes);

// The call centres, by name: id and name.
QList<std::pair<int, QString>> centres(Database &db);

// Why the settings cannot be kept (the user's text), or nothing when they can.
std::optional<QString> refusal(const CentreSettings &settings);

// The centre's settings; the defaults for a centre that has none.
CentreSettings settings(Database &db, int centreId);
// The centre's demand in its own interval.
WeekDemand load(Database &db, int centreId);

// Saves the settings and the week in one change. The week must be in the interval the centre
// has in the database: when another workstation changed it meanwhile the save is refused and
// told. Refused settings are told and nothing is written. True when saved.
bool save(Database &db, Prompter &prompter, int centreId, const CentreSettings &settings,
          const WeekDemand &week);
// Writes settings and week as they are, in one change (the sample centre; save() checks first).
void store(Database &db, int centreId, const CentreSettings &settings, const WeekDemand &week);

// The week in another interval length: a longer interval sums the calls of the intervals it
// joins and weights their handle times by their calls; a shorter one shares each interval's
// calls evenly among its parts, which keep its handle time.
WeekDemand converted(const WeekDemand &week, int intervalMinutes);
// Changes the centre's interval length and converts its stored demand, after the user agreed.
// True when changed.
bool changeInterval(Database &db, Prompter &prompter, int centreId, int intervalMinutes);

// The CSV form: UTF-8, a header line "weekday,start,calls,aht_seconds", weekdays Mon … Sun,
// starts HH:MM on the interval, numbers with a decimal point. Intervals not listed expect no
// calls.
inline constexpr char csvHeader[] = "weekday,start,calls,aht_seconds";
QByteArray toCsv(const WeekDemand &week);
struct CsvRead
{
    WeekDemand week;
    int badLine = 0; // 1-based; 0 when every line was read
    QString error; // what is wrong with it, for the user
    bool ok() const { return badLine == 0 && error.isEmpty(); }
};
CsvRead fromCsv(const QByteArray &bytes, int intervalMinutes);
// Reads the file into the centre's demand, replacing it (the settings stay). A bad line is
// told with its number and nothing is imported. True when imported.
bool importCsv(Database &db, Prompter &prompter, int centreId, const QString &path);
// Writes the week to the file, whole or not at all; false (told) when it cannot be written.
bool writeCsv(const WeekDemand &week, Prompter &prompter, const QString &path);
// Writes the centre's stored demand to the file.
bool exportCsv(Database &db, Prompter &prompter, int centreId, const QString &path);

// A believable week for a centre whose busiest half-hour takes about peakCalls calls: morning
// and afternoon peaks on weekdays, quieter weekends, a trickle at night.
WeekDemand sampleWeek(double peakCalls, int intervalMinutes = 30);

} // namespace Demand
