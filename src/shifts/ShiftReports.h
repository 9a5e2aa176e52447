#pragma once

#include "common/Table.h"
#include "data/RowReport.h"
#include "shifts/ShiftDefinitions.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class Database;
class Prompter;

// The two read-only searches over shifts: the shift definitions that match (the shifts report)
// and the bookings of shifts as a sign-in sheet (the shift report).
namespace ShiftReports {

// Only ticked criteria count; ids are null when nothing is chosen in their list.
struct ShiftSearchRequest
{
    bool operator==(const ShiftSearchRequest &) const = default;
    bool byShiftId = false;
    QString shiftId;
    bool byDescription = false;
    QString description;
    bool byTeamLeader = false;
    QVariant teamLeaderId;
    bool byDepartment = false;
    QVariant departmentId;
    bool byKey = false;
    QVariant keyId;
    bool byPager = false;
    QVariant pagerId;
    ShiftDefinitions::WeekDays days {}; // Sunday first; a shift must run on every ticked day
};

struct ShiftSearchResult
{
    bool refused = false; // a criterion was told to the user; nothing was searched
    ShiftDefinitions::Field focus = ShiftDefinitions::Field::None;
    Table table; // the heading row alone when nothing matched
    bool found() const { return table.rows() > 1; }
};

// Shifts whose department, key, pager and team leader all exist, ordered by identifier:
// header, one row per shift, one empty row.
ShiftSearchResult searchShifts(Database &db, Prompter &prompter, const ShiftSearchRequest &request);

struct BookingSheetRequest
{
    bool byShiftId = false;
    QString shiftId; // prefix
    bool byFirstName = false;
    QString firstName; // prefix
    bool byLastName = false;
    QString lastName; // prefix
    bool byDate = false;
    QDate from;
    QDate to;
};

// The held bookings (status 1) in date order, with empty Sign-In and Sign-Out columns, an
// empty row and the "Total Shift" row, rows painted by employee type. Nothing when a criterion
// was refused or (after "No Record") nothing matched.
std::optional<Table> bookingSheet(Database &db, Prompter &prompter, const BookingSheetRequest &request);
// The same report to read row by row (a screen streams it); nothing when a criterion was refused.
// Finding nothing is for the caller to tell.
std::unique_ptr<RowReport> bookingSheetReport(Database &db, Prompter &prompter, const BookingSheetRequest &request);

} // namespace ShiftReports
