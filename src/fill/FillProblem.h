#pragma once

#include "scheduling/BookingFacts.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <vector>

class Database;

// The open slots of a period and who may take each, read from the facts the booking checks
// read, in a few queries for the whole period. A candidate may take a slot only when booking
// it would make the checks ask nothing and refuse nothing; the weekly limits are kept by the
// proposal as a whole (see FillSolver), so that every booking of it passes them in any order.
namespace Fill {

// At most five weeks a proposal.
inline constexpr int maxDays = 35;

struct Filter
{
    QDate from, to;
    QVariant callCentreId; // tblposition id of the employees; invalid or empty: every centre
    QVariant departmentId; // the shifts' department; invalid or empty: every department
    QString shiftId; // one shift; empty: every shift
};

// The next Sunday after today; the default period runs from it to the Saturday after.
QDate nextSunday(const QDate &today);
// Why the period cannot be proposed for, or nothing.
std::optional<QString> periodRefusal(const QDate &from, const QDate &to);

struct ShiftInfo
{
    QString code;
    QString description;
    QTime end;
    BookingFacts::Shift facts; // start and weekdays
    int minutes = 0; // length
};

// A shift on a date that runs that weekday, is not cancelled and that nobody holds.
struct Slot
{
    int shift = 0; // into Problem::shifts
    QDate date;
};

struct Candidate
{
    int id = 0;
    QString name; // "Last First"
    std::optional<int> typeColour; // the employee type's colour, when it has one
    BookingFacts::Employee facts;
    double score = 0; // "Total Shifts" over the calendar year
    QDate ftDate;
};

// The rules a candidate may fail for a slot, in the order their counts are told.
enum class Rule {
    NotTrained,
    OnLeave,
    WeeklyDays,
    WeeklyHours,
    BookedThatDay,
    NotAvailableBetweenDates,
    NotAvailableOnWeekday,
    NotAvailableAtTime,
};
inline constexpr int ruleCount = 8;
using RuleSet = quint32; // one bit per Rule

// The bookings (held, status 1) and their minutes already in one Sunday–Saturday week.
struct WeekLoad
{
    int bookings = 0;
    int minutes = 0;
};

class Problem
{
public:
    Filter filter;
    QDate today;
    QList<ShiftInfo> shifts;
    QList<Slot> openSlots; // by date, then shift code
    // Best ranked first: the lower score, then the earlier full-timer date (none counts as the
    // oldest), then the lower employee id. The index is the candidate's rank.
    QList<Candidate> candidates;
    QList<QDate> weeks; // the Sunday of every week the period touches

    int weekOf(const QDate &date) const;
    WeekLoad existing(int candidate, int week) const;
    // How many bookings and minutes the employee's week may hold in all, or nothing for no limit.
    std::optional<int> bookingLimit(int candidate) const;
    std::optional<int> minuteLimit(int candidate) const;

    // Every rule the candidate fails for the slot (0: may take it).
    RuleSet failures(int slot, int candidate) const;
    // The candidates who may take the slot, best ranked first.
    const std::vector<int> &eligible(int slot) const { return m_eligible[std::size_t(slot)]; }
    // The text of a rule for a slot's shift and date ("not available on Sunday").
    QString ruleText(Rule rule, int slot) const;

    // Reads everything for the filter in a few queries. today names the calendar year of the
    // scores.
    static Problem read(Database &db, const Filter &filter, const QDate &today);

private:
    void prepare();
    qint64 dayKey(int candidate, const QDate &date) const
    {
        return qint64(candidate) * 100000 + (date.toJulianDay() - m_firstDay.toJulianDay());
    }
    QDate m_firstDay; // the Sunday of the first week
    QSet<qint64> m_trained; // candidate * 100000 + shift
    QSet<qint64> m_onLeave; // dayKey
    QSet<qint64> m_booked; // dayKey: a held booking of any shift that date
    std::vector<WeekLoad> m_existing; // candidate * weeks + week
    std::vector<std::vector<int>> m_eligible;
};

} // namespace Fill
