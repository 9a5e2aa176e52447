#include "scheduling/BookingQuestions.h"

#include "common/Platform.h"

const QStringList &BookingQuestions::familyButtons()
{
    static const QStringList captions = {QStringLiteral("&Yes"), QStringLiteral("Yes To  &All "),
                                         QStringLiteral("&No "), QStringLiteral("No  &To  All ")};
    return captions;
}

const QStringList &BookingQuestions::bookedButtons()
{
    static const QStringList captions = {QStringLiteral("&Change"), QStringLiteral("&Overtime"),
                                         QStringLiteral("E&xit")};
    return captions;
}

std::optional<FamilyAnswer> PromptedBookingQuestions::askInFamily(AnswerFamily, const QString &question)
{
    const int pressed = m_prompter.choose(question, familyButtons(), PromptIcon::None);
    if (pressed < 0 || pressed > 3)
        return std::nullopt;
    return FamilyAnswer(pressed);
}

std::optional<BookedChoice> PromptedBookingQuestions::askBooked(const QString &text)
{
    const int pressed = m_prompter.choose(text, bookedButtons(), PromptIcon::None);
    if (pressed < 0 || pressed > 2)
        return std::nullopt;
    return BookedChoice(pressed);
}
