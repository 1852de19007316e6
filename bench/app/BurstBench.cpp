// The whole program, started offscreen and logged in to a scripted IGS
// server over loopback, receives a burst of about 1.1 MB of server text at
// once. A 1 ms timer pings the main window's event loop meanwhile; the
// longest gap between two pings is the longest time the window could not
// answer. Prints that stall and the time until the lists are filled, the
// boards hold their moves and the last line is in the terminal.
#include "BurstText.h"
#include "app/KelApp.h"
#include "app/LoginAnswerer.h"
#include "app/MainFrame.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "lists/DspView.h"
#include "lists/GamesDlg.h"
#include "lists/GamesListModel.h"
#include "lists/WhoDlg.h"
#include "lists/WhoModel.h"
#include "server/KelDoc.h"
#include "server/terminal/KelView.h"
#include "support/ScriptedPeer.h"
#include "support/Transcript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int Runs = 3;
constexpr int BurstTimeoutMs = 120000;

struct Figures
{
    qint64 longestStallMs = 0;
    qint64 stallAtMs = 0; // when the longest stall ended, since the burst was sent
    qint64 totalMs = 0;
    bool complete = false;
    QString missing;
};

// The profile of a start-up that logs in to the peer as "ashwood" on IGS.
void prepareProfile(quint16 port)
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(),
              QApplication::applicationName())
        .clear();
    kel::Profile profile;
    profile.write(kel::settings::accounts::LoginOnStartup, 1);
    profile.write(kel::settings::tip::StartUp, 1);
    profile.write(kel::settings::accounts::LastLoginHostname, QStringLiteral("127.0.0.1"));
    profile.write(kel::settings::accounts::LastLoginPort, port);
    profile.write(kel::settings::accounts::LastLoginUserId, QStringLiteral("ashwood"));
    profile.writeText(QStringLiteral("Known Servers"), QStringLiteral("IGS Address"),
                      QStringLiteral("127.0.0.1"));
}

void playLogin(kel::test::ScriptedPeer& peer)
{
    QFile file(QStringLiteral(KELVARA_BENCH_LOGIN));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", KELVARA_BENCH_LOGIN);
    for (const kel::test::TranscriptStep& step : kel::test::parseSession(file.readAll())) {
        if (step.kind == kel::test::TranscriptStep::ServerBytes)
            peer.send(step.bytes);
        else if (step.bytes == "*")
            peer.expect(QByteArray()); // the password, whatever it is
        else if (step.bytes.startsWith("ashwood") || step.bytes.startsWith("toggle client on"))
            peer.expect(step.bytes);
    }
}

bool terminalShowsEnd(CKelView& terminal)
{
    QTextBlock block = terminal.document()->lastBlock();
    for (int i = 0; i < 3 && block.isValid(); ++i, block = block.previous())
        if (block.text().contains(QLatin1String(BurstEndMarker)))
            return true;
    return false;
}

// What of the burst is not shown yet ("" once all is).
QString notShownYet(CKelApp& app)
{
    auto* lists = qobject_cast<CDspView*>(app.frame().listTabPane());
    QStringList missing;
    if (!lists || lists->whoDlg()->model().playerCount() < WhoPlayers)
        missing << QStringLiteral("who list");
    if (!lists || lists->gamesDlg()->model().rowCount() < BurstGames)
        missing << QStringLiteral("games list");
    int boardsDone = 0;
    for (int i = 0; i < app.boards().count(); ++i)
        boardsDone += app.boards().board(i).record().moveCount() >= BurstMoves;
    if (boardsDone < BurstBoards)
        missing << QStringLiteral("boards (%1 of %2)").arg(boardsDone).arg(BurstBoards);
    if (!terminalShowsEnd(*app.frame().terminalView()))
        missing << QStringLiteral("last terminal line");
    return missing.join(QStringLiteral(", "));
}

Figures runOnce(const QByteArray& burst)
{
    Figures figures;
    kel::test::ScriptedPeer peer;
    if (!peer.isListening())
        qFatal("the peer cannot listen");
    prepareProfile(peer.port());
    playLogin(peer);
    kel::test::LoginAnswerer answerer;
    CKelApp app;
    if (!app.InitInstance({QStringLiteral("kelvara")}) || !peer.waitUntilDone(10000) ||
        !QTest::qWaitFor([&] { return app.document().record().m_nLoginState == 3; }, 10000))
        qFatal("the log-in failed: %s", qPrintable(peer.error() + answerer.boxes.join('|')));
    // What the log-in opens and asks for settles first.
    QTest::qWait(500);

    QElapsedTimer clock;
    qint64 lastPing = 0;
    QTimer ping;
    ping.setTimerType(Qt::PreciseTimer);
    ping.setInterval(1);
    QObject::connect(&ping, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - lastPing > figures.longestStallMs) {
            figures.longestStallMs = now - lastPing;
            figures.stallAtMs = now;
        }
        lastPing = now;
    });
    clock.start();
    ping.start();
    peer.send(burst);
    figures.complete = QTest::qWaitFor(
        [&] {
            if (!notShownYet(app).isEmpty())
                return false;
            figures.totalMs = clock.elapsed();
            return true;
        },
        BurstTimeoutMs);
    ping.stop();
    if (!figures.complete)
        figures.missing = notShownYet(app);
    app.document().CloseConnection();
    return figures;
}

// The offscreen platform warns at every window brought to the front.
void quietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // The program's settings and data files go to folders of their own.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietRaiseWarnings);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora-Bench"));
    QApplication::setApplicationName(QStringLiteral("Kelvara-Bench"));

    const QByteArray burst = burstText();
    std::printf("burst: %.2f MB, %lld lines\n", burst.size() / 1e6,
                static_cast<long long>(burst.count('\n')));
    qint64 worstStall = 0;
    for (int run = 1; run <= Runs; ++run) {
        const Figures figures = runOnce(burst);
        std::printf("run %d: longest stall %lld ms (ending at %lld ms), ", run,
                    static_cast<long long>(figures.longestStallMs),
                    static_cast<long long>(figures.stallAtMs));
        if (figures.complete)
            std::printf("all shown after %lld ms\n", static_cast<long long>(figures.totalMs));
        else
            std::printf("not shown after %d ms: %s\n", BurstTimeoutMs, qPrintable(figures.missing));
        worstStall = qMax(worstStall, figures.longestStallMs);
    }
    std::printf("longest stall of all runs: %lld ms (the window must answer within 50 ms)\n",
                static_cast<long long>(worstStall));
    return 0;
}
