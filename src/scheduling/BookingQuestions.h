#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Prompter;

// The families of the four-button question; each keeps its own Yes To All / No To All.
enum class AnswerFamily {
    NotAvailable,
    ConsecutiveDays,
    WeeklyHours,
    Morning,
    Noon,
    Night,
    EmployeeDay,
    Leave
};
// The four buttons of the question, in their order.
enum class FamilyAnswer { Yes, YesToAll, No, NoToAll };

// The choice for an employee already booked on another shift that date.
enum class BookedChoice {
    Change, // the other shift's booking and communications of the date go
    Overtime, // both bookings stay, this one as overtime
    Exit // nothing is booked for the date
};

// The two questions only a booking asks. The communication log shows them in their own
// windows; tests answer them by type; PromptedBookingQuestions turns them into button boxes.
class BookingQuestions
{
public:
    virtual ~BookingQuestions() = default;
    // The four-button question of a family; nullopt when it was closed without an answer.
    virtual std::optional<FamilyAnswer> askInFamily(AnswerFamily family, const QString &question) = 0;
    // The employee is booked on another shift that date; nullopt when closed without a choice.
    virtual std::optional<BookedChoice> askBooked(const QString &text) = 0;

    // Button captions of the two questions, in the order of the enums.
    static const QStringList &familyButtons(); // "&Yes", "Yes To  &All ", "&No ", "No  &To  All "
    static const QStringList &bookedButtons(); // "&Change", "&Overtime", "E&xit"
};

// The booking questions as button boxes of a prompter (no icon, the captions above).
class PromptedBookingQuestions final : public BookingQuestions
{
public:
    explicit PromptedBookingQuestions(Prompter &prompter)
        : m_prompter(prompter)
    {
    }
    std::optional<FamilyAnswer> askInFamily(AnswerFamily family, const QString &question) override;
    std::optional<BookedChoice> askBooked(const QString &text) override;

private:
    Prompter &m_prompter;
};
