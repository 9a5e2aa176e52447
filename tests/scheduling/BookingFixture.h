/*
 * Test helper that owns a fresh database and a scripted prompter, inserts employees, shifts,
 * outputs, training, bookings and calls straight into the tables, and builds booking requests as
 * the screen would. The constructor sets the prompter to watch the database and adds one
 * communication type, which every call and request then carries. save and check each make a
 * BookingEngine over that database and prompter for the one call, and the count helpers read back
 * what it wrote.
 */
#pragma once

// Rows the booking tests need, inserted directly, and a request built from them.
#include "data/Database.h"
#include "scheduling/BookingEngine.h"
#include "support/TestSupport.h"

#include <QTest>

struct BookingFixture
{
    TestDb db;
    ScriptedPrompter prompter;
    // Id of the "Outgoing call" type the constructor adds; every call row and request takes it.
    int commType = 0;

    BookingFixture()
    {
        // The prompter watches the database before any row is inserted.
        prompter.watch(&db.db());
        commType = addCommType(QStringLiteral("Outgoing call"));
    }

    int typeId(const QString &name)
    {
        return db
            ->scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = ?"), {name})
            .toInt();
    }

    // Available every day and time, 7 consecutive days, 100 hours a week unless changed.
    int addEmployee(const QString &last, const QString &first, const QString &type = QStringLiteral("PT"),
                    const Fields &changes = {})
    {
        // Active, available all week, with 7 consecutive days and 100 hours, so no limit blocks a
        // booking unless a test lowers it through changes.
        Fields f = {
            {QStringLiteral("emp_emplastname"), last},     {QStringLiteral("emp_empfirstname"), first},
            {QStringLiteral("emp_emptype"), typeId(type)}, {QStringLiteral("emp_Active"), 1},
            {QStringLiteral("emp_ConsecutiveDays"), 7},    {QStringLiteral("emp_MaxHourPerWeek"), 100},
            {QStringLiteral("emp_av_2dtstatus"), 0},       {QStringLiteral("emp_av_fullavail"), 1}};
        // Availability columns use "thr" for Thursday, unlike the shift columns.
        for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
            f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), 1});
        const int id = int(db->insert(QStringLiteral("tblemployee"), f));
        // The changes go in as an update after the insert, so any default above can be overridden
        // by column name.
        if (!changes.isEmpty())
            db->update(QStringLiteral("tblemployee"), changes, QStringLiteral("emp_empid = ?"), {id});
        return id;
    }

    void addShift(const QString &code, QTime start, QTime end,
                  std::array<bool, 7> days = {true, true, true, true, true, true, true})
    {
        // An end before the start means the shift crosses midnight: 22:00 to 06:00 gives -57,600
        // seconds, plus 86,400 makes 28,800, stored as 08:00.
        qint64 secs = start.secsTo(end);
        if (secs < 0)
            secs += 24 * 3600;
        Fields f = {{QStringLiteral("sft_shiftid"), code},
                    {QStringLiteral("sft_starttime"), start},
                    {QStringLiteral("sft_endtime"), end},
                    {QStringLiteral("sft_totalhours"), QTime(0, 0).addSecs(int(secs))}};
        // Index 0 of days is Sunday, matching these names.
        const char *names[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
        for (int w = 0; w < 7; ++w)
            f.append({QStringLiteral("sft_") + QString::fromLatin1(names[w]), days[std::size_t(w)] ? 1 : 0});
        db->insert(QStringLiteral("tblshift"), f);
    }

    int addOutput(const QString &type, const QString &category)
    {
        return int(db->insert(QStringLiteral("tblcommoutput"),
                              {{QStringLiteral("comm_type"), type},
                               {QStringLiteral("comm_category"), category},
                               {QStringLiteral("comm_color"), 16777215}}));
    }

    int addCommType(const QString &name)
    {
        return int(db->insert(QStringLiteral("tblcommunication"), {{QStringLiteral("com_commtype"), name}}));
    }

    void train(int employee, const QString &shift)
    {
        db->insert(QStringLiteral("tblTrained"),
                   {{QStringLiteral("tr_EmpID"), employee}, {QStringLiteral("tr_ShiftID"), shift}});
    }

    // Status defaults to 1, the held status the counting queries look for.
    qint64 book(int employee, const QString &shift, QDate date, int status = 1)
    {
        return db->insert(QStringLiteral("tblSchedule"),
                          {{QStringLiteral("sc_Dt"), date},
                           {QStringLiteral("sc_EmpID"), employee},
                           {QStringLiteral("sc_ShiftID"), shift},
                           {QStringLiteral("sc_status"), status},
                           {QStringLiteral("sc_overtime"), 0}});
    }

    qint64 call(int employee, const QString &shift, QDate date, int output)
    {
        return db->insert(QStringLiteral("tblcall"),
                          {{QStringLiteral("ca_EmpID"), employee},
                           {QStringLiteral("ca_Dt"), date},
                           {QStringLiteral("ca_ShiftID"), shift},
                           {QStringLiteral("ca_output"), output},
                           {QStringLiteral("ca_commtype"), commType}});
    }

    // A request for one date (or from … to) as the screen would build it.
    BookingRequest request(int employee, const QString &shift, int output, QDate from, QDate to = {})
    {
        // Employee text is "last first"; if no employee has the id it stays empty while the id is
        // still set.
        BookingRequest r;
        Query e = db->query(
            QStringLiteral("SELECT emp_emplastname, emp_empfirstname FROM tblemployee WHERE emp_empid = ?"),
            {employee});
        if (e.next())
            r.employeeText = e.text(0) + u' ' + e.text(1);
        r.employeeId = employee;
        r.shiftId = shift;
        r.shiftListed = true;
        r.commTypeText = QStringLiteral("Outgoing call");
        r.commTypeId = commType;
        Query o = db->query(
            QStringLiteral("SELECT comm_type, comm_category FROM tblcommoutput WHERE comm_id = ?"), {output});
        if (o.next()) {
            r.outputText = o.text(0);
            r.outputCategory = o.text(1);
        }
        r.outputId = output;
        // A fixed communication date, time and memo, the same in every request.
        r.commDate = QDate(2005, 1, 1);
        r.commTime = QTime(10, 15);
        r.memo = QStringLiteral("memo");
        r.recurrence.from = from;
        // With no valid end date the recurrence covers the start date alone.
        r.recurrence.to = to.isValid() ? to : from;
        return r;
    }

    // Each call makes its own engine over the same database and prompter.
    BookingOutcome save(const BookingRequest &r) { return BookingEngine(*db, prompter).save(r); }
    BookingOutcome check(const BookingRequest &r) { return BookingEngine(*db, prompter).check(r); }

    int count(const QString &sql, const QVariantList &values = {}) { return db->scalar(sql, values).toInt(); }
    int calls() { return count(QStringLiteral("SELECT count(*) FROM tblcall")); }
    int bookings(int status)
    {
        return count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_status = ?"), {status});
    }
    // Only held bookings, earliest date first.
    QList<QDate> bookedDates(int employee, const QString &shift)
    {
        QList<QDate> dates;
        Query q = db->query(
            QStringLiteral("SELECT sc_Dt FROM tblSchedule WHERE sc_EmpID = ? AND sc_ShiftID = ? AND "
                           "sc_status = 1 ORDER BY sc_Dt"),
            {employee, shift});
        while (q.next())
            dates << q.date(0);
        return dates;
    }
};
