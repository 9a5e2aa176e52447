#pragma once

#include "common/Platform.h"

// Shows nothing: OK boxes vanish, a Yes/No question is answered No and a button box gets no
// button. A result list that runs its search again (on activation, after a delete) passes it,
// so a refusal the search already told when it first ran does not come back each time.
class SilentPrompter final : public Prompter
{
public:
    void message(const QString &, PromptIcon) override { }
    bool confirm(const QString &) override { return false; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return -1; }
};
