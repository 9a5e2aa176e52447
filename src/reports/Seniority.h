#pragma once

#include "common/Table.h"

#include <QDate>
#include <QString>
#include <QVariant>

class Database;
class Prompter;

// Seniority: full-timers rank by the date they became full-timers, every other active
// employee by the hours he has earned (opening hours plus the held bookings' lengths).
namespace Seniority {

struct DateSpan
{
    bool ticked = false;
    QDate from, to;
};

struct FullTimeRequest
{
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    DateSpan hired, born, terminated;
    bool byGender = false;
    QString gender;
    bool byPassedProbation = false;
    QString passedProbation; // "Yes", "No", or empty
    bool byPostalCode = false;
    QString postalCode;
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byAddress = false;
    QString address;
    bool byCity = false;
    QString city; // the city's name; empty while none is chosen
    bool byTeamLeader = false;
    QVariant teamLeaderId;
    bool byTelHome = false;
    QString telHome;
    bool byTelCell = false;
    QString telCell;
    bool byPerfectAttendance = false;
    QString perfectAttendance; // "Yes", "No", or empty
    bool byProvince = false;
    QVariant provinceId;
    bool byStatus = true;
    QString status = QStringLiteral("Active"); // "Active", "Non-Active"; anything else: all
    DateSpan fullTimer;
};

enum class Focus { None, EmployeeId, Gender, PassedProbation, PerfectAttendance, Province, Other };

struct Result
{
    bool refused = false;
    Focus focus = Focus::None;
    Table table; // empty when refused or nothing was found
    bool found() const { return table.rows() > 1; }
};

// The "FT" employees, earliest full-timer date first; those without one come last. Employees
// without a city, province, call centre or team leader are listed.
Result fullTime(Database &db, Prompter &prompter, const FullTimeRequest &request);

// The active employees of every type but "FT" (and those without a type), most hours first.
// Hours worked are the whole hours of the held bookings' summed lengths.
Table partTime(Database &db, Prompter &prompter, bool byCallCenter, const QVariant &callCenterId);

} // namespace Seniority
