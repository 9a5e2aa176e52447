/*
 * Shared test fixture that holds a reference to the database it fills. The constructor inserts the
 * base rows once and keeps their generated ids, and addShift writes those ids into each new shift
 * so that it names rows that exist. Tests construct it first and then add shifts, employees and
 * bookings. count reads back how many rows a table holds after the code under test has run. The
 * Database must outlive the fixture, since only a reference is stored.
 */
#pragma once

// Rows the shift tests share: one department, key, pager and team leader each, and helpers
// that add shifts, employees, bookings and the other rows that name a shift.

#include "data/Database.h"
#include "shifts/ShiftDefinitions.h"

#include <QDate>
#include <QTime>

struct ShiftFixture
{
    explicit ShiftFixture(Database &database)
        : db(database)
    {
        // Each insert returns the new row's id; the team leader row refers to the department, so
        // the department is inserted first.
        department = db.insert(QStringLiteral("tbldepartment"),
                               {{QStringLiteral("dpt_departmentname"), QStringLiteral("Sales")}});
        key = db.insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("Blue")}});
        pager = db.insert(QStringLiteral("tblPager"),
                          {{QStringLiteral("pg_PagerID"), QStringLiteral("P1")},
                           {QStringLiteral("pg_PagerNr"), QStringLiteral("555")}});
        leader = db.insert(QStringLiteral("tblteamleader"),
                           {{QStringLiteral("tl_firstname"), QStringLiteral("Tom")},
                            {QStringLiteral("tl_lastname"), QStringLiteral("Lead")},
                            {QStringLiteral("tl_Departmentid"), department}});
    }

    // A shift running on the given days (Sunday first), 09:00–17:00 unless told otherwise.
    void addShift(const QString &id,
                  ShiftDefinitions::WeekDays days = {true, true, true, true, true, true, true},
                  QTime start = QTime(9, 0), QTime end = QTime(17, 0), QTime total = QTime(8, 0),
                  qint64 pagerId = -1)
    {
        // The shift gets the fixture's department, key and team leader; the pager is the fixture's
        // unless a non-negative pagerId is passed, and the total also serves as the time card.
        Fields f = {{QStringLiteral("sft_shiftid"), id},
                    {QStringLiteral("sft_description"), QStringLiteral("Desc ") + id},
                    {QStringLiteral("sft_departmentid"), department},
                    {QStringLiteral("sft_keyid"), key},
                    {QStringLiteral("sft_pagerid"), pagerId < 0 ? pager : pagerId},
                    {QStringLiteral("sft_teamleaderid"), leader},
                    {QStringLiteral("sft_starttime"), start},
                    {QStringLiteral("sft_endtime"), end},
                    {QStringLiteral("sft_totalhours"), total},
                    {QStringLiteral("sft_timecard"), total},
                    {QStringLiteral("sft_score"), QStringLiteral("1.0")}};
        // dayColumns gives one column name per weekday, in the same order as days, and each day is
        // stored as 1 or 0.
        for (std::size_t i = 0; i < 7; ++i)
            f.append({QString::fromLatin1(ShiftDefinitions::dayColumns[i]), days[i] ? 1 : 0});
        db.insert(QStringLiteral("tblshift"), f);
    }

    qint64 addEmployee(const QString &first, const QString &last, bool active = true, int type = 1)
    {
        // Returns the new employee's id, for use in bookings; active is stored as 1 or 0.
        return db.insert(QStringLiteral("tblemployee"),
                         {{QStringLiteral("emp_empfirstname"), first},
                          {QStringLiteral("emp_emplastname"), last},
                          {QStringLiteral("emp_Active"), active ? 1 : 0},
                          {QStringLiteral("emp_emptype"), type}});
    }

    qint64 book(qint64 employee, const QString &shift, QDate date, int status = 1)
    {
        // A booking links an employee to a shift code on one date, with status 1 unless told
        // otherwise.
        return db.insert(QStringLiteral("tblSchedule"),
                         {{QStringLiteral("sc_Dt"), date},
                          {QStringLiteral("sc_EmpID"), employee},
                          {QStringLiteral("sc_ShiftID"), shift},
                          {QStringLiteral("sc_status"), status}});
    }

    int count(const QString &table)
    {
        // Query::toInteger turns the single COUNT(*) value into an int.
        return Query::toInteger(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table));
    }

    Database &db;
    // Ids of the base rows; they stay 0 until the constructor has run its inserts.
    qint64 department = 0;
    qint64 key = 0;
    qint64 pager = 0;
    qint64 leader = 0;
};
