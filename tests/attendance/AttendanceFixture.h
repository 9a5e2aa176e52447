/*
 * A test fixture that fills a Database with reference rows when built and gives helpers that
 * insert attendance rows and count them. Each helper goes through db.insert and returns the new
 * row's id as an int, and those ids are kept in fields for the tests. The constructor inserts the
 * call centre and the city first, because addEmployee reads those two ids. Shifts and absence
 * codes are keyed by text, so their ids are not kept; other rows refer to them by that text.
 */
#pragma once

// A small centre for the attendance tests: two employees (Smith Ann, active; Brown Bob, not),
// two shifts, a call centre, tracking codes, record codes and types, late reasons, and helpers
// that book and count.

#include "data/Database.h"

#include <QDate>
#include <QTime>

// Holds only a reference to the Database, so the database must outlive the fixture.
struct AttendanceFixture
{
    explicit AttendanceFixture(Database &database)
        : db(database)
    {
        // Inserts one text column into a table and returns the new id; used for the lookup tables
        // with a single value.
        auto add = [this](const char *table, const char *column, const char *value) {
            return int(db.insert(QString::fromLatin1(table),
                                 {{QString::fromLatin1(column), QString::fromLatin1(value)}}));
        };
        // Must come before addEmployee, which stores callCenter and city; while they are still 0
        // the employees would point at 0.
        callCenter = add("tblposition", "po_position", "Montreal");
        city = add("tblcity", "ci_city", "Laval");
        // Ann is stored with emp_Active 1 and Bob with 0.
        ann = addEmployee("Ann", "Smith", true);
        bob = addEmployee("Bob", "Brown", false);
        // Total hours are stored as a time: DAY runs 9:00 to 17:00, so QTime(8, 0); EVE runs 17:00
        // to 21:00, so QTime(4, 0).
        addShift("DAY", QTime(9, 0), QTime(17, 0), QTime(8, 0));
        addShift("EVE", QTime(17, 0), QTime(21, 0), QTime(4, 0));
        // The absence codes are keyed by their text, SK and AB, which addTracking passes as
        // eab_AbCode.
        db.insert(QStringLiteral("tblAbsentCode"),
                  {{QStringLiteral("abco_AbCode"), QStringLiteral("SK")},
                   {QStringLiteral("abco_AbDescription"), QStringLiteral("Sick")}});
        db.insert(QStringLiteral("tblAbsentCode"),
                  {{QStringLiteral("abco_AbCode"), QStringLiteral("AB")},
                   {QStringLiteral("abco_AbDescription"), QStringLiteral("Absent")}});
        // These ids are what addRecord takes as reason and type, and traffic and bus are what
        // addLate takes as reason.
        warning = add("tblDiscCode", "dc_Reason", "Warning");
        praise = add("tblDiscCode", "dc_Reason", "Praise");
        verbal = add("tblDiscType", "dt_DiscType", "Verbal");
        written = add("tblDiscType", "dt_DiscType", "Written");
        traffic = add("tblltreason", "ltr_reason", "Traffic");
        bus = add("tblltreason", "ltr_reason", "Bus");
    }

    // Every employee gets type 1 and the same city and position.
    int addEmployee(const char *first, const char *last, bool active)
    {
        return int(db.insert(QStringLiteral("tblemployee"),
                             {{QStringLiteral("emp_empfirstname"), QString::fromLatin1(first)},
                              {QStringLiteral("emp_emplastname"), QString::fromLatin1(last)},
                              {QStringLiteral("emp_Active"), active ? 1 : 0},
                              {QStringLiteral("emp_emptype"), 1},
                              {QStringLiteral("emp_cityid"), city},
                              {QStringLiteral("emp_positionid"), callCenter}}));
    }

    // The shift id text, such as "DAY", is what book and addLate store; the description becomes
    // e.g. "Shift DAY".
    void addShift(const char *id, QTime start, QTime end, QTime total)
    {
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), QString::fromLatin1(id)},
                   {QStringLiteral("sft_description"), QStringLiteral("Shift ") + QString::fromLatin1(id)},
                   {QStringLiteral("sft_starttime"), start},
                   {QStringLiteral("sft_endtime"), end},
                   {QStringLiteral("sft_totalhours"), total}});
    }

    // Status defaults to 1; for example, book(ann, "DAY", date) schedules Ann on the day shift.
    int book(int employee, const char *shift, QDate date, int status = 1)
    {
        return int(db.insert(QStringLiteral("tblSchedule"),
                             {{QStringLiteral("sc_Dt"), date},
                              {QStringLiteral("sc_EmpID"), employee},
                              {QStringLiteral("sc_ShiftID"), QString::fromLatin1(shift)},
                              {QStringLiteral("sc_status"), status}}));
    }

    // Hours are a QTime, e.g. QTime(4, 0) for four hours; the codes inserted by the constructor
    // are SK and AB.
    int addTracking(int employee, QDate date, const char *code, QTime hours, const char *comment = "")
    {
        return int(db.insert(QStringLiteral("tblEmpAbsense"),
                             {{QStringLiteral("eab_EmpID"), employee},
                              {QStringLiteral("eab_AbDate"), date},
                              {QStringLiteral("eab_AbCode"), QString::fromLatin1(code)},
                              {QStringLiteral("eab_Hour"), hours},
                              {QStringLiteral("eab_Comments"), QString::fromLatin1(comment)}}));
    }

    int addRecord(int employee, QDate date, int reason, int type, const char *comment = "")
    {
        // The action date is set to the same date as the record date.
        return int(db.insert(QStringLiteral("tblEmpDisc"),
                             {{QStringLiteral("edi_EmpID"), employee},
                              {QStringLiteral("edi_Dt"), date},
                              {QStringLiteral("edi_Dc_ID"), reason},
                              {QStringLiteral("edi_Dt_ID"), type},
                              {QStringLiteral("edi_Action_Dt"), date},
                              {QStringLiteral("edi_comments"), QString::fromLatin1(comment)}}));
    }

    // lateBy is a QTime, e.g. QTime(0, 15) for fifteen minutes late; reason is an id such as
    // traffic or bus.
    int addLate(int employee, QDate date, const char *shift, QTime lateBy, int reason,
                const char *remark = "")
    {
        return int(db.insert(QStringLiteral("tbllateemp"),
                             {{QStringLiteral("lt_EmpID"), employee},
                              {QStringLiteral("lt_dt"), date},
                              {QStringLiteral("lt_ShiftID"), QString::fromLatin1(shift)},
                              {QStringLiteral("lt_lateby"), lateBy},
                              {QStringLiteral("lt_reasonid"), reason},
                              {QStringLiteral("lt_remark"), QString::fromLatin1(remark)}}));
    }

    int count(const QString &table)
    {
        // The table name is appended to the SQL as given, and the count comes back through
        // Query::toInteger.
        return Query::toInteger(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table));
    }

    Database &db;
    // Zero until the constructor stores the inserted ids.
    int callCenter = 0, city = 0, ann = 0, bob = 0;
    int warning = 0, praise = 0, verbal = 0, written = 0, traffic = 0, bus = 0;
};
