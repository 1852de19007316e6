#include "server/KelDoc.h"

#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/SoundPlayer.h"
#include "server/AccountSettings.h"
#include "server/LineAssembler.h"
#include "server/SendQueue.h"
#include "server/ServerDispatcher.h"
#include "server/TelnetFilter.h"
#include "server/TerminalLineConsumers.h"
#include "server/TimerService.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>

#include <utility>

namespace {

constexpr qint64 ReadChunkBytes = qint64{64} * 1024;
// Qt stops reading the socket when this much waits unhandled (a prompt is
// open); the server then waits too.
constexpr qint64 SocketBufferBytes = qint64{256} * 1024;
// Received lines are handled for at most this long in one turn of the event
// loop; the rest waits for the next turn, so that a burst of server text
// leaves the windows time to paint and to answer the user.
constexpr int ReceiveSliceMs = 6;

const int ConnectionTimers[] = {kel::timer::KeepAlive,   kel::timer::WhoRefresh,
                                kel::timer::UserRefresh, kel::timer::GamesRefresh,
                                kel::timer::AutoCommand, kel::timer::LoginSilence,
                                kel::timer::LoginSettle};

QString withoutTrailingSpace(const QString& text)
{
    qsizetype size = text.size();
    while (size > 0 && text[size - 1].isSpace())
        --size;
    return text.left(size);
}

bool isLoginPrompt(QStringView lookBack)
{
    return lookBack == u"Login:" || lookBack == u"login:" || lookBack == u"ogin :";
}

// The server asks for the name again: the name or the password was refused.
bool endsWithLoginPrompt(QStringView stripped)
{
    return stripped.endsWith(u"Login:") || stripped.endsWith(u"login:") ||
           stripped.endsWith(u"ogin :");
}

// What is still to come of a prompt whose rest on the wire is `rest`, when
// `arrived` came after its word; nothing when what came is something else.
QByteArray restOfPrompt(QStringView rest, QStringView arrived)
{
    return rest.startsWith(arrived) ? rest.sliced(arrived.size()).toLatin1() : QByteArray();
}

// "Password" or "1 1" at this character position of the reply to the user
// id, or before it, asks for the password.
constexpr qsizetype PasswordPromptWithin = 100;
constexpr QStringView PasswordWord = u"Password";
constexpr QStringView PasswordCode = u"1 1";

// Whether more text could still put a password prompt within its positions:
// the text is short enough, or it ends in the start of a prompt there.
bool mayStillAskForPassword(QStringView text)
{
    if (text.size() <= PasswordPromptWithin)
        return true;
    for (QStringView prompt : {PasswordWord, PasswordCode}) {
        const qsizetype from = qMax<qsizetype>(0, text.size() - prompt.size() + 1);
        for (qsizetype at = from; at <= PasswordPromptWithin; ++at)
            if (prompt.startsWith(text.sliced(at)))
                return true;
    }
    return false;
}

// The server waits for a command: "#>", or a client-mode prompt line "1 5".
bool endsWithCommandPrompt(QStringView stripped)
{
    if (stripped.endsWith(u"#>"))
        return true;
    const QStringView lastLine = stripped.sliced(stripped.lastIndexOf(u'\n') + 1);
    return lastLine.size() == 3 && lastLine.startsWith(u"1 ") && lastLine[2].isDigit();
}

// The servers' word for a wrong password; the log-in prompt follows it.
bool refusesPassword(QStringView text)
{
    return text.contains(u"Invalid password", Qt::CaseInsensitive);
}

// Whether the reply to the password says enough to log in on: a whole line
// with text on it, or the server's command prompt.
bool repliesToPassword(QStringView text, QStringView stripped)
{
    const QStringView lines = text.first(text.lastIndexOf(u'\n') + 1);
    return !lines.trimmed().isEmpty() || endsWithCommandPrompt(stripped);
}

} // namespace

