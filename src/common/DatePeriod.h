#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The period a search narrows its rows to, as the search screens' period options offer it:
// one date, the days between two dates, a month of a year, a year, or every date. The year
// boxes are editable lists, so their years arrive as the text the user left in them.
//
//     DatePeriod p;                      // or a search request that derives from it
//     p.period = DatePeriod::Kind::Month;
//     p.month = 2;                       // 1 = January, 0 = none chosen
//     p.monthYear = "2024";
//     where.addPeriod(p, "c.can_date");  // c.can_date >= 2024-02-01 AND c.can_date <= 2024-02-29
//
// A Month option without a month or a year, or a Year option without a year, sets no bound:
// the search runs over every date. Screens that refuse such a search test isIncomplete()
// first. A year counts when it is a whole number from 1 to 9999.
//
// Conditions compare the stored date with a bound first and last day (the calendar's own
// month lengths, leap years included), so the date column's index serves.
struct DateRange
{
    QDate first;
    QDate last;
    bool operator==(const DateRange &) const = default;
};

struct DatePeriod
{
    bool operator==(const DatePeriod &) const = default;
    // In the order of the screens' period option buttons, 0 to 4.
    enum class Kind { ParticularDate, Between, Month, Year, Complete };

    Kind period = Kind::Complete;
    QDate date; // ParticularDate
    QDate from, to; // Between: both days included
    int month = 0; // Month: 1 = January; 0 = none chosen
    QString monthYear; // Month: its year, as typed
    QString year; // Year: as typed

    // The first and last day the period covers; nullopt when it sets no bound.
    std::optional<DateRange> range() const;
    // A Month or Year option that lacks its month or year.
    bool isIncomplete() const;

    // The year in a year box's text; nullopt unless it is a whole number from 1 to 9999.
    static std::optional<int> parseYear(const QString &text);
    // The whole month; invalid days for a month outside 1 to 12.
    static DateRange monthRange(int year, int month);
    static DateRange yearRange(int year);
};
