#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace kel::test {

// A stand-in server on 127.0.0.1 (ephemeral port) for protocol tests. It
// plays a script to the first client that connects: send bytes, wait for the
// client to send a line, pause, run a test action, close. It records every
// line the client sends, with the time it arrived. Every wait is bounded.
class ScriptedPeer : public QObject
{
    Q_OBJECT

public:
    struct Received
    {
        qint64 atMs;     // since the peer was created
        QByteArray line; // without its CR LF
    };

    // Port 0 takes a free port.
    explicit ScriptedPeer(quint16 port = 0);
    ~ScriptedPeer() override;
    bool isListening() const { return m_server.isListening(); }

    quint16 port() const { return m_server.serverPort(); }

    // Script steps, run in order once the client is connected (steps added
    // later run when their turn comes).
    ScriptedPeer& send(const QByteArray& bytes);
    // Waits for the next client line that starts with `prefix` (lines before
    // it are only recorded).
    ScriptedPeer& expect(const QByteArray& prefix);
    ScriptedPeer& pause(int ms);
    ScriptedPeer& call(std::function<void()> action);
    ScriptedPeer& closeConnection();
    // Closes the client's connection as a server that drops it would, and
    // plays the steps after it to the next client that connects.
    ScriptedPeer& dropAndAcceptNext();
    // From now on every connection is refused (nothing listens on the port).
    void stopListening() { m_server.close(); }

    // Runs the event loop until the script has finished, or fails on timeout.
    bool waitUntilDone(int timeoutMs = 10000);
    // Runs the event loop until the client has sent `count` lines in all.
    bool waitForLines(int count, int timeoutMs = 10000);
    // Runs the event loop until the client has closed its end.
    bool waitForClientClose(int timeoutMs = 10000);
    // Runs the event loop until every byte sent so far has reached the
    // client's end of the connection (its system acknowledged them all).
    bool waitUntilDelivered(int timeoutMs = 10000);

    const QList<Received>& received() const { return m_received; }
    QList<QByteArray> receivedLines() const;
    bool clientConnected() const { return m_pClient != nullptr || m_bClientClosed; }
    bool clientClosed() const { return m_bClientClosed; }
    // What went wrong in the script ("" when nothing did).
    QString error() const { return m_strError; }

private:
    struct Step
    {
        enum Kind { Send, Expect, Pause, Call, Close, Drop } kind;
        QByteArray bytes;
        int ms = 0;
        std::function<void()> action;
    };

    void onNewConnection();
    void onReadyRead();
    ScriptedPeer& add(Step step);
    void runSteps();
    bool takeExpected(const QByteArray& prefix);

    QTcpServer m_server;
    QTcpSocket* m_pClient = nullptr;
    QElapsedTimer m_clock;
    QList<Step> m_steps;
    qsizetype m_nNextStep = 0;
    qsizetype m_nNextUnmatched = 0; // first received line not yet looked at by expect
    bool m_bRunning = false;
    bool m_bPausing = false;
    bool m_bClientClosed = false;
    bool m_bAwaitingNextClient = false;
    QByteArray m_pending;
    QList<Received> m_received;
    QString m_strError;
};

} // namespace kel::test
