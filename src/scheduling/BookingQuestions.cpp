/*
 * Supplies the captions of the two booking questions and asks them through a prompter's button
 * box. The index of the button pressed maps straight onto FamilyAnswer or BookedChoice, so each
 * caption list must stay in its enum's order. Any index outside the list, such as one from a box
 * closed without a choice, becomes nullopt.
 */
#include "scheduling/BookingQuestions.h"

#include "common/Platform.h"

#include <QCoreApplication>

const QStringList &BookingQuestions::familyButtons()
{
    // Index 0 is Yes, 1 Yes To All, 2 No and 3 No To All, matching FamilyAnswer.
    static const QStringList captions = {QCoreApplication::translate("BookingQuestions", "&Yes"),
                                         QCoreApplication::translate("BookingQuestions", "Yes To  &All "),
                                         QCoreApplication::translate("BookingQuestions", "&No "),
                                         QCoreApplication::translate("BookingQuestions", "No  &To  All ")};
    return captions;
}

const QStringList &BookingQuestions::bookedButtons()
{
    static const QStringList captions = {QCoreApplication::translate("BookingQuestions", "&Change"),
                                         QCoreApplication::translate("BookingQuestions", "&Overtime"),
                                         QCoreApplication::translate("BookingQuestions", "E&xit")};
    return captions;
}

std::optional<FamilyAnswer> PromptedBookingQuestions::askInFamily(AnswerFamily, const QString &question)
{
    const int pressed = m_prompter.choose(question, familyButtons(), PromptIcon::None);
    // Any index outside 0 to 3 is treated as a question closed without an answer.
    if (pressed < 0 || pressed > 3)
        return std::nullopt;
    return FamilyAnswer(pressed);
}

std::optional<BookedChoice> PromptedBookingQuestions::askBooked(const QString &text)
{
    const int pressed = m_prompter.choose(text, bookedButtons(), PromptIcon::None);
    // Only indices 0 to 2, for Change, Overtime and Exit, are accepted.
    if (pressed < 0 || pressed > 2)
        return std::nullopt;
    return BookedChoice(pressed);
}
