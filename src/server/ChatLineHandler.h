#pragma once

#include <QString>
#include <QStringView>

namespace kel {

class ServerLink;
class ChatWindow;
class SoundPlayer;
class ViewFanOut;

// The incoming chat lines: kibitzes, look output, says, score results, shouts
// and game announcements, tells, undos, channel yells, and automatch requests.
// Each handler gets the text after the line's code. Game chat goes to the
// board of its game, the rest to the terminal; says and tells from other
// players open the chat window unless the user is writing in it, is away (the
// automatic reply is on) or plays full screen. Texts are only ever shown.
class ChatLineHandler
{
public:
    ChatLineHandler(ServerLink& link, SoundPlayer& sound);

    // The chat window of the session, or none between sessions.
    void setChatWindow(ChatWindow* window) { m_pChatWindow = window; }

    void HandleKibitz(QStringView text);           // 11
    void HandleLook(QStringView text);             // 13
    void HandleSay(QStringView text);              // 19
    void HandleScore(QStringView text);            // 20
    void HandleShout(QStringView text);            // 21
    void HandleTell(QStringView text);             // 24
    void HandleUndo(QStringView text);             // 28
    void HandleYell(QStringView text);             // 32
    void HandleAutomatchRequest(QStringView text); // 36

    // The header of the last kibitz ("NAME [RANK]") and its game; both stay
    // from one connection to the next.
    const QString& kibitzHeader() const { return m_strKibitzHeader; }
    int kibitzGame() const { return m_nKibitzGame; }

private:
    void show(QStringView text);
    void show(QStringView prefix, QStringView text);
    void toBoardChat(int game, QStringView text);
    // A say or tell from someone the user is not playing: the bell and the
    // chat window, unless the user is away or full screen.
    void callAttention(const QString& verb, const QString& sender, bool showTarget);
    void recordScore(QStringView text);

    ServerLink& m_link;
    ViewFanOut& m_views;
    SoundPlayer& m_sound;
    ChatWindow* m_pChatWindow = nullptr;
    QString m_strKibitzHeader;
    int m_nKibitzGame = 0;
};

} // namespace kel
