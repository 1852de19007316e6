/*
 * Plays a list of queued steps against a local TCP client, driven by the Qt event loop on one
 * thread. Building calls append steps; a new connection, incoming data, a pause timer or a late
 * append then calls runSteps, which advances m_nNextStep until a step has to wait. Incoming bytes
 * are cut into timed lines that expect steps consume in order. The wait functions pump events
 * until a condition on this shared state holds, so nothing progresses unless the event loop runs.
 */
#include "support/ScriptedPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace kel::test {

namespace {

template <typename Done>
bool spinUntil(Done done, int timeoutMs)
{
    // The condition is tested before the deadline, so a timeout of 0 still succeeds when it
    // already holds.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

ScriptedPeer::ScriptedPeer(quint16 port)
{
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedPeer::onNewConnection);
    if (!m_server.listen(QHostAddress::LocalHost, port))
        m_strError = QStringLiteral("cannot listen: ") + m_server.errorString();
}

ScriptedPeer::~ScriptedPeer()
{
    // The socket is a child object, deleted by the QObject base after the members here are gone,
    // so its signals are cut off first.
    if (m_pClient)
        m_pClient->disconnect(this);
}

ScriptedPeer& ScriptedPeer::add(Step step)
{
    m_steps.append(std::move(step));
    // Queued, so the new step never runs inside the building call; before a client exists,
    // onNewConnection starts the script instead.
    if (m_pClient)
        QMetaObject::invokeMethod(this, &ScriptedPeer::runSteps, Qt::QueuedConnection);
    return *this;
}

ScriptedPeer& ScriptedPeer::send(const QByteArray& bytes)
{
    return add({Step::Send, bytes, 0, {}});
}

ScriptedPeer& ScriptedPeer::expect(const QByteArray& prefix)
{
    return add({Step::Expect, prefix, 0, {}});
}

ScriptedPeer& ScriptedPeer::pause(int ms)
{
    return add({Step::Pause, {}, ms, {}});
}

ScriptedPeer& ScriptedPeer::call(std::function<void()> action)
{
    return add({Step::Call, {}, 0, std::move(action)});
}

ScriptedPeer& ScriptedPeer::closeConnection()
{
    return add({Step::Close, {}, 0, {}});
}

ScriptedPeer& ScriptedPeer::dropAndAcceptNext()
{
    return add({Step::Drop, {}, 0, {}});
}

void ScriptedPeer::onNewConnection()
{
    QTcpSocket* socket = m_server.nextPendingConnection();
    if (std::exchange(m_bAwaitingNextClient, false)) {
        m_bClientClosed = false;
        // Half a line from the dropped connection must not be glued to the new client's first
        // line; recorded lines are kept.
        m_pending.clear();
    } else if (m_pClient || m_bClientClosed) {
        socket->abort(); // one client per script
        socket->deleteLater();
        return;
    }
    m_pClient = socket;
    m_pClient->setParent(this);
    connect(m_pClient, &QTcpSocket::readyRead, this, &ScriptedPeer::onReadyRead);
    connect(m_pClient, &QTcpSocket::disconnected, this, [this] {
        // Collects bytes still buffered at disconnection before the close becomes visible to
        // waiters.
        onReadyRead();
        m_bClientClosed = true;
    });
    runSteps();
}

void ScriptedPeer::onReadyRead()
{
    if (!m_pClient)
        return;
    m_pending += m_pClient->readAll();
    qsizetype lf;
    // A read may end mid-line: "ab\r\ncd" records "ab" and leaves "cd" in m_pending for the next
    // read.
    while ((lf = m_pending.indexOf('\n')) >= 0) {
        QByteArray line = m_pending.left(lf);
        m_pending.remove(0, lf + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        m_received.append({m_clock.elapsed(), line});
    }
    runSteps();
}

bool ScriptedPeer::takeExpected(const QByteArray& prefix)
{
    // Lines passed over are used up: after A, B, C, expecting B leaves only C for later expects.
    while (m_nNextUnmatched < m_received.size()) {
        if (m_received[m_nNextUnmatched++].line.startsWith(prefix))
            return true;
    }
    return false;
}

void ScriptedPeer::runSteps()
{
    // Steps may call into the client, which may make the peer read again.
    if (m_bRunning || m_bPausing || !m_pClient)
        return;
    m_bRunning = true;
    while (m_nNextStep < m_steps.size() && m_pClient && !m_bPausing) {
        Step& step = m_steps[m_nNextStep];
        if (step.kind == Step::Expect) {
            // The index stays put, so the next read tries this same step again.
            if (!takeExpected(step.bytes))
                break;
        } else if (step.kind == Step::Send) {
            if (m_pClient->state() == QAbstractSocket::ConnectedState) {
                m_pClient->write(step.bytes);
                m_pClient->flush();
            }
        } else if (step.kind == Step::Pause) {
            ++m_nNextStep;
            m_bPausing = true;
            QTimer::singleShot(step.ms, this, [this] {
                m_bPausing = false;
                runSteps();
            });
            break;
        } else if (step.kind == Step::Call) {
            // Copied because the action may add steps, and growing m_steps can invalidate the
            // reference.
            const std::function<void()> action = step.action;
            ++m_nNextStep;
            // With the index advanced and the flag cleared, a nested runSteps continues at the
            // following step instead of repeating this one.
            m_bRunning = false;
            action();
            m_bRunning = true;
            continue;
        } else if (step.kind == Step::Drop) {
            QTcpSocket* dropped = std::exchange(m_pClient, nullptr);
            // Disconnected before abort, so that this drop does not set m_bClientClosed.
            dropped->disconnect(this);
            dropped->abort();
            dropped->deleteLater();
            m_bAwaitingNextClient = true;
            ++m_nNextStep;
            break;
        } else {
            m_pClient->disconnectFromHost();
        }
        ++m_nNextStep;
    }
    m_bRunning = false;
}

bool ScriptedPeer::waitUntilDone(int timeoutMs)
{
    if (spinUntil([this] { return m_nNextStep >= m_steps.size() && !m_bPausing; }, timeoutMs))
        return true;
    // An earlier error, such as a failed listen, is kept.
    if (m_strError.isEmpty())
        m_strError = QStringLiteral("script stopped at step %1 of %2").arg(m_nNextStep + 1).arg(m_steps.size());
    return false;
}

bool ScriptedPeer::waitForLines(int count, int timeoutMs)
{
    return spinUntil([this, count] { return m_received.size() >= count; }, timeoutMs);
}

bool ScriptedPeer::waitForClientClose(int timeoutMs)
{
    return spinUntil([this] { return m_bClientClosed; }, timeoutMs);
}

bool ScriptedPeer::waitUntilDelivered(int timeoutMs)
{
    return spinUntil(
        [this] {
            // bytesToWrite covers only Qt's own buffer; SIOCOUTQ reports what the kernel still
            // holds unacknowledged. A failing ioctl counts as not delivered yet.
            if (!m_pClient || m_pClient->state() != QAbstractSocket::ConnectedState)
                return true;
            int unacknowledged = 0;
            return m_pClient->bytesToWrite() == 0 &&
                   ::ioctl(int(m_pClient->socketDescriptor()), SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
        },
        timeoutMs);
}

QList<QByteArray> ScriptedPeer::receivedLines() const
{
    QList<QByteArray> lines;
    for (const Received& r : m_received)
        lines.append(r.line);
    return lines;
}

} // namespace kel::test
