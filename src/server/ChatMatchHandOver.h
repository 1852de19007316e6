#pragma once

#include <QString>

namespace kel {

namespace matchkind {
constexpr int ServerAutomatch = 2; // an automatch request from the server
} // namespace matchkind

// Match record codes (the user's point of view).
namespace matchresult {
constexpr int WonOnScore = 0;
constexpr int LostOnScore = 1;
} // namespace matchresult

// What the chat lines hand to the match windows: game results that concern
// the user, for the match record, and requests for the match request window.
class ChatMatchHandOver
{
public:
    virtual ~ChatMatchHandOver() = default;

    // A result of the user's game against `opponent`: one of the match record
    // codes 0 to 5.
    virtual void recordMatchResult(const QString& opponent, int code) = 0;
    // Fills the match request window with a terms text (opponent, colour,
    // size, time, byo-yomi time, byo-yomi stones) and a request kind, and shows it.
    virtual void showMatchRequest(const QString& terms, int kind) = 0;
};

} // namespace kel
