#pragma once

#include "common/Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// The schedule: one row per active employee, one column per date of a period, each cell the
// shift the employee holds that date or the leave taken, as the schedule grid shows it.
namespace Schedule {

// Grid positions: header row, weekday row, then one row per employee; id, name, the dates,
// then the total.
inline constexpr int weekdayRow = 1;
inline constexpr int firstEmployeeRow = 2;
inline constexpr int idColumn = 0;
inline constexpr int nameColumn = 1;
inline constexpr int firstDateColumn = 2;

struct Request
{
    bool operator==(const Request &) const = default;
    QDate from;
    QDate to;
    bool byCallCenter = false;
    QVariant callCenterId; // null when none is chosen
    bool byEmployeeType = false;
    QVariant employeeTypeCode;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byDepartment = false;
    QList<int> departmentIds; // the selected entries; none selected filters nothing
    bool byTeamLeader = false;
    QList<int> teamLeaderIds;
    QStringList teamLeaderNames; // of the selected entries, in list order
};

struct Result
{
    bool found = false; // false: refused or nothing found (the message was shown)
    Table grid;
    QString teamLeaderCaption; // "Team Leader :: name", "Multiple Team Leader" or empty
};

// The weekday colour of a date's two header cells (a stored colour number).
int weekdayColour(const QDate &date);

// The period searched last, when one is stored.
std::optional<std::pair<QDate, QDate>> lastPeriod(Database &db);

// Checks the request, remembers its period and builds the grid from three queries over the
// period (employees, bookings, leaves).
Result search(Database &db, Prompter &prompter, const Request &request);
// The same grid built again for a grid screen coming back to the front: the period stored is
// the one last searched, by this workstation or another, and a refresh does not change it.
Result searchAgain(Database &db, Prompter &prompter, const Request &request);

} // namespace Schedule
