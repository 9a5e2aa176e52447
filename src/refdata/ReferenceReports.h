#pragma once

#include "common/Table.h"

#include <QDate>
#include <QString>

class Database;
class Prompter;

// The four small reports over the reference lists: holidays, pagers, communication outputs and
// tracking codes, each optionally narrowed by one or two of its values. Each returns the
// header row, one row per entry and one empty row after the last.
namespace ReferenceReports {

struct HolidayCriteria
{
    bool byDate = false;
    QDate from;
    QDate to;
    bool byDescription = false;
    QString description;
};
// A date range missing either date is left out; an empty description asks to be filled and is
// left out, the search going on without it.
Table holidays(Database &db, Prompter &prompter, const HolidayCriteria &criteria);

// Two ticked-or-not values, each compared for equality.
struct PairCriteria
{
    bool first = false;
    QString firstValue;
    bool second = false;
    QString secondValue;
};
// Pager identifier and number.
Table pagers(Database &db, Prompter &prompter, const PairCriteria &criteria);
// Output and category.
Table outputs(Database &db, Prompter &prompter, const PairCriteria &criteria);
// Tracking code and description.
Table trackingCodes(Database &db, Prompter &prompter, const PairCriteria &criteria);

} // namespace ReferenceReports
