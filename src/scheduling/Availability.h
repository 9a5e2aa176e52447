#pragma once

#include "common/Table.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class Database;
class Prompter;

// Whom to call for a shift in a period: the active employees who pass the chosen rules, are
// not booked in the period and have no leave communication in it, ranked by their shift
// score, their full-time date or their hours. The ranking is built in memory for the window
// that asks, so two schedulers ranking at once never see each other's list. The whole
// ranking is read in a few queries: the shift, the employees with their booking and leave
// marks, and the per-shift counts behind the scores and the hours.
namespace Availability {

enum class Ranking { TotalShifts, Seniority, Both };

// The employee type entry that stands for every type but "FT".
inline const QString ptAndOthers = QStringLiteral("PT & Others");
inline constexpr int ptAndOthersCode = 0;

struct Request
{
    QString shiftId;
    QDate from, to; // the period to staff
    QDate scoreFrom, scoreTo; // the range the shift score counts
    bool byTrained = true;
    QString trained = QStringLiteral("Yes"); // "Yes", "No"
    bool byEmployeeType = true;
    QString employeeTypeText = ptAndOthers; // also decides the ranking's columns ("FT" or not)
    QVariant employeeTypeCode = ptAndOthersCode;
    bool byCallCenter = false;
    QVariant callCenterId;
    bool byTeamLeader = false;
    QVariant teamLeaderId;
    bool betweenDatesRule = true;
    bool dayRule = true;
    bool shiftTimingRule = true;
    Ranking ranking = Ranking::Both;
};

enum class Focus { None, Shift };

struct Result
{
    bool stopped = false; // a message was shown
    // The criteria passed, so the grid shows table even when a later step stopped the search;
    // a refused criterion leaves the grid as it was.
    bool replacesGrid = false;
    Focus focus = Focus::None;
    Table table; // header row and one row per listed employee, in ranking order
    QList<int> employeeIds; // by data row (table row 1 is index 0)
};

// "MO", "NO", "NI" or empty: the time of day a shift starting at start belongs to.
QString timeClass(QTime start);

// The grid's empty state: the header of the ranking chosen.
Table emptyTable(Ranking ranking, const QString &employeeTypeText);

Result search(Database &db, Prompter &prompter, const Request &request);

// The "Total Shifts" score of every active employee over from … to, as the ranking counts it:
// each booking in the range weighed by its shift's score, plus the employee's opening score.
// Employees without either are left out (their score is 0).
QHash<int, double> totalShiftScores(Database &db, QDate from, QDate to);

} // namespace Availability
