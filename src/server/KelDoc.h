#pragma once

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "server/KnownServers.h"
#include "server/LoginRequest.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <memory>

class QTcpSocket;

namespace kel {
class LineAssembler;
class LineConsumers;
class Profile;
class Prompter;
class SendQueue;
class ServerDispatcher;
class SoundPlayer;
class TelnetFilter;
class TerminalLineConsumers;
class TimerService;
struct DispatcherState;
} // namespace kel

// The document: the one server connection, its record, the log-in dialogue,
// reading and line assembly, the two send operations, the line dispatcher and
// the connection timers' handlers. It never touches a window: it reports to
// the views registered with it, through the interfaces it is given and
// through its signals.
class CKelDoc : public QObject, public kel::ServerLink
{
    Q_OBJECT

public:
    // Everything the document asks of the rest of the program. All must
    // outlive the document.
    struct Services
    {
        kel::Prompter& prompter;
        kel::SoundPlayer& sound;
        kel::TimerService& timers;
        kel::Profile& profile;
    };

    explicit CKelDoc(const Services& services, QObject* parent = nullptr);
    ~CKelDoc() override;

    // The interpreters of chat, information and automatch lines; with none
    // (the default) their texts are shown in the terminal.
    void setLineConsumers(kel::LineConsumers* consumers);
    // The log-in dialog that OnConnect runs.
    void setLoginRequester(kel::LoginRequester* requester);
    // The table that decides the server kind from the host (default: built in).
    void setKnownServers(const QList<kel::KnownServer>& servers);

    const kel::ConnectionRecord& record() const override { return m_record; }
    kel::ConnectionRecord& record() override { return m_record; }
    kel::ViewFanOut& views() override { return m_views; }
    const kel::DispatcherState& dispatcherState() const;

    // A log-in that hears nothing from the server for this long is given up.
    static constexpr int LoginSilenceMs = 30000;
    static constexpr int LoginSettleMs = 300;

    // "Connect" is available only in log-in state 0 without a socket.
    bool canConnect() const;
    // "Disconnect" is available from the connection attempt on, so that a
    // server that never prompts can be left.
    bool canDisconnect() const;
    // Connect command: connectionCommand(), the log-in dialog, then
    // ConnectToServer.
    void OnConnect();
    // Takes the dialog's values into the record, decides the server kind and
    // starts connecting; the result arrives later as connected() or, after
    // "Connection failed\nRetry?" answered No, disconnected(). False when no
    // attempt was started: a connection exists already, or the port is no
    // TCP port ("Socket creation failed").
    bool ConnectToServer(const kel::LoginRequest& login);
    // Disconnect command: connectionCommand(), then asks "Disconnect?", on
    // Yes CloseConnection.
    void OnDisconnect() override;
    // Tears the connection down; nothing is sent to the server.
    void CloseConnection();

    // --- reconnecting after a link that dropped without the user asking
    // With it on, such a drop closes the connection but keeps the boards'
    // server games and emits linkLost() in place of "Connection lost".
    void setReconnectOnLoss(bool on) { m_bReconnectOnLoss = on; }
    // The log-in of the session (the password left out).
    const kel::LoginRequest& sessionLogin() const { return m_login; }
    // Connects again with the session's log-in and the password the lost
    // session used (this one when none is known), without asking anything:
    // a failure, a server that closes or stays silent during the log-in,
    // emits linkLost() again; a refused log-in closes as usual.
    bool reconnect(const QString& password);
    // Whether the password of the session that dropped is known.
    bool hasLostPassword() const { return !m_strLostPassword.isEmpty(); }
    // Whether the connection is an attempt of reconnect() (from its
    // connecting() on).
    bool isReconnecting() const { return m_bReconnecting; }
    // While the closing of a link that dropped emits disconnected():
    // linkLost() follows, the close is no refusal.
    bool isLosingLink() const { return m_bLosingLink; }
    // The reconnecting is over: the lost session's password is forgotten
    // and the next connection is the user's own.
    void endReconnecting();

    // Sends the text unchanged (no line end added).
    void SendRaw(const QString& text);
    void SendCommand(const QString& text, bool echo, int pauseAfterMs = 0) override;
    void PauseSending(int ms) override;
    void AppendToTerminal(const QString& text) override;

    // Receive handler: the log-in dialogue, then line assembly. Runs on the
    // socket's readyRead; never re-entered. It handles received lines for a
    // few milliseconds a turn and continues in the next turn of the event
    // loop, keeping their order.
    void ProcessReceive();
    // What the receive handler does with one read's bytes as they came from
    // the server: the telnet filter, then the log-in dialogue or line assembly.
    void ReceiveBytes(QByteArrayView bytes);
    // ConnectToServer without the socket: the dialog's values, the server kind
    // and the code page are taken, and received bytes are then handed to
    // ReceiveBytes by the caller (the fuzz targets). Nothing is sent anywhere.
    bool StartWithoutSocket(const kel::LoginRequest& login);
    // Adds received bytes (already free of NUL and telnet negotiation) to the
    // pending text and hands every complete line to HandleServerLine, in order
    // (inside the receive handler: until its turn is over).
    void AssembleLines(QByteArrayView bytes);
    void HandleServerLine(const QString& line);

