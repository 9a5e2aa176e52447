#pragma once

#include "scheduling/BookingQuestions.h"

class QWidget;

// The booking questions in their own windows: the four-button question (frmmsg1) and the
// Change / Overtime / Exit choice (frmMsg), modal over the owner.
class BookingQuestionBoxes final : public BookingQuestions
{
public:
    explicit BookingQuestionBoxes(QWidget *owner)
        : m_owner(owner)
    {
    }
    std::optional<FamilyAnswer> askInFamily(AnswerFamily family, const QString &question) override;
    std::optional<BookedChoice> askBooked(const QString &text) override;

private:
    QWidget *m_owner;
};
