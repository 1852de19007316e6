#pragma once

#include "server/GameTitles.h"
#include "server/LineConsumerSet.h"

#include <QString>
#include <QStringView>

namespace kel {

class Prompter;
class ServerLink;
class SoundPlayer;
class ViewFanOut;
struct ConnectionRecord;

// Understands the server's code-9 information lines: toggle answers and the
// toggle table, game titles, komi and adjourn requests, game ends and
// adjournments, match offers, the lines of a player's statistics, notify
// events, idle warnings, the completed-games listing. It changes the
// connection record, hands texts to the boards, lists and session windows,
// shows the rest in the terminal and sends the few commands the client
// answers with by itself. IGS and the other servers differ in a few tests;
// the order of the tests is the same.
class InfoLineInterpreter : public InfoLineHandler
{
public:
    InfoLineInterpreter(ServerLink& link, Prompter& prompter, SoundPlayer& sound);

    // The text after the code (the whole line inside a "File" block).
    void HandleInfoLineIgs(QStringView text) override;
    void HandleInfoLineOther(QStringView text) override;

private:
    enum class Server { Igs, Other };

    void interpret(QStringView text, Server server);
    bool completedGamesListing(QStringView text);
    void messagesWaiting(QStringView text);
    void setLine(QStringView text);
    void gameTitle(QStringView text, Server server);
    void komiRequest(QStringView text);
    void useLine(QStringView text);
    void matchOffer(QStringView text);
    void askAdjourn();
    void removingGame(QStringView text);
    void gameAdjourned(QStringView text);
    void playerEvent(QStringView text, Server server, const QString& scoredOpponent);
    void playerLine(QStringView text);
    void infoLine(QStringView text);
    void ratingLine(QStringView text, Server server);
    bool isStatsLine(QStringView text, Server server) const;
    bool toggleRow(QStringView text);
    void userCounts(QStringView text);
    void bracedText(QStringView text, Server server);
    void recordTimeLoss(int game, QStringView body);
    void dotTarget(QStringView text);
    void gameEnded(int game, QStringView text, bool release);

    void send(const QString& command);
    void bell(bool wanted);
    void show(QStringView text);
    void show(QStringView prefix, QStringView text);

    ServerLink& m_link;
    ConnectionRecord& m_record;
    ViewFanOut& m_views;
    Prompter& m_prompter;
    SoundPlayer& m_sound;
    GameTitles m_titles;
    bool m_bCompletedGames = false; // a completed-games listing is arriving
};

} // namespace kel
