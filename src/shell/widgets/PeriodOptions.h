#pragma once

#include "common/DatePeriod.h"

#include <QStringList>
#include <array>

class DatePicker;
class QComboBox;
class QGridLayout;
class QRadioButton;
class QWidget;

// The period controls of a search screen, made as the screen's own children under the names
// its keyboard order and tests know: option buttons Option1_0 to Option1_4 (one date, between
// two dates, a month, a year, every date, as DatePeriod::Kind counts them), DTPicker1 (the
// one date), DTPicker2 "  to" DTPicker3 (between), Combo1 (month, none chosen at first) with
// Combo6 (its year), Combo2 (the year). The pickers start at today; the year lists are
// editable and start at today's year when they hold it.
//
//     period(this, captions, months, years, clock().today());   // in the screen's constructor
//     period.addTo(*grid);                                        // rows 0 to 4 of its grid
//     period.select(DatePeriod::Kind::Year);
//     period.readInto(request);                                   // a request deriving from DatePeriod
class PeriodOptions
{
public:
    // captions: the five option captions; months: the twelve month names.
    PeriodOptions(QWidget *screen, const QStringList &captions, const QStringList &months,
                  const QStringList &years, const QDate &today);

    std::array<QRadioButton *, 5> Option1 {};
    DatePicker *DTPicker1;
    DatePicker *DTPicker2;
    DatePicker *DTPicker3;
    QComboBox *Combo1; // month
    QComboBox *Combo6; // year of the month
    QComboBox *Combo2; // year

    // Lays the controls out in rows firstRow to firstRow + 4, columns 0 to 3.
    void addTo(QGridLayout &grid, int firstRow = 0) const;
    void select(DatePeriod::Kind kind);
    // The checked option (left as it is when none is checked) and every box as it stands.
    void readInto(DatePeriod &period) const;

private:
    QWidget *m_screen;
};
