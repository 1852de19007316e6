#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// What the information-line interpreter hands to the boards and the session
// windows beyond the view fan-out: the first board tab view's komi and caption
// operations, the messages, statistics, notify, match request and match record
// windows, and the chat code's automatic reply. The windows (or one adapter
// over them) implement it, tests fake it. Texts are views into the line being
// handled: copy what you keep.
class InfoLineTargets
{
public:
    // The kind of a match request proposed by a server line.
    static constexpr int ServerMatchRequest = 0;
    // Match record codes of the game ends these lines report (0 and 1 are
    // the scored results).
    static constexpr int WonByResignation = 2;
    static constexpr int LostByResignation = 3;
    static constexpr int WonOnTime = 4;
    static constexpr int LostOnTime = 5;

    virtual ~InfoLineTargets() = default;

    // Board tab view: the komi line of the user's own game ("Set the komi to
    // 6.5": the fifth word is the komi), and the caption of the board of a game.
    virtual void setOwnGameKomi(QStringView line) = 0;
    virtual void setGameCaption(int game, const QString& title) = 0;

    // Messages window: empties the field of received messages.
    virtual void clearReceivedMessages() = 0;

    // Statistics window: one line of a stats reply; the window shows itself.
    virtual void addStatsLine(QStringView line) = 0;

    // Notify window: the row of that player becomes "On Line" (and the window
    // is shown) or "Not On"; a name not listed changes nothing.
    virtual void notifyPlayerOnLine(const QString& name) = 0;
    virtual void notifyPlayerNotOn(const QString& name) = 0;

    // Match request window: fills it from a terms text and shows it.
    virtual void showMatchRequest(const QString& terms, int kind) = 0;

    // Match record: counts a result (a code 0 to 5) against that opponent and
    // saves the file.
    virtual void recordMatchResult(const QString& opponent, int code) = 0;

    // The chat code's automatic answer to a match offer tag ("<match NAME ...>").
    virtual void AutoReply(QStringView text) = 0;
};

} // namespace kel
