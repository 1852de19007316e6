#pragma once

#include "common/ServerLink.h"

#include "server/ChatBoardSource.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kel {

class ViewFanOut;

// The verbs of the chat window, in the order of its verb list.
QStringList chatVerbs();
// Its stock phrases, in order.
QStringList chatStockPhrases();

// The lines of a message field's text: one per line break of any kind.
QStringList chatMessageLines(const QString& text);

// How the chat window's target and message fields look for a verb.
struct ChatFields
{
    QString target;
    bool showTarget = true;
    bool showMessage = true;
};

// The fields for a verb chosen in the verb list, by the selected board: a
// "say" needs a game the user plays, a "kibitz" one the user observes, a
// "chatter" either.
ChatFields ChatVerbChanged(QStringView verb, const ChatBoard& board);

// Sends what the chat window holds: every line of the message as one command
// of the verb to the target, one more pass than there are lines (on which a
// "yell" joins the target channel), 500 ms after each pass. Kibitzes,
// chatters, says and tells to the opponent also go to the board's chat area.
class ChatCommands
{
public:
    static constexpr int LinePauseMs = 500;
    static constexpr int MaxLineLength = 2000;

    explicit ChatCommands(ServerLink& link) : m_link(link), m_views(link.views()) {}

    void ChatSend(const QString& verb, const QString& target, const QStringList& lines);

private:
    void sendLine(const QString& verb, const QString& target, const QString& line);
    void toBoardChat(int game, const QString& line);

    ServerLink& m_link;
    ViewFanOut& m_views;
};

} // namespace kel
