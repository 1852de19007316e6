#pragma once

#include <QString>
#include <QStringView>

namespace kel {

class LineConsumers;
class ServerLink;
class SoundPlayer;
class ViewFanOut;

// What the dispatcher remembers across lines. The block flags and the
// user-list and messages flags end at every prompt line; the move-line game
// number and the status-line pair last for the life of the program.
struct DispatcherState
{
    bool m_bInBlock = false;       // inside a "File" block
    int m_nBlockCode = 0;          // code every line of the block is taken as
    bool m_bUserListBlock = false; // NNGS-type user list rows follow
    bool m_bMessagesBlock = false; // the next block holds stored messages
    int m_nMoveGame = 0;           // game of the current move lines

    bool m_bStatusSecond = false; // the next status player line ends a pair
    QString m_strStatusFirstName;
    QString m_strStatusFirstValue;
    QString m_strStatusSecondName;
};

// Decides what each server line is and hands it to its consumer: prompts,
// the entry banner, "File" blocks, the numbered client-mode lines by code,
// and the text of a server that is not in client mode. Sends the few
// commands the client answers with by itself through the link.
class ServerDispatcher
{
public:
    ServerDispatcher(ServerLink& link, SoundPlayer& sound, LineConsumers& consumers);

    void setConsumers(LineConsumers& consumers) { m_consumers = &consumers; }
    // One line, without its line end and trailing white space.
    void HandleServerLine(QStringView line);

    const DispatcherState& state() const { return m_state; }
    // A closed connection leaves no block open for the next one.
    void endBlocks();

private:
    void handleBanner(QStringView line);
    void handleNonClient(QStringView line);
    void handleDefault(QStringView line);
    void dispatch(int code, int ownCode, QStringView line, QStringView rest);
    bool handleFileMarker(int code, int ownCode, QStringView rest);
    void handleError(QStringView text);
    void handleInfo(QStringView text);
    void handleInfoOther(QStringView text);
    void handleMove(QStringView text);
    void handleStatus(QStringView text);
    void handleVersion(QStringView text);
    void updateClientMode(QStringView text);
    void show(QStringView text);
    void show(QStringView prefix, QStringView text);

    ServerLink& m_link;
    ViewFanOut& m_views;
    SoundPlayer& m_sound;
    LineConsumers* m_consumers;
    DispatcherState m_state;
};

} // namespace kel