    // Expiry of one of the connection timers (kel::timer ids) or of the send
    // queue's spacing.
    void OnTimer(int id);
    // Arms or stops a connection timer with its own interval (menu commands).
    void ArmConnectionTimer(int id) override;
    void StopConnectionTimer(int id) override;

signals:
    void connecting();   // a connection attempt has started
    void connected();    // the socket is open; the log-in dialogue runs
    void loggedIn();     // log-in state 3
    void disconnected(); // the connection is closed or the attempt given up
    // The link dropped without the user asking (after log-in, or during an
    // attempt of reconnect()); the boards keep their games.
    void linkLost();
    // The user asked to Connect or to Disconnect, before anything is done
    // about it: a reconnecting stops first, the user's choice is what counts.
    void connectionCommand();
    // Status-bar texts: pane 1 is "ID: " + the user id while logged in.
    void statusPaneText(int pane, const QString& text);

private:
    void onSocketConnected();
    void onSocketError();
    void askRetry();
    // An attempt of reconnect() failed before its log-in: linkLost().
    void failAttempt();
    void brokenConnection();
    void connectionLost();
    // Closes a link that dropped (or an attempt of reconnect() that did not
    // log in), keeping the boards' games, and emits linkLost().
    void loseLink();
    // Whether received lines or bytes still wait for the receive handler.
    bool receiveLeft() const;
    void scheduleReceive();
    void destroySocket();
    // CloseConnection, keeping the boards' server games when keepGames.
    void closeConnection(bool keepGames);
    void writeOut(const QByteArray& bytes);
    // Sends a trimmed command as SendCommand describes.
    void sendLine(const QString& command, bool echo);
    // Takes the connection's dialog values, server kind and code page; false
    // when no connection may start or the port is no TCP port.
    bool takeLogin(const kel::LoginRequest& login);
    // Appends what has arrived, at most one read's worth.
    void ReadAvailable(QByteArray& bytes);
    void receiveChunk(const QByteArray& received);
    QByteArray withoutPromptRest(const QByteArray& bytes);
    void noticeAbandonedSubnegotiation();
    void waitForLoginPrompt(const QByteArray& bytes);
    void waitForPasswordPrompt(const QByteArray& bytes);
    void awaitLoginOutcome(const QByteArray& bytes);
    void settleLogin();
    void completeLogin(const QByteArray& bytes);
    void refuseLogin(const QString& text);
    void giveUpSilentLogin();
    void assembleReceived(const QByteArray& bytes);
    void armLoginTimers();
    void writeLastLogin();
    QString decodeChunk(const QByteArray& bytes) const;

    Services m_services;
    kel::ViewFanOut m_views;
    kel::LoginRequester* m_pLoginRequester = nullptr;
    QList<kel::KnownServer> m_knownServers;
    kel::ConnectionRecord m_record;
    kel::LoginRequest m_login;   // the dialog's values but the password
    QString m_strAccountSection; // where the account settings were read

    QTcpSocket* m_pSocket = nullptr;
    bool m_bSocketOpen = false; // connected at least once (else errors mean "retry?")
    bool m_bRetryAsked = false;
    std::unique_ptr<kel::TelnetFilter> m_pFilter;
    std::unique_ptr<kel::LineAssembler> m_pAssembler;
    std::unique_ptr<kel::SendQueue> m_pSendQueue;
    std::unique_ptr<kel::TerminalLineConsumers> m_pTerminalConsumers;
    std::unique_ptr<kel::ServerDispatcher> m_pDispatcher;

    QString m_strLookBack;    // log-in state 0: the last characters received
    QByteArray m_loginReply;  // log-in state 1: the reply to the user id so far
    QByteArray m_promptRest;  // what may still come of the log-in prompt just answered
    QString m_strShownUserId; // the id the status bar shows
    bool m_bTerminalsCleared = false;
    bool m_bSessionWindows = false;
    bool m_bQueueFullNoticed = false;
    bool m_bInReceive = false;   // ProcessReceive runs (a prompt may be open in it)
    bool m_bLostPending = false; // the connection broke while ProcessReceive ran
    bool m_bLinesLeft = false;   // a turn ended before all assembled lines were handled
    bool m_bReceiveScheduled = false;
    // When the running turn of ProcessReceive ends (never outside one).
    QDeadlineTimer m_sliceEnd{QDeadlineTimer::Forever};
    quint64 m_nConnectionSerial = 0; // changes at every close
    bool m_bReconnectOnLoss = false;
    bool m_bReconnecting = false; // the connection is an attempt of reconnect()
    bool m_bLosingLink = false;   // loseLink() closes the connection
    QString m_strLostPassword;    // the password of the session that dropped
};
