#pragma once

#include "server/KelDoc.h"
#include "server/QtTimerService.h"

#include "ServerFakes.h"
#include "support/ScriptedPeer.h"
#include "support/Transcript.h"

#include <QElapsedTimer>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <sys/ioctl.h>

namespace kel::test {

// A document wired to fakes, connecting to a scripted peer on loopback.
// 127.0.0.1 is taken as a server of the given kind.
struct DocHarness
{
    explicit DocHarness(const QString& kind = QStringLiteral("NNGS"), bool manualTime = false)
        : doc(std::make_unique<CKelDoc>(CKelDoc::Services{
              prompter, sound, manualTime ? static_cast<TimerService&>(manual) : static_cast<TimerService&>(real),
              profile}))
    {
        doc->setLineConsumers(&consumers);
        doc->setKnownServers({{kind, QStringLiteral("kelvara.test"), QStringLiteral("127.0.0.1")}});
        QObject::connect(doc.get(), &CKelDoc::connecting, [this] { signalsSeen << QStringLiteral("connecting"); });
        QObject::connect(doc.get(), &CKelDoc::connected, [this] { signalsSeen << QStringLiteral("connected"); });
        QObject::connect(doc.get(), &CKelDoc::loggedIn, [this] { signalsSeen << QStringLiteral("loggedIn"); });
        QObject::connect(doc.get(), &CKelDoc::disconnected, [this] { signalsSeen << QStringLiteral("disconnected"); });
        QObject::connect(doc.get(), &CKelDoc::statusPaneText, [this](int pane, const QString& text) {
            signalsSeen << QStringLiteral("pane%1:").arg(pane) + text;
        });
    }

    ~DocHarness() { doc->CloseConnection(); }

    bool connectTo(const ScriptedPeer& peer, const QString& user, const QString& password)
    {
        return connectTo(peer.port(), user, password);
    }
    bool connectTo(quint16 port, const QString& user, const QString& password)
    {
        const bool started =
            doc->ConnectToServer({QStringLiteral("127.0.0.1"), port, user, password, QString(), password.isEmpty()});
        // When the client's bytes leave: the peer's arrival times also hold
        // the time its own event loop took to read them.
        if (QTcpSocket* socket = doc->findChild<QTcpSocket*>()) {
            writeClock.start();
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this](qint64 count) {
                written += count;
                writes.append({writeClock.nsecsElapsed(), written});
            });
        }
        return started;
    }

    // When the client finished writing its line `index` of `lines`, in ns.
    qint64 writtenAtNs(const QList<QByteArray>& lines, qsizetype index) const
    {
        qint64 end = 0;
        for (qsizetype i = 0; i <= index && i < lines.size(); ++i)
            end += lines[i].size() + 2; // CR LF
        for (const auto& [at, total] : writes)
            if (total >= end)
                return at;
        return -1;
    }

    bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000) { return QTest::qWaitFor(done, timeoutMs); }
    // Waits until the document has read every byte the peer sent so far, so
    // that what the peer sends next arrives as a read of its own.
    bool waitUntilRead(ScriptedPeer& peer)
    {
        if (!peer.waitUntilDelivered())
            return false;
        const QPointer<QTcpSocket> socket = doc->findChild<QTcpSocket*>();
        return waitFor([&] {
            int queued = 0;
            return !socket || (socket->bytesAvailable() == 0 &&
                               ::ioctl(int(socket->socketDescriptor()), FIONREAD, &queued) == 0 && queued == 0);
        });
    }
    bool waitForSignal(const QString& name, int timeoutMs = 10000)
    {
        return waitFor([&] { return signalsSeen.contains(name); }, timeoutMs);
    }

    // Everything shown in the terminal, in order.
    QString terminal() const
    {
        QString text;
        for (const QString& event : log)
            if (event.startsWith(QLatin1String("term:")))
                text += event.mid(5);
        return text;
    }

    EventLog log;
    RecordingConsumers consumers{log};
    FakePrompter prompter;
    FakeSound sound;
    MemoryProfile profile;
    QtTimerService real;
    ManualTimers manual;
    std::unique_ptr<CKelDoc> doc;
    RecordingViews views{log, doc->views()};
    RecordingWindows windows{log, doc->views()};
    QStringList signalsSeen;
    QElapsedTimer writeClock;
    qint64 written = 0;
    QList<QPair<qint64, qint64>> writes; // (ns, bytes written so far)
};

// Builds the peer's script from a transcript. Client lines are awaited in
// turn; those in `typed` are first sent by the user through SendCommand (with
// echo), the others the client must send by itself ("*" stands for the
// password). The script ends before the line `stopBefore`.
inline void scriptFrom(ScriptedPeer& peer, const QList<TranscriptStep>& steps, CKelDoc& doc,
                       const QList<QByteArray>& typed, const QByteArray& password,
                       const QByteArray& stopBefore = QByteArray())
{
    for (const TranscriptStep& step : steps) {
        if (step.kind == TranscriptStep::ServerBytes) {
            peer.send(step.bytes);
            continue;
        }
        if (!stopBefore.isEmpty() && step.bytes == stopBefore)
            return;
        if (typed.contains(step.bytes)) {
            // The user reads the reply first.
            const QString command = QString::fromLatin1(step.bytes);
            peer.pause(100).call([&doc, command] { doc.SendCommand(command, true); });
        }
        peer.expect(step.bytes == "*" ? password : step.bytes);
    }
}

} // namespace kel::test
