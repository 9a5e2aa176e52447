/*
 * Shows each booking question modally over the owner and turns the pressed button into the answer
 * type, or nullopt when no known button was pressed.
 */
#include "scheduling/screens/BookingQuestionBoxes.h"

#include "scheduling/BookingEngine.h"
#include "scheduling/screens/frmMsg.h"
#include "scheduling/screens/frmmsg1.h"

std::optional<FamilyAnswer> BookingQuestionBoxes::askInFamily(AnswerFamily family, const QString &question)
{
    frmmsg1 box(m_owner);
    box.MYMODE = AnswerFlags::familyName(family);
    box.setQuestion(question);
    box.exec();
    // Only answers 0 to 3 convert to a FamilyAnswer; anything else, such as a closed window, gives
    // nullopt.
    if (box.answer() < 0 || box.answer() > 3)
        return std::nullopt;
    return FamilyAnswer(box.answer());
}

std::optional<BookedChoice> BookingQuestionBoxes::askBooked(const QString &text)
{
    frmMsg box(m_owner);
    box.setText(text);
    box.exec();
    // The box's msg2 codes: 2 Change, 1 Overtime, 3 Exit.
    switch (box.msg2) {
    case 2:
        return BookedChoice::Change;
    case 1:
        return BookedChoice::Overtime;
    case 3:
        return BookedChoice::Exit;
    default:
        return std::nullopt;
    }
}
