#pragma once

#include "board/OwnGameCommands.h"
#include "common/Prompter.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

namespace kel::test {

// Message boxes that record what they were asked and answer as told.
struct FakePrompter : Prompter
{
    QStringList informed;
    QStringList asked;
    bool answer = true;

    void inform(const QString& text) override { informed.append(text); }
    bool askYesNo(const QString& text) override
    {
        asked.append(text);
        return answer;
    }
    bool askOkCancel(const QString& text) override
    {
        asked.append(text);
        return answer;
    }
};

// The argument dialog: records caption and preset, answers with `reply`
// (the preset itself when reply is empty, nothing when cancelled).
struct FakeArgumentPrompter : ArgumentPrompter
{
    QList<QPair<QString, QString>> asked; // caption, preset
    std::optional<QString> reply;
    bool cancel = false;

    std::optional<QString> askArgument(const QString& caption, const QString& preset) override
    {
        asked.append({caption, preset});
        if (cancel)
            return std::nullopt;
        return reply ? *reply : preset;
    }
};

} // namespace kel::test
