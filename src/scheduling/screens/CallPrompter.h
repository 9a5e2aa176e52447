#pragma once

#include "shell/Platform.h"

class QWidget;

// The communication log's prompter: on the desktop the booking questions show in their own
// windows (frmmsg1, frmMsg); everything else, and every scripted prompter, passes through.
class CallPrompter final : public Prompter
{
public:
    CallPrompter(Prompter &inner, QWidget *owner)
        : m_inner(inner)
        , m_owner(owner)
    {
    }
    void message(const QString &text, PromptIcon icon = PromptIcon::None) override
    {
        m_inner.message(text, icon);
    }
    bool confirm(const QString &text) override { return m_inner.confirm(text); }
    int choose(const QString &text, const QStringList &buttons,
               PromptIcon icon = PromptIcon::Question) override;

    // The index of the button pressed in frmmsg1 / frmMsg (Change 0, Overtime 1, Exit 2), -1 when closed.
    static int askFamily(QWidget *owner, const QString &question);
    static int askBooked(QWidget *owner, const QString &text);

private:
    Prompter &m_inner;
    QWidget *m_owner;
};
