/*
 * Each insert call adds one row to the given Database. The constructor fills in the four ids that
 * the helpers and tests then refer to. Shifts are stored under the code a test gives, and book and
 * cancel refer to shifts by that code, not by a returned id. A test therefore builds the fixture
 * first, then adds shifts and employees, then books against them.
 */
#pragma once

// A hand-made centre for the staffing tests: two call centres, two departments, shifts with
// the times a test names, employees of either centre and their bookings.

#include "data/Database.h"

#include <QDate>
#include <QTime>

struct StaffingFixture
{
    // The ids returned by insert are kept in the fields below, so any helper that takes a centre
    // or department id works only after construction.
    explicit StaffingFixture(Database &database)
        : db(database)
    {
        centre = db.insert(QStringLiteral("tblposition"),
                           {{QStringLiteral("po_position"), QStringLiteral("North")}});
        otherCentre = db.insert(QStringLiteral("tblposition"),
                                {{QStringLiteral("po_position"), QStringLiteral("South")}});
        phones = db.insert(QStringLiteral("tbldepartment"),
                           {{QStringLiteral("dpt_departmentname"), QStringLiteral("Phones")}});
        nights = db.insert(QStringLiteral("tbldepartment"),
                           {{QStringLiteral("dpt_departmentname"), QStringLiteral("Nights")}});
    }

    // Start and end are stored as given and nothing here checks their order, so 22:00 to 06:00
    // reaches the code under test unchanged.
    void addShift(const QString &id, QTime start, QTime end, qint64 department)
    {
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), id},
                   {QStringLiteral("sft_departmentid"), department},
                   {QStringLiteral("sft_starttime"), start},
                   {QStringLiteral("sft_endtime"), end}});
    }

    // Every employee gets the same last name and the active flag 1. Only the centre differs, and
    // the returned id is what book takes.
    qint64 addEmployee(qint64 centreId)
    {
        return db.insert(QStringLiteral("tblemployee"),
                         {{QStringLiteral("emp_emplastname"), QStringLiteral("E")},
                          {QStringLiteral("emp_positionid"), centreId},
                          {QStringLiteral("emp_Active"), 1}});
    }

    // Status defaults to 1. A test passes another value, such as 0, to store a booking that the
    // counting code is expected to skip.
    void book(qint64 employee, const QString &shift, QDate date, int status = 1)
    {
        db.insert(QStringLiteral("tblSchedule"),
                  {{QStringLiteral("sc_Dt"), date},
                   {QStringLiteral("sc_EmpID"), employee},
                   {QStringLiteral("sc_ShiftID"), shift},
                   {QStringLiteral("sc_status"), status}});
    }

    // The row names only a shift code and a date, so it covers every booking of that shift on that
    // day.
    void cancel(const QString &shift, QDate date)
    {
        db.insert(QStringLiteral("tblSftCancel"),
                  {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), date}});
    }

    // The fixture holds a reference, so the Database must outlive it.
    Database &db;
    qint64 centre = 0;
    qint64 otherCentre = 0;
    qint64 phones = 0;
    qint64 nights = 0;
};
