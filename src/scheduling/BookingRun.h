#pragma once

#include "scheduling/BookingEngine.h"
#include "scheduling/BookingFacts.h"

#include <QDate>
#include <memory>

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
    void book(const QDate &date, const QString &changeFrom, int overtime);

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
};
