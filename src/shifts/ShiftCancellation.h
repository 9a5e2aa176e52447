#pragma once

#include "common/Table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Cancellations: a shift that does not run on a date. Recorded for ranges of dates and sets of
// shifts at once, listed by period and filters, and removed one by one.
namespace ShiftCancellation {

// Cancels every shift on every date from from to to. A pair already cancelled is told and
// skipped; the rest are written in one transaction and "Record Saved" is said once when any
// was added. Returns the number added; -1 when the dates were refused.
int save(Database &db, Prompter &prompter, const QDate &from, const QDate &to, const QStringList &shifts);

// The period options, as DatePeriod::Kind names them but for BetweenDates (= Between).
enum class Period { ParticularDate = 0, BetweenDates = 1, Month = 2, Year = 3, Complete = 4 };

struct SearchRequest
{
    bool operator==(const SearchRequest &) const = default;
    Period period = Period::Complete;
    QDate date; // a particular date
    QDate from; // between two dates
    QDate to;
    int month = 0; // 1…12, 0 when none chosen
    QString monthYear; // the year box of the month option
    QString year; // the year box of the year option
    bool byShift = false;
    QString shiftId;
    bool byDepartment = false;
    QVariant departmentId;
    bool byTeamLeader = false; // the shifts of the team leader's department
    QVariant teamLeaderId;
    bool byTime = false; // start time between two times
    QTime timeFrom;
    QTime timeTo;
};

struct SearchResult
{
    Table table;
    int totalRow = -1; // the row holding the "Total Time" sum
};

// The cancellations in date order with an empty row and the "Total Time" row; a ticked filter
// left empty is told and left out. Nothing (after "No Record") when none matched.
std::optional<SearchResult> search(Database &db, Prompter &prompter, const SearchRequest &request);

// Asks "Are you want to Delete?" and deletes the cancellation; "Record Deleted". An id that is
// not a cancellation number (a heading, empty or total row) deletes nothing and asks nothing.
bool remove(Database &db, Prompter &prompter, const QString &idText);

} // namespace ShiftCancellation
