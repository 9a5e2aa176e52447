/*
 * Seeds a Database with the reference rows the report tests share, and inserts more rows when a
 * test asks. The constructor adds the references in a fixed order and keeps their ids in the int
 * fields. Every other helper builds a field list and hands it to add, so each one returns the new
 * row's id. Tests then pass that id back into other helpers, for example an employee id into book,
 * call or track.
 */
#pragma once

// A small centre for the communication, performance and activity reports: two employee types,
// a call centre, a department, two shifts, three outputs and helpers that book, log and track.

#include "data/Database.h"

#include <QDate>
#include <QTime>

struct ReportsFixture
{
    // The department is inserted before the two shift calls because shift reads the department
    // field; if the shifts came first, both would be stored with department 0.
    explicit ReportsFixture(Database &database)
        : db(database)
    {
        fullTime =
            add(QStringLiteral("tblEmpType"), {{QStringLiteral("typ_emptype"), QStringLiteral("Full")}});
        callCenter =
            add(QStringLiteral("tblposition"), {{QStringLiteral("po_position"), QStringLiteral("Montreal")}});
        department = add(QStringLiteral("tbldepartment"),
                         {{QStringLiteral("dpt_departmentname"), QStringLiteral("Sales")}});
        accept = add(QStringLiteral("tblcommoutput"),
                     {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                      {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}});
        vacation = add(QStringLiteral("tblcommoutput"),
                       {{QStringLiteral("comm_type"), QStringLiteral("Vacation")},
                        {QStringLiteral("comm_category"), QStringLiteral("Leave")}});
        // The absence code ids are not kept, because track stores the code as text and not as an
        // id.
        add(QStringLiteral("tblAbsentCode"), {{QStringLiteral("abco_AbCode"), QStringLiteral("SK")}});
        add(QStringLiteral("tblAbsentCode"), {{QStringLiteral("abco_AbCode"), QStringLiteral("LT")}});
        // DAY runs 9:00 to 16:45 with 7:45 hours and score 1; HALF runs 9:00 to 13:00 with 4 hours
        // and score .5. One booking of each therefore adds up to 1.5 shifts.
        shift(QStringLiteral("DAY"), QTime(9, 0), QTime(16, 45), QTime(7, 45), QStringLiteral("1"));
        shift(QStringLiteral("HALF"), QTime(9, 0), QTime(13, 0), QTime(4, 0), QStringLiteral(".5"));
    }
    // The id from db.insert is narrowed to int, and every helper below returns it.
    int add(const QString &table, const Fields &fields) { return int(db.insert(table, fields)); }
    // Empty QVariants leave the type and the call centre null; pass 0 as active for an employee
    // the reports should leave out.
    int employee(const QString &first, const QString &last, QVariant type = {}, QVariant position = {},
                 int active = 1)
    {
        return add(QStringLiteral("tblemployee"),
                   {{QStringLiteral("emp_empfirstname"), first},
                    {QStringLiteral("emp_emplastname"), last},
                    {QStringLiteral("emp_Active"), active},
                    {QStringLiteral("emp_emptype"), type},
                    {QStringLiteral("emp_positionid"), position}});
    }
    void shift(const QString &id, QTime start, QTime end, QTime total, const QString &score)
    {
        add(QStringLiteral("tblshift"),
            {{QStringLiteral("sft_shiftid"), id},
             {QStringLiteral("sft_description"), QStringLiteral("Shift ") + id},
             {QStringLiteral("sft_starttime"), start},
             {QStringLiteral("sft_endtime"), end},
             {QStringLiteral("sft_totalhours"), total},
             {QStringLiteral("sft_score"), score},
             {QStringLiteral("sft_departmentid"), department}});
    }
    // The tests treat status 1 as a held booking and 0 as a released one; overtime is always
    // written as 0.
    int book(int emp, QDate date, const QString &shiftId = QStringLiteral("DAY"), int status = 1)
    {
        return add(QStringLiteral("tblSchedule"),
                   {{QStringLiteral("sc_Dt"), date},
                    {QStringLiteral("sc_EmpID"), emp},
                    {QStringLiteral("sc_ShiftID"), shiftId},
                    {QStringLiteral("sc_status"), status},
                    {QStringLiteral("sc_overtime"), 0}});
    }
    // Every call is logged on the DAY shift; output takes an outcome id such as accept or
    // vacation.
    int call(int emp, QDate date, int output)
    {
        return add(QStringLiteral("tblcall"),
                   {{QStringLiteral("ca_EmpID"), emp},
                    {QStringLiteral("ca_Dt"), date},
                    {QStringLiteral("ca_ShiftID"), QStringLiteral("DAY")},
                    {QStringLiteral("ca_output"), output}});
    }
    // The code text is stored unchanged, so a lowercase code stays lowercase in the row.
    int track(int emp, QDate date, const QString &code, QTime hours = QTime(8, 0))
    {
        return add(QStringLiteral("tblEmpAbsense"),
                   {{QStringLiteral("eab_EmpID"), emp},
                    {QStringLiteral("eab_AbDate"), date},
                    {QStringLiteral("eab_AbCode"), code},
                    {QStringLiteral("eab_Hour"), hours}});
    }

    Database &db;
    // Ids of the constructor's reference rows. db is held only as a reference, so the Database
    // must outlive the fixture.
    int fullTime = 0, callCenter = 0, department = 0, accept = 0, vacation = 0;
};
