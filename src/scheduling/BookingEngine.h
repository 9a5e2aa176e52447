#pragma once

#include "scheduling/BookingQuestions.h"
#include "scheduling/BookingRequest.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Database;
class Prompter;

// The 32 answer flags of a run (family × answer), all clear when a run starts.
class AnswerFlags
{
public:
    bool isSet(AnswerFamily family, FamilyAnswer answer) const
    {
        return m_flags[index(family)][index(answer)];
    }
    void set(AnswerFamily family, FamilyAnswer answer) { m_flags[index(family)][index(answer)] = true; }
    // "NOTAV", "CONSDAY", "CONSHRS", "MORN", "NOON", "NIGHT", "EMPDAY", "LEAVE".
    static QString familyName(AnswerFamily family);
    // The flag's name, e.g. "NOTAV_YESALL".
    static QString flagName(AnswerFamily family, FamilyAnswer answer);

private:
    static std::size_t index(AnswerFamily f) { return std::size_t(f); }
    static std::size_t index(FamilyAnswer a) { return std::size_t(a); }
    std::array<std::array<bool, 4>, 8> m_flags {};
};

// How a Save or a Check run ended.
struct BookingOutcome
{
    std::optional<BookingRefusal> refusal; // the fields were refused; nothing was looked at
    int written = 0; // dates written (Check: that would be written)
    bool endedByUser = false; // not available (No To All) or not trained (No)
    bool reachedLimit = false; // an "End after" series stopped at the ten-year bound
    QString collected; // Check: every text, each after a line break
    // Save: dates refused at the write because another workstation had booked in between.
    QList<QDate> refusedDates;
    // Save: the dates not booked because the database failed part-way (empty when it did not).
    QList<QDate> cutOffDates;
    AnswerFlags flags;
    BookingField focus = BookingField::Employee;
};

// Records communications and books shifts for every date of a booking series. Save tells
// through the prompter, asks the booking questions through BookingQuestions and writes each
// date's rows in one transaction; Check walks the same series with the same rules, asks
// nothing, writes nothing and collects every text it would have shown.
class BookingEngine
{
public:
    // The booking questions are asked as button boxes of the prompter.
    BookingEngine(Database &db, Prompter &prompter);
    BookingEngine(Database &db, Prompter &prompter, BookingQuestions &questions);

    BookingOutcome save(const BookingRequest &request);
    BookingOutcome check(const BookingRequest &request);

    // Button captions of the plain Yes/No question; the answer is the index pressed.
    static const QStringList &yesNoButtons(); // "&Yes", "&No"

private:
    Database &m_db;
    Prompter &m_prompter;
    PromptedBookingQuestions m_promptedQuestions;
    BookingQuestions &m_questions;
};
