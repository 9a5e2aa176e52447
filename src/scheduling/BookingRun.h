#pragma once

#include "scheduling/BookingEngine.h"
#include "scheduling/BookingFacts.h"
#include "scheduling/Recurrence.h"

#include <QDate>
#include <QSet>
#include <memory>

class DbError;
#include <optional>
#include <utility>

// One Save or Check over a booking series (used by BookingEngine only). A check run has the
// same rules; where the save would show a box or ask, it adds the text to the collected
// lines and goes on as the rules for the check run say; it writes nothing.
class BookingRun
{
public:
    enum class Mode { Save, Check };
    BookingRun(Database &db, Prompter &prompter, BookingQuestions &questions, Mode mode,
               const BookingRequest &request);

    BookingOutcome run();

private:
    // What a step decides for the date.
    enum class Next { Go, Skip, EndRun };

    bool refused();
    // Tells how far a series got when the database failed on the date failed, and which dates
    // (that one and the rest of the walk) were not booked.
    void tellCutOff(const DbError &error, const QDate &failed, RecurrenceWalk &walk);
    bool handle(const QDate &date); // true when the date was written

    bool reject(const QDate &date);
    bool leave(const QDate &date);
    bool other(const QDate &date);

    // The acceptance chain, steps in their order.
    Next accept(const QDate &date);
    Next notAvailableBetweenDates(const QDate &date);
    Next daysBookedInWeek(const QDate &date);
    Next hoursBookedInWeek(const QDate &date);
    Next shiftRunsOnWeekday(const QDate &date);
    Next shiftCancelled(const QDate &date);
    Next timeOfDay();
    Next availableOnWeekday(const QDate &date);
    Next trained();
    Next onLeave(const QDate &date);
    Next existingBookings(const QDate &date, QString &changeFrom, int &overtime);
    // Writes the date's booking; false when the rows read again inside the write show a rule
    // crossed that the user was not asked about (another workstation booked in between).
    bool book(const QDate &date, const QString &changeFrom, int overtime);
    std::optional<QString> crossedSinceAsked(const QDate &date) const;

    // The texts of the rules that depend on other bookings.
    QString heldText(const QDate &date, int holder) const;
    QString bookedText(const QDate &date, const QString &other) const;
    static QString daysText();
    static QString hoursText(int hours, int minutes);
    // The hours booked in date's week when they cross the employee's limit.
    std::optional<std::pair<int, int>> hoursOverLimit(const QDate &date) const;
    bool daysOverLimit(const QDate &date) const;
    // A family the user let through for the date being booked (Yes now, or Yes To All).
    bool allowed(AnswerFamily family) const;

    // The ways of telling and asking; the check run collects the text instead.
    Next askInFamily(AnswerFamily family, const QString &question);
    bool yesNo(const QString &question); // a No (or a closed box) is false
    void inform(const QString &text);
    void plain(const QString &text);
    void collect(const QString &text);

    void writeCommunication(const QDate &date);
    qint64 writeBooking(const QDate &date, int status, int overtime);

    QString name() const { return m_request.employeeText.toUpper(); }
    int employeeId() const { return m_request.employeeId.value_or(0); }
    bool isFullTimer() const;

    Database &m_db;
    Prompter &m_prompter;
    BookingQuestions &m_questions;
    Mode m_mode;
    const BookingRequest &m_request;
    std::unique_ptr<BookingFacts> m_facts;
    BookingOutcome m_outcome;
    // Each check that asks only once in a run.
    bool m_hoursChecked = false;
    bool m_timeOfDayPassed = false;
    bool m_trainingAsked = false;
    // The families answered Yes for the date being booked, and the other shift of the employee
    // that date the Change / Overtime / Exit question was answered about.
    QSet<AnswerFamily> m_allowedToday;
    QString m_bookedAnsweredToday;
};
