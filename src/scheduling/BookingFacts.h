#pragma once

#include "scheduling/BookingQuestions.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

class Database;
class Query;

// What the booking checks read about the employee and the shift, loaded for a whole range
// of dates in a few queries instead of a handful of queries per date. The bookings the run
// itself writes or deletes are applied here too, so later dates see them exactly as the
// database would.
class BookingFacts
{
public:
    struct Employee
    {
        bool found = false;
        QString type; // "FT", "PT" or another employee type name
        double consecutiveDays = 0;
        double maxHoursPerWeek = 0;
        bool notAvailableBetween = false; // emp_av_2dtstatus
        QDate notAvailableFrom;
        QDate notAvailableTo;
        bool fullAvail = false;
        bool morning = false;
        bool noon = false;
        bool night = false;
        std::array<bool, 7> weekdays {}; // Sunday = 0
    };
    struct Shift
    {
        bool found = false;
        QTime start; // invalid when not set
        std::array<bool, 7> weekdays {};
    };
    // Summed hour and minute parts of the shift lengths booked in a week.
    struct WeekHours
    {
        int hours = 0;
        int minutes = 0;
    };
    // What the run needs: the acceptance chain reads everything, a rejection only who holds
    // the shift, the other categories nothing.
    enum class Needs { Nothing, Holders, Everything };

    BookingFacts(Database &db, int employeeId, const QString &shiftId, Needs needs);

    // The readers and rules behind the checks, for anyone who reads the same facts for many
    // employees and shifts at once: the employee columns (a SELECT list over tblemployee
    // LEFT JOIN tblEmpType) and the row read from them, starting at column first.
    static QString employeeColumns();
    static Employee readEmployee(const Query &q, int first);
    // sft_shiftid, sft_starttime, sft_totalhours and the weekday flags of tblshift.
    static QString shiftColumns();
    static Shift readShift(const Query &q, int first);
    // The length of a shift row read from shiftColumns(); nothing when the shift has none.
    static std::optional<WeekHours> readLength(const Query &q, int first);
    // Minutes of summed hour and minute parts.
    static int minutes(const WeekHours &hours) { return hours.hours * 60 + hours.minutes; }
    // The output category whose communications are leave.
    static QString leaveCategory();
    // Within the employee's not-available-between-two-dates window.
    static bool inNotAvailableWindow(const Employee &e, const QDate &date);
    // The time of day the employee is not available for (Morning, Noon or Night), if the shift
    // starts in one.
    static std::optional<AnswerFamily> timeOfDayBarred(const Employee &e, const Shift &shift);
    static bool availableOnWeekday(const Employee &e, const QDate &date);
    // The weekly limits as the checks ask them: the days (bookings) already in the week cross
    // the employee's consecutive days, the hours already booked cross the maximum hours.
    static bool daysOverLimit(const Employee &e, int bookedInWeek);
    static bool hoursOverLimit(const Employee &e, const WeekHours &booked);

    // Loads the range-bound facts for first … last in one pass. coverDate() extends them to a
    // later date, a month or the first range's length at a time.
    void cover(const QDate &first, const QDate &last);
    void coverDate(const QDate &date);

    const Employee &employee() const { return m_employee; }
    const Shift &shift() const { return m_shift; }
    bool trained() const { return m_trained; }

    // Sunday–Saturday week of date.
    static QDate weekStart(const QDate &date);
    static QDate weekEnd(const QDate &date) { return weekStart(date).addDays(6); }

    int bookedDaysInWeek(const QDate &date) const;
    // Nothing when no booking of the week has a shift with a length.
    std::optional<WeekHours> bookedHoursInWeek(const QDate &date) const;
    bool cancelled(const QDate &date) const { return m_cancelled.contains(date); }
    // The output name of the employee's first leave communication on date.
    std::optional<QString> leaveOn(const QDate &date) const;
    // The employee holding the shift on date (the first booking), if anyone does.
    std::optional<int> holderOn(const QDate &date) const;
    // The employee's first other booked shift on date.
    std::optional<QString> bookedShiftOn(const QDate &date) const;

    // Reads again, from the rows as they stand now, who holds the shift on date and the
    // employee's bookings in date's week (one query), replacing the copy of that day and week.
    // Another workstation may have booked since the copy was read.
    void refreshDay(const QDate &date);

    // Changes made by the run.
    void addBooking(const QDate &date, qint64 id);
    void removeBookings(const QDate &date, const QString &shiftId);
    // A communication that now carries another output (modify mode) is no longer a leave.
    void forgetCall(qint64 callId);

private:
    struct Booking
    {
        qint64 id;
        QString shift;
    };
    struct Leave
    {
        qint64 callId;
        QString output;
    };
    void loadEmployee();
    void loadShifts();
    void loadRange(const QDate &from, const QDate &to);

    Database &m_db;
    int m_employeeId;
    QString m_shiftId;
    Needs m_needs;
    Employee m_employee;
    Shift m_shift;
    bool m_trained = false;
    QHash<QString, WeekHours> m_lengths; // by shift code in lower case
    QDate m_loadedFrom;
    QDate m_loadedTo;
    QDate m_bookingsTo; // the employee's bookings are loaded in whole weeks
    QHash<QDate, QList<Booking>> m_bookings;
    QHash<QDate, QList<int>> m_holders;
    QHash<QDate, QList<Leave>> m_leaves;
    QSet<QDate> m_cancelled;
    int m_chunkDays = 31;
};
