/*
 * Builds a small Database fixture for the hours-report tests. The constructor inserts the shared
 * reference rows and keeps each returned key in a public int field. Later helpers rely on those
 * keys: addEmployee puts every employee at callCenter, and call expects an output id such as
 * vacation or accept. The other helpers insert shifts, schedule bookings and late entries
 * directly. The fixture holds only a reference to the database.
 */
#pragma once

// A small centre for the hours reports: a team leader, two employee types, a call centre,
// a department, shifts of the day, the evening and the night, and helpers that book and log.

#include "data/Database.h"

#include <QDate>
#include <QTime>

struct HoursFixture
{
    explicit HoursFixture(Database &database)
        : db(database)
    {
        // Each insert returns the new row's key, which is narrowed to int and kept for the helpers
        // and the tests.
        teamLeader = int(db.insert(QStringLiteral("tblteamleader"),
                                   {{QStringLiteral("tl_lastname"), QStringLiteral("Lee")},
                                    {QStringLiteral("tl_firstname"), QStringLiteral("Tom")}}));
        callCenter = int(db.insert(QStringLiteral("tblposition"),
                                   {{QStringLiteral("po_position"), QStringLiteral("Montreal")}}));
        department = int(db.insert(QStringLiteral("tbldepartment"),
                                   {{QStringLiteral("dpt_departmentname"), QStringLiteral("Sales")}}));
        // Both outputs go in tblcommoutput but under different categories, Leave for Vacation and
        // Acceptance for Accept.
        vacation = int(db.insert(QStringLiteral("tblcommoutput"),
                                 {{QStringLiteral("comm_type"), QStringLiteral("Vacation")},
                                  {QStringLiteral("comm_category"), QStringLiteral("Leave")}}));
        accept = int(db.insert(QStringLiteral("tblcommoutput"),
                               {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                                {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}}));
    }

    // Type and leader are QVariant, so a caller can pass a null value. An empty number, sick code
    // or department code is stored as NULL rather than an empty string. Every employee is active
    // and placed at callCenter.
    int addEmployee(const QString &first, const QString &last, QVariant type, QVariant leader,
                    const QString &number = {}, const QString &sick = {}, const QString &dept = {})
    {
        return int(
            db.insert(QStringLiteral("tblemployee"),
                      {{QStringLiteral("emp_empfirstname"), first},
                       {QStringLiteral("emp_emplastname"), last},
                       {QStringLiteral("emp_Active"), 1},
                       {QStringLiteral("emp_emptype"), type},
                       {QStringLiteral("emp_teamleaderid"), leader},
                       {QStringLiteral("emp_positionid"), callCenter},
                       {QStringLiteral("emp_empno"), number.isEmpty() ? QVariant() : QVariant(number)},
                       {QStringLiteral("emp_sickcode"), sick.isEmpty() ? QVariant() : QVariant(sick)},
                       {QStringLiteral("emp_deptcode"), dept.isEmpty() ? QVariant() : QVariant(dept)}}));
    }

    // The shift key is supplied by the caller, not generated, so nothing is returned. The
    // description is built from it, for example "Shift D" for id "D". An invalid timeCard and the
    // default departmentId are both stored as NULL.
    void addShift(const QString &id, QTime start, QTime end, QTime total, QTime timeCard,
                  QVariant departmentId = {})
    {
        db.insert(QStringLiteral("tblshift"),
                  {{QStringLiteral("sft_shiftid"), id},
                   {QStringLiteral("sft_description"), QStringLiteral("Shift ") + id},
                   {QStringLiteral("sft_starttime"), start},
                   {QStringLiteral("sft_endtime"), end},
                   {QStringLiteral("sft_totalhours"), total},
                   {QStringLiteral("sft_timecard"), timeCard.isValid() ? QVariant(timeCard) : QVariant()},
                   {QStringLiteral("sft_departmentid"), departmentId}});
    }

    // Books an employee onto a shift by its string id and returns the schedule row's key. Status
    // defaults to 1 and overtime to 0.
    int book(int employee, const QString &shift, QDate date, int status = 1, int overtime = 0)
    {
        return int(db.insert(QStringLiteral("tblSchedule"),
                             {{QStringLiteral("sc_Dt"), date},
                              {QStringLiteral("sc_EmpID"), employee},
                              {QStringLiteral("sc_ShiftID"), shift},
                              {QStringLiteral("sc_status"), status},
                              {QStringLiteral("sc_overtime"), overtime}}));
    }

    // Records that the employee came in late for the shift on that date, by the given amount of
    // time.
    void late(int employee, const QString &shift, QDate date, QTime by)
    {
        db.insert(QStringLiteral("tbllateemp"),
                  {{QStringLiteral("lt_EmpID"), employee},
                   {QStringLiteral("lt_dt"), date},
                   {QStringLiteral("lt_ShiftID"), shift},
                   {QStringLiteral("lt_lateby"), by}});
    }

    // output is a tblcommoutput key, such as vacation or accept from the constructor.
    void call(int employee, QDate date, int output)
    {
        db.insert(QStringLiteral("tblcall"),
                  {{QStringLiteral("ca_EmpID"), employee},
                   {QStringLiteral("ca_Dt"), date},
                   {QStringLiteral("ca_output"), output}});
    }

    // The database must outlive the fixture, because only a reference is held.
    Database &db;
    // These stay 0 until the constructor replaces them with the inserted keys.
    int teamLeader = 0, callCenter = 0, department = 0, vacation = 0, accept = 0;
};
