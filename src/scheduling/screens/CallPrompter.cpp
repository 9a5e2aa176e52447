/*
 * Passes every prompt to the inner prompter. The exception is when the inner prompter is a
 * QtPrompter: then the two booking questions, recognised by their exact button lists, show in
 * frmmsg1 or frmMsg and their answer comes back as a button index.
 */
#include "scheduling/screens/CallPrompter.h"

#include "scheduling/BookingEngine.h"
#include "scheduling/screens/frmMsg.h"
#include "scheduling/screens/frmmsg1.h"
#include "shell/widgets/DesktopServices.h"

int CallPrompter::choose(const QString &text, const QStringList &buttons, PromptIcon icon)
{
    // Only the real desktop gets the booking windows; scripted prompters see the plain question.
    if (dynamic_cast<QtPrompter *>(&m_inner)) {
        // Whole-list equality: any other button list falls through to the inner prompter.
        if (buttons == BookingEngine::familyButtons())
            return askFamily(m_owner, text);
        if (buttons == BookingEngine::bookedButtons())
            return askBooked(m_owner, text);
    }
    return m_inner.choose(text, buttons, icon);
}

int CallPrompter::askFamily(QWidget *owner, const QString &question)
{
    frmmsg1 box(owner);
    box.setQuestion(question);
    box.exec();
    // The box's answer is returned unchanged.
    return box.answer();
}

int CallPrompter::askBooked(QWidget *owner, const QString &text)
{
    frmMsg box(owner);
    box.setText(text);
    box.exec();
    // Translates msg2 into the index of the button in the booked list, so 2 becomes 0 (Change);
    // any other code gives -1.
    switch (box.msg2) {
    case 2:
        return 0; // Change
    case 1:
        return 1; // Overtime
    case 3:
        return 2; // Exit
    default:
        return -1;
    }
}