CKelDoc::CKelDoc(const Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_knownServers(kel::defaultKnownServers()),
      m_pFilter(std::make_unique<kel::TelnetFilter>()),
      m_pAssembler(std::make_unique<kel::LineAssembler>()),
      m_pSendQueue(std::make_unique<kel::SendQueue>(
          services.timers, [this](const QByteArray& bytes) { writeOut(bytes); })),
      m_pTerminalConsumers(std::make_unique<kel::TerminalLineConsumers>(m_views)),
      m_pDispatcher(
          std::make_unique<kel::ServerDispatcher>(*this, services.sound, *m_pTerminalConsumers))
{
    m_services.timers.setExpiryHandler([this](int id) { OnTimer(id); });
}

CKelDoc::~CKelDoc()
{
    // The views may be gone already: the owner closes the connection first.
    m_services.timers.setExpiryHandler(nullptr);
    if (m_pSocket)
        m_pSocket->disconnect(this);
}

void CKelDoc::setLineConsumers(kel::LineConsumers* consumers)
{
    m_pDispatcher->setConsumers(consumers ? *consumers : *m_pTerminalConsumers);
}

void CKelDoc::setLoginRequester(kel::LoginRequester* requester)
{
    m_pLoginRequester = requester;
}

void CKelDoc::setKnownServers(const QList<kel::KnownServer>& servers)
{
    m_knownServers = servers;
}

const kel::DispatcherState& CKelDoc::dispatcherState() const
{
    return m_pDispatcher->state();
}

// --- connecting -------------------------------------------------------------

bool CKelDoc::canConnect() const
{
    return !m_pSocket && m_record.m_nLoginState == 0;
}

bool CKelDoc::canDisconnect() const
{
    return m_pSocket || m_record.m_bConnected;
}

void CKelDoc::OnConnect()
{
    emit connectionCommand();
    if (!canConnect() || !m_pLoginRequester)
        return;
    if (const std::optional<kel::LoginRequest> login = m_pLoginRequester->requestLogin())
        ConnectToServer(*login);
}

bool CKelDoc::ConnectToServer(const kel::LoginRequest& login)
{
    if (!takeLogin(login))
        return false;
    m_pSocket = new QTcpSocket(this);
    m_pSocket->setReadBufferSize(SocketBufferBytes);
    m_bSocketOpen = false;
    m_bRetryAsked = false;
    connect(m_pSocket, &QTcpSocket::connected, this, &CKelDoc::onSocketConnected);
    connect(m_pSocket, &QTcpSocket::errorOccurred, this, &CKelDoc::onSocketError);
    connect(m_pSocket, &QTcpSocket::readyRead, this, &CKelDoc::ProcessReceive);
    connect(m_pSocket, &QTcpSocket::disconnected, this, &CKelDoc::brokenConnection);
    emit connecting();
    m_pSocket->connectToHost(m_record.m_strHost, quint16(m_record.m_nPort));
    return true;
}

bool CKelDoc::StartWithoutSocket(const kel::LoginRequest& login)
{
    return takeLogin(login);
}

bool CKelDoc::takeLogin(const kel::LoginRequest& login)
{
    if (!canConnect())
        return false;
    m_record.m_strHost = login.host;
    m_record.m_nPort = login.port;
    m_record.m_strUserId = login.userId;
    m_record.m_strPassword = login.password;
    m_record.m_strServerKind = kel::serverKindForHost(m_knownServers, login.host);
    m_login = login;
    m_login.password.clear(); // the record holds the only copy

    if (login.port <= 0 || login.port > 65535) {
        m_record.m_strPassword.clear();
        m_services.prompter.inform(tr("Socket creation failed"));
        return false;
    }
    m_pAssembler->codec().setLegacyCodePage(
        kel::ServerCodec::legacyCodePageSetting(m_services.profile));
    return true;
}

void CKelDoc::onSocketConnected()
{
    m_bSocketOpen = true;
    m_services.timers.start(kel::timer::LoginSilence, LoginSilenceMs);
    emit connected();
    writeLastLogin();
}

void CKelDoc::onSocketError()
{
    if (m_bSocketOpen) {
        brokenConnection();
        return;
    }
    if (m_bReconnecting) {
        // An automatic attempt asks nothing: the reconnecting decides.
        failAttempt();
        return;
    }
    // Asked from the event loop: the socket cannot reconnect from inside
    // its own error signal.
    if (!m_bRetryAsked) {
        m_bRetryAsked = true;
        QMetaObject::invokeMethod(this, &CKelDoc::askRetry, Qt::QueuedConnection);
    }
}

void CKelDoc::askRetry()
{
    if (!m_pSocket || m_bSocketOpen)
        return;
    if (m_bReconnecting) {
        failAttempt(); // the next attempt is the retry
        return;
    }
    if (m_services.prompter.askYesNo(tr("Connection failed\nRetry?"))) {
        m_bRetryAsked = false;
        m_pSocket->abort();
        m_pSocket->connectToHost(m_record.m_strHost, quint16(m_record.m_nPort));
        return;
    }
    destroySocket();
    m_record.m_strPassword.clear();
    emit disconnected();
}

void CKelDoc::failAttempt()
{
    destroySocket();
    m_record.m_strPassword.clear();
    emit linkLost();
}

void CKelDoc::writeLastLogin()
{
    if (m_login.asGuest || m_login.accountName.isEmpty())
        return;
    const QString now = QLocale::c().toString(QDateTime::currentDateTime(),
                                              QStringLiteral("hh:mm:ss AP   MMMM dd, yyyy"));
    m_services.profile.writeText(QLatin1String("Account Name ") + m_login.accountName,
                                 QStringLiteral("Last Login"), now);
}

// --- closing ----------------------------------------------------------------

void CKelDoc::OnDisconnect()
{
    emit connectionCommand();
    if (!canDisconnect())
        return;
    if (m_services.prompter.askYesNo(tr("Disconnect?")))
        CloseConnection();
}

void CKelDoc::destroySocket()
{
    QTcpSocket* socket = std::exchange(m_pSocket, nullptr);
    m_bReconnecting = false; // an attempt ends with its socket
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater(); // this may run inside one of its signals
}

bool CKelDoc::reconnect(const QString& password)
{
    kel::LoginRequest login = m_login;
    // The password the lost session logged in with is known to work.
    login.password = m_strLostPassword.isEmpty() ? password : m_strLostPassword;
    // Set before connecting: the socket may report a failure from within
    // connectToHost, and the connecting() signal belongs to the attempt.
    m_bReconnecting = true;
    if (ConnectToServer(login))
        return true;
    m_bReconnecting = false;
    return false;
}

void CKelDoc::endReconnecting()
{
    m_strLostPassword.clear();
    m_bReconnecting = false;
}

void CKelDoc::CloseConnection()
{
    closeConnection(false);
}

void CKelDoc::closeConnection(bool keepGames)
{
    if (!m_pSocket && m_record.m_nLoginState == 0 && !m_record.m_bConnected)
        return;
    // The account settings are written back only once they were read.
    const bool settingsRead = m_record.m_nLoginState >= 2;
    destroySocket();
    m_record.m_bConnected = false;
    m_record.m_nLoginState = 0;
    ++m_nConnectionSerial;
    m_bLostPending = false;
    m_bLinesLeft = false;
    m_pSendQueue->clear();
    m_pAssembler->clear();
    m_pFilter->reset();
    m_pDispatcher->endBlocks();
    m_strLookBack.clear();
    m_loginReply.clear();
    m_promptRest.clear();
    m_bTerminalsCleared = false;

    emit statusPaneText(1, QString());
    for (const int id : ConnectionTimers)
        StopConnectionTimer(id);
    if (!keepGames)
        m_views.releaseServerGames();
    if (settingsRead && !m_record.m_strPassword.isEmpty())
        kel::writeAccountSettings(m_record, m_services.profile, m_strAccountSection);
    m_record.resetAfterClose();
    if (std::exchange(m_bSessionWindows, false))
        m_views.destroySessionWindows();
    m_record.m_strPassword.clear();
    emit disconnected();
}

// A server close, a read error or a failed send. While ProcessReceive runs
// (a prompt may be open in it) the close waits until it has finished, so
// what arrived before the break is still handled, in order.
void CKelDoc::brokenConnection()
{
    if (!m_pSocket)
        return;
    if (m_bInReceive) {
        m_bLostPending = true;
        return;
    }
    connectionLost();
}

void CKelDoc::connectionLost()
{
    m_bLostPending = false;
    if (!m_pSocket)
        return;
    if (receiveLeft()) {
        // What arrived before the break is handled first; the receive
        // handler closes once it has handled all of it.
        m_bLostPending = true;
        ProcessReceive();
        return;
    }
    if (m_bReconnectOnLoss && (m_record.m_bConnected || m_bReconnecting)) {
        loseLink();
        return;
    }
    CloseConnection();
    m_services.prompter.inform(tr("Connection lost"));
}

void CKelDoc::loseLink()
{
    // A drop during an attempt's log-in keeps the password of the session
    // that dropped first.
    if (m_record.m_bConnected)
        m_strLostPassword = m_record.m_strPassword;
    m_bLosingLink = true;
    closeConnection(true);
    m_bLosingLink = false;
    emit linkLost();
}

// --- sending ----------------------------------------------------------------

void CKelDoc::SendRaw(const QString& text)
{
    if (!m_pSocket || !m_bSocketOpen || text.isEmpty())
        return;
    if (m_pSendQueue->send(m_pAssembler->codec().encode(text)))
        return;
    if (!std::exchange(m_bQueueFullNoticed, true))
        AppendToTerminal(tr("Too many commands are waiting to be sent; the newest were dropped.") +
                         QLatin1String("\r\n"));
}

void CKelDoc::writeOut(const QByteArray& bytes)
{
    if (!m_pSocket)
        return;
    if (m_pSocket->state() != QAbstractSocket::ConnectedState ||
        m_pSocket->write(bytes) != bytes.size()) {
        brokenConnection();
        return;
    }
    m_pSocket->flush(); // a failure here arrives as errorOccurred
}

void CKelDoc::SendCommand(const QString& text, bool echo, int pauseAfterMs)
{
    sendLine(text.trimmed(), echo);
    if (pauseAfterMs > 0)
        PauseSending(pauseAfterMs);
}

void CKelDoc::sendLine(const QString& command, bool echo)
{
    if (!m_record.m_bConnected)
        return;
    if (command == u"quit" || command == u"exit") {
        OnDisconnect();
        return;
    }
    if (command.isEmpty())
        return;
    const QString line = command + QLatin1String("\r\n");
    SendRaw(line);
    if (echo)
        AppendToTerminal(QLatin1String(">> ") + line);
}

void CKelDoc::PauseSending(int ms)
{
    m_pSendQueue->pause(ms);
}

void CKelDoc::AppendToTerminal(const QString& text)
{
    m_views.AppendToTerminal(text);
}

// --- receiving and the log-in dialogue --------------------------------------

void CKelDoc::ProcessReceive()
{
    // With a turn scheduled, a read notification waits for it: one turn per
    // pass of the event loop.
    if (m_bInReceive || m_bReceiveScheduled || !m_pSocket)
        return;
    m_bInReceive = true;
    const quint64 serial = m_nConnectionSerial;
    m_sliceEnd.setRemainingTime(ReceiveSliceMs);
    // The lines the last turn left come first; no more is read until they
    // are handled, so the order stays as received.
    if (std::exchange(m_bLinesLeft, false))
        assembleReceived(QByteArray());
    // Bytes that arrive while a handler waits for an answer stay in the
    // socket; this loop takes them afterwards, in order.
    while (m_pSocket && serial == m_nConnectionSerial && !m_bLinesLeft &&
           !m_sliceEnd.hasExpired() && m_pSocket->bytesAvailable() > 0) {
        QByteArray bytes;
        ReadAvailable(bytes);
        ReceiveBytes(bytes);
    }
    m_sliceEnd = QDeadlineTimer(QDeadlineTimer::Forever);
    m_bInReceive = false;
    if (!m_pSocket || serial != m_nConnectionSerial)
        return;
    if (receiveLeft())
        scheduleReceive();
    else if (m_bLostPending)
        connectionLost();
}

bool CKelDoc::receiveLeft() const
{
    return m_bLinesLeft || m_pSocket->bytesAvailable() > 0;
}

// The next turn of the receive handler, after the events waiting now. A turn
// that finds a handler still running (a prompt open in it) does nothing; the
// running one schedules the next when it ends.
void CKelDoc::scheduleReceive()
{
    if (std::exchange(m_bReceiveScheduled, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bReceiveScheduled = false;
            ProcessReceive();
        },
        Qt::QueuedConnection);
}

void CKelDoc::ReadAvailable(QByteArray& bytes)
{
    bytes += m_pSocket->read(ReadChunkBytes);
}

void CKelDoc::ReceiveBytes(QByteArrayView bytes)
{
    const quint64 serial = m_nConnectionSerial;
    const bool abandonedBefore = m_pFilter->abandonedSubnegotiations() > 0;
    const QByteArray text = m_pFilter->filter(bytes);
    const bool firstAbandoned = !abandonedBefore && m_pFilter->abandonedSubnegotiations() > 0;
    // Bytes that were all telnet negotiation are no notification.
    if (!text.isEmpty())
        receiveChunk(text);
    if (firstAbandoned && serial == m_nConnectionSerial)
        noticeAbandonedSubnegotiation();
}

// Told once a connection: a server that sends one such start is likely to
// send more.
void CKelDoc::noticeAbandonedSubnegotiation()
{
    AppendToTerminal(tr("[The server started a telnet negotiation and did not end it; the %1 "
                        "bytes after its start are not shown.]")
                         .arg(kel::TelnetFilter::MaxSubnegotiationBytes) +
                     QLatin1String("\r\n"));
}

void CKelDoc::receiveChunk(const QByteArray& received)
{
    if (m_record.m_nLoginState < 3)
        m_services.timers.start(kel::timer::LoginSilence, LoginSilenceMs);
    const QByteArray bytes = withoutPromptRest(received);
    if (bytes.isEmpty())
        return;
    switch (m_record.m_nLoginState) {
    case 0: waitForLoginPrompt(bytes); break;
    case 1: waitForPasswordPrompt(bytes); break;
    case 2: awaitLoginOutcome(bytes); break;
    default: assembleReceived(bytes); break;
    }
}

// The rest of the prompt just answered (its blank, its line end) may come in
// a read of its own; it is no reply to the answer.
QByteArray CKelDoc::withoutPromptRest(const QByteArray& bytes)
{
    if (m_promptRest.isEmpty())
        return bytes;
    qsizetype same = 0;
    while (same < bytes.size() && same < m_promptRest.size() && bytes[same] == m_promptRest[same])
        ++same;
    if (same == bytes.size() && same < m_promptRest.size())
        m_promptRest.remove(0, same);
    else
        m_promptRest.clear();
    return bytes.sliced(same);
}

QString CKelDoc::decodeChunk(const QByteArray& bytes) const
{
    return m_pAssembler->codec().decode(bytes);
}

void CKelDoc::waitForLoginPrompt(const QByteArray& bytes)
{
    if (!std::exchange(m_bTerminalsCleared, true)) {
        m_views.clearTerminal();
        m_views.showFirstBoard();
    }
    const QString text = decodeChunk(bytes);
    AppendToTerminal(text);
    // The prompt may come in pieces: compare the end of all that arrived.
    m_strLookBack = withoutTrailingSpace(m_strLookBack + text).right(6);
    if (!isLoginPrompt(m_strLookBack))
        return;
    m_strLookBack.clear();
    m_promptRest = restOfPrompt(u" ", QStringView(text).sliced(withoutTrailingSpace(text).size()));
    const QString answer = m_record.m_strUserId + QLatin1String("\r\n");
    SendRaw(answer);
    AppendToTerminal(answer);
    m_record.m_nLoginState = 1;
}

void CKelDoc::waitForPasswordPrompt(const QByteArray& bytes)
{
    // The reply to the user id may come in pieces: the checks look at all of it
    // that has arrived, so that where the reads end changes nothing.
    m_loginReply += bytes;
    const QString text = decodeChunk(m_loginReply);
    const QString stripped = withoutTrailingSpace(text);
    if (endsWithLoginPrompt(stripped)) {
        m_loginReply.clear();
        refuseLogin(text);
        return;
    }
    const qsizetype word = stripped.indexOf(PasswordWord);
    const qsizetype code = stripped.indexOf(PasswordCode);
    const bool byWord = word >= 0 && word <= PasswordPromptWithin;
    const bool byCode = code >= 0 && code <= PasswordPromptWithin;
    if (byWord || byCode) {
        m_loginReply.clear();
        if (byWord)
            m_promptRest =
                restOfPrompt(u": ", QStringView(text).sliced(word + PasswordWord.size()));
        if (byCode && m_promptRest.isEmpty())
            m_promptRest =
                restOfPrompt(u"\r\n", QStringView(text).sliced(code + PasswordCode.size()));
        SendRaw(m_record.m_strPassword + QLatin1String("\r\n"));
        AppendToTerminal(QLatin1String("Password: ") +
                         QString(m_record.m_strPassword.size(), u'*') + QLatin1String("\r\n"));
        if (!m_record.m_strPassword.isEmpty()) {
            m_strAccountSection = kel::accountSection(m_record);
            kel::readAccountSettings(m_record, m_services.profile, m_strAccountSection);
        }
        // A "1 1" prompt comes from a server whose client mode is on already,
        // whatever the saved toggle says.
        if (byCode && !byWord)
            m_record.m_bClientMode = true;
        m_record.m_nLoginState = 2;
        return;
    }
    // A reply that more text could still turn into a password prompt (white
    // space alone among them) decides nothing, unless it ends in the server's
    // command prompt: then the server waits and no password prompt comes.
    if (mayStillAskForPassword(text) && !endsWithCommandPrompt(stripped))
        return;
    // No password asked: a guest log-in. What arrived is server output, and
    // the log-in completes now so that the answers it asks for can be sent.
    m_record.m_strPassword.clear();
    m_record.m_nLoginState = 2;
    completeLogin(std::exchange(m_loginReply, QByteArray()));
}

// The reply to the password is taken whole before it decides: a wrong
// password's notice and the log-in prompt after it may come in reads of
// their own. A bare line end, or the start of a line, waits a moment for more.
void CKelDoc::awaitLoginOutcome(const QByteArray& bytes)
{
    m_loginReply += bytes;
    const QString text = decodeChunk(m_loginReply);
    const QString stripped = withoutTrailingSpace(text);
    if (endsWithLoginPrompt(stripped) ||
        (!refusesPassword(text) && repliesToPassword(text, stripped))) {
        StopConnectionTimer(kel::timer::LoginSettle);
        completeLogin(std::exchange(m_loginReply, QByteArray()));
    } else {
        m_services.timers.start(kel::timer::LoginSettle, LoginSettleMs);
    }
}

// Nothing more came after a reply that was not yet enough: log in on it,
// unless it refused the password (then the silence gives the log-in up).
void CKelDoc::settleLogin()
{
    if (m_record.m_nLoginState != 2 || refusesPassword(decodeChunk(m_loginReply)))
        return;
    completeLogin(std::exchange(m_loginReply, QByteArray()));
}

void CKelDoc::completeLogin(const QByteArray& bytes)
{
    if (const QString text = decodeChunk(bytes); endsWithLoginPrompt(withoutTrailingSpace(text))) {
        refuseLogin(text);
        return;
    }
    m_record.m_nLoginState = 3;
    m_record.m_bConnected = true;
    StopConnectionTimer(kel::timer::LoginSilence);
    const bool igsFamily = m_record.isIgsFamily();
    m_views.createSessionWindows(igsFamily);
    m_bSessionWindows = true;
    if (igsFamily)
        m_views.setUserListTitles(tr("Won"), tr("Lost"), tr("Information"));
    else
        m_views.setUserListTitles(tr("19L"), tr("9L"), tr("Rank Info"));
    m_strShownUserId = m_record.m_strUserId;
    emit statusPaneText(1, tr("ID: ") + m_strShownUserId);
    armLoginTimers();
    const bool reconnected = std::exchange(m_bReconnecting, false);
    emit loggedIn();

    const quint64 serial = m_nConnectionSerial;
    // A reconnection made by itself tells nobody in a box: the user may be away.
    if (!reconnected)
        m_services.prompter.inform(tr("Login succeeded"));
    if (serial == m_nConnectionSerial)
        assembleReceived(bytes);
}

void CKelDoc::refuseLogin(const QString& text)
{
    AppendToTerminal(text);
    m_record.m_strPassword.clear(); // nothing is written for a log-in that failed
    CloseConnection();
    m_services.prompter.inform(tr("Login failed"));
}

void CKelDoc::giveUpSilentLogin()
{
    if (!m_pSocket || m_record.m_bConnected)
        return;
    const QString text = tr("The server has sent nothing for %1 seconds; the log-in is given up.")
                             .arg(LoginSilenceMs / 1000);
    AppendToTerminal(QLatin1String("\r\n") + text + QLatin1String("\r\n"));
    if (m_bReconnecting && m_bReconnectOnLoss) {
        loseLink(); // a failed attempt: the next one follows, nobody is asked
        return;
    }
    CloseConnection();
    m_services.prompter.inform(text);
}

void CKelDoc::assembleReceived(const QByteArray& bytes)
{
    AssembleLines(bytes);
    if (m_record.m_bConnected && m_record.m_strUserId != m_strShownUserId) {
        m_strShownUserId = m_record.m_strUserId; // a guest learnt its name
        emit statusPaneText(1, tr("ID: ") + m_strShownUserId);
    }
}

void CKelDoc::AssembleLines(QByteArrayView bytes)
{
    m_pAssembler->append(bytes);
    const quint64 serial = m_nConnectionSerial;
    while (serial == m_nConnectionSerial) {
        const std::optional<kel::LineAssembler::Line> line = m_pAssembler->takeLine();
        if (!line)
            break;
        HandleServerLine(line->text);
        if (line->cut)
            AppendToTerminal(tr("[The server sent a line longer than %1 bytes; the rest of it "
                                "is not shown.]")
                                 .arg(kel::LineAssembler::MaxLineBytes) +
                             QLatin1String("\r\n"));
        if (m_sliceEnd.hasExpired() && serial == m_nConnectionSerial) {
            m_bLinesLeft = true; // the receive handler's turn is over
            break;
        }
    }
}

void CKelDoc::HandleServerLine(const QString& line)
{
    m_pDispatcher->HandleServerLine(line);
}

// --- timers -----------------------------------------------------------------

void CKelDoc::armLoginTimers()
{
    const kel::ConnectionRecord& r = m_record;
    if (r.m_bKeepAlive)
        ArmConnectionTimer(kel::timer::KeepAlive);
    if (r.m_bAutoWho)
        ArmConnectionTimer(kel::timer::WhoRefresh);
    if (r.m_bAutoUser)
        ArmConnectionTimer(kel::timer::UserRefresh);
    if (r.m_bAutoGames)
        ArmConnectionTimer(kel::timer::GamesRefresh);
    if (r.m_bAutoCommand)
        ArmConnectionTimer(kel::timer::AutoCommand);
}

void CKelDoc::ArmConnectionTimer(int id)
{
    int interval = 0;
    switch (id) {
    case kel::timer::KeepAlive: interval = 30000; break;
    case kel::timer::WhoRefresh: interval = 84350; break;
    case kel::timer::UserRefresh: interval = 112108; break;
    case kel::timer::GamesRefresh: interval = 205270; break;
    case kel::timer::AutoCommand: interval = m_record.m_nAutoCommandInterval; break;
    default: return;
    }
    if (interval > 0)
        m_services.timers.start(id, interval);
}

void CKelDoc::StopConnectionTimer(int id)
{
    if (m_services.timers.isRunning(id))
        m_services.timers.stop(id);
}

void CKelDoc::OnTimer(int id)
{
    if (id == kel::timer::SendQueue) {
        m_pSendQueue->onTimer();
        return;
    }
    if (id == kel::timer::LoginSilence) {
        giveUpSilentLogin();
        return;
    }
    if (id == kel::timer::LoginSettle) {
        settleLogin();
        return;
    }
    StopConnectionTimer(id);
    const kel::ConnectionRecord& r = m_record;
    if (!r.m_bConnected)
        return;
    // On IGS the automatic lists ask only for players near the user's rank.
    const bool byRating = r.isIgs() && !r.m_strRating.isEmpty() && r.m_strRating != u"NR";
    switch (id) {
    case kel::timer::KeepAlive:
        if (!r.m_bKeepAlive)
            return;
        SendCommand(QStringLiteral("ayt"), false);
        break;
    case kel::timer::WhoRefresh:
        if (!r.m_bAutoWho)
            return;
        SendCommand(byRating ? QLatin1String("who ") + r.m_strRating + QLatin1String(" o")
                             : QStringLiteral("who all o"),
                    false);
        break;
    case kel::timer::UserRefresh:
        if (!r.m_bAutoUser)
            return;
        SendCommand(byRating ? QLatin1String("user ") + r.m_strRating : QStringLiteral("user"),
                    false);
        break;
    case kel::timer::GamesRefresh:
        if (!r.m_bAutoGames)
            return;
        SendCommand(QStringLiteral("games"), false);
        break;
    case kel::timer::AutoCommand: {
        if (!r.m_bAutoCommand || r.m_nAutoCommandInterval <= 0)
            return;
        const QString command = r.m_strAutoCommand;
        AppendToTerminal(tr("[Kelvara auto-command]") + u' ' + command + QLatin1String("\r\n"));
        SendCommand(command, false);
        break;
    }
    default: return;
    }
    if (m_record.m_bConnected)
        ArmConnectionTimer(id);
}
