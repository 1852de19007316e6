/*
 * Plays a GTP engine against the user of a board, turning the board's events into commands and the
 * replies into moves and signals. begin() starts the client and setUp() brings the engine to the
 * record's board size, komi and handicap; ready() then releases the commands that command() held
 * back meanwhile. From there userMoved(), play() and listDeadStones() each send a command, and the
 * handlers change the board before they emit. Faults pass through fail(), except those of begin(),
 * and abandon() silences everything that follows.
 */
#include "board/GtpOpponent.h"

#include "board/BoardModel.h"
#include "board/GtpVertex.h"

#include <QFileInfo>

#include <algorithm>

namespace kel {

namespace {

QString colourWord(int colour)
{
    // Whatever is not kBlack is written as White.
    return colour == kBlack ? QStringLiteral("b") : QStringLiteral("w");
}

// What an engine said, short enough for a message.
QString shortened(const QString& text)
{
    // Line feeds and runs of blanks become single blanks before the cut, so an answer of several
    // lines fits in one sentence.
    return GtpClient::elided(text.simplified());
}

// The handicap stones of the record, entries 1 to h.
QList<BoardPoint> handicapStonesOf(const MoveRecord& record)
{
    QList<BoardPoint> points;
    for (int i = 1; i <= record.handicap(); ++i)
        if (const MoveEntry* e = record.entry(i); e != nullptr && e->isStone())
            points.append({e->x, e->y});
    return points;
}

// The same points, in any order.
bool sameStones(QList<BoardPoint> a, QList<BoardPoint> b)
{
    // Sorting by x, then y makes the order in which an engine lists its stones irrelevant. The
    // lists are taken by value, so the callers' own order stays.
    const auto before = [](BoardPoint p, BoardPoint q) {
        return std::pair(p.x, p.y) < std::pair(q.x, q.y);
    };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return a == b;
}

} // namespace

GtpOpponent::GtpOpponent(BoardModel& board, GtpEngineSettings settings, QObject* parent)
    : LocalOpponent(board, parent), m_settings(std::move(settings))
{
    // Until the engine tells its own name, the program's stands for it.
    const GtpClient::CommandLine line = GtpClient::splitCommandLine(m_settings.commandLine);
    // "/usr/games/gnugo --mode gtp" gives "gnugo". A line that is empty or has an open quote has
    // no words; value(0) is then an empty string and the general name steps in.
    m_strName = QFileInfo(line.words.value(0)).fileName();
    if (m_strName.isEmpty())
        m_strName = tr("GTP engine");
    m_client.setStartupTimeoutMs(m_settings.startupTimeoutMs);
    connect(&m_client, &GtpClient::failed, this, &GtpOpponent::fail);
}

void GtpOpponent::begin()
{
    switch (m_client.start(m_settings.commandLine)) {
    // The engine need not be running yet: the client queues what setUp() sends and writes it once
    // the process has started.
    case GtpClient::Start::Started: setUp(); return;
    case GtpClient::Start::NoProgram:
        emit failed(tr("The GTP engine has no command line: set one up in Local Play."));
        return;
    case GtpClient::Start::UnclosedQuote:
        emit failed(tr("A quote in the GTP engine's command line is not closed: %1")
                        .arg(m_settings.commandLine));
        return;
    case GtpClient::Start::NotFound:
        //: %1 is the engine's program as the command line names it
        emit failed(tr("%1 was not found.").arg(m_client.program()));
        return;
    }
}

void GtpOpponent::setUp()
{
    const int timeout = m_settings.commandTimeoutMs;
    // The name is optional: an engine that refuses or answers nothing keeps the name taken from
    // its program.
    m_client.send(
        QStringLiteral("name"),
        [this](const GtpClient::Reply& reply) {
            const QString name = shortened(reply.text);
            if (reply.ok && !name.isEmpty()) {
                m_strName = name;
                board().setLocalOpponentName(name);
            }
        },
        timeout);
    // The level is asked about first, as not every engine knows the command. It joins the queue
    // behind komi but ahead of anything komi's answer sends, so it reaches the engine before the
    // handicap and the first genmove. It has no handler: a refusal changes nothing.
    m_client.send(
        QStringLiteral("known_command level"),
        [this, timeout](const GtpClient::Reply& reply) {
            if (reply.ok && reply.text.trimmed() == QLatin1String("true"))
                m_client.send(QStringLiteral("level %1").arg(m_settings.level), {}, timeout);
        },
        timeout);
    const MoveRecord& record = board().record();
    require(QStringLiteral("boardsize %1").arg(record.boardSize()), {});
    require(QStringLiteral("clear_board"), {});
    // Answers come in the order of the commands, so komi's, the last of the three, carries the
    // next step. The record is read anew because this runs later.
    require(QStringLiteral("komi %1").arg(record.komi()), [this] {
        if (board().record().handicap() > 0)
            placeHandicap();
        else
            ready();
    });
}

void GtpOpponent::placeHandicap()
{
    const MoveRecord& record = board().record();
    // Engines place fixed handicaps themselves, and their points may differ from the record's, so
    // the listed stones are compared before play begins. A refusal or an unreadable list also
    // leads to placeFreeHandicap(). The command goes straight to the client: command() would hold
    // it until ready(), which waits for this very answer.
    m_client.send(
        QStringLiteral("fixed_handicap %1").arg(record.handicap()),
        [this](const GtpClient::Reply& reply) {
            const MoveRecord& placed = board().record();
            const std::optional<QList<BoardPoint>> points =
                reply.ok ? parseGtpVertices(reply.text, placed.boardSize()) : std::nullopt;
            if (points && sameStones(*points, handicapStonesOf(placed)))
                ready();
            else
                placeFreeHandicap();
        },
        m_settings.commandTimeoutMs);
}

void GtpOpponent::placeFreeHandicap()
{
    const MoveRecord& record = board().record();
    QStringList vertices;
    for (const BoardPoint p : handicapStonesOf(record))
        vertices.append(gtpVertex(p, record.boardSize()));
    // The engine may already have put its own fixed stones down, and set_free_handicap needs an
    // empty board. Komi is sent again so that it does not depend on what an engine keeps over the
    // clearing.
    require(QStringLiteral("clear_board"), {});
    require(QStringLiteral("komi %1").arg(record.komi()), {});
    // Nothing is left to try after this: a refusal here goes to fail().
    require(QStringLiteral("set_free_handicap ") + vertices.join(QLatin1Char(' ')),
            [this] { ready(); });
}

// For commands the game cannot do without: a refusal is reported with the command's text, and
// "accepted", which may be empty, runs on success alone.
void GtpOpponent::require(const QString& command, const std::function<void()>& accepted)
{
    m_client.send(
        command,
        [this, command, accepted](const GtpClient::Reply& reply) {
            if (!reply.ok)
                fail(tr("refused \"%1\" (%2)").arg(command, shortened(reply.text)));
            else if (accepted)
                accepted();
        },
        m_settings.commandTimeoutMs);
}

void GtpOpponent::command(const QString& text, GtpClient::Handler handler, int timeoutMs)
{
    if (m_bOver)
        return;
    // A move made during the setting up would otherwise go out ahead of the handicap stones, which
    // are sent only after komi's answer. Held commands keep their order and their own time limits,
    // which start when the client writes them.
    if (m_bReady)
        m_client.send(text, std::move(handler), timeoutMs);
    else
        m_waiting.push_back({text, std::move(handler), timeoutMs});
}

void GtpOpponent::ready()
{
    m_bReady = true;
    // The list is emptied before the first send, so the loop walks over a list that nothing else
    // can change.
    for (Waiting& waiting : std::exchange(m_waiting, {}))
        m_client.send(waiting.text, std::move(waiting.handler), waiting.timeoutMs);
}

void GtpOpponent::userMoved(int colour, BoardPoint point)
{
    const QString vertex = gtpVertex(point, board().record().boardSize());
    command(
        QStringLiteral("play %1 %2").arg(colourWord(colour), vertex),
        [this, vertex](const GtpClient::Reply& reply) {
            if (!reply.ok)
                fail(tr("refused the move %1 (%2)").arg(vertex, shortened(reply.text)));
        },
        m_settings.commandTimeoutMs);
}

void GtpOpponent::play()
{
    // The mark stays until answerMove(), fail() or abandon() takes it off.
    board().setEngineThinking(true);
    // genmove also plays the chosen move on the engine's own board, so no "play" follows for it.
    command(
        QStringLiteral("genmove ") + colourWord(board().sideToMove()),
        [this](const GtpClient::Reply& reply) { answerMove(reply); }, m_settings.moveTimeoutMs);
}

void GtpOpponent::answerMove(const GtpClient::Reply& reply)
{
    BoardModel& played = board();
    played.setEngineThinking(false);
    const int size = played.record().boardSize();
    if (!reply.ok) {
        fail(tr("could not choose a move (%1)").arg(shortened(reply.text)));
        return;
    }
    const std::optional<GtpMove> move = parseGtpMove(reply.text, size);
    if (!move) {
        fail(tr("answered \"%1\", which is no move on this board").arg(shortened(reply.text)));
        return;
    }
    switch (move->kind) {
    // Resigning leaves the record as it is; a pass or a stone goes onto the board before the
    // signal, so a listener finds the position already changed.
    case GtpMove::Kind::Resign: emit answered(Outcome::Resigned); return;
    case GtpMove::Kind::Pass:
        played.passLocalGame();
        emit answered(Outcome::Passed);
        return;
    case GtpMove::Kind::Stone:
        // The user may have stepped back through the record meanwhile.
        if (played.playLocalStone(move->point) != 1) {
            // The engine has this stone on its board and the record has not, so the two positions
            // no longer agree and the game cannot go on.
            fail(tr("played %1, which the rules do not allow here")
                     .arg(gtpVertex(move->point, size)));
            return;
        }
        emit answered(Outcome::Moved);
        return;
    }
}

std::optional<QList<BoardPoint>> GtpOpponent::listedStones(const GtpClient::Reply& reply) const
{
    // No value means that the engine refused or that its list could not be read; callers choose
    // what to do then.
    return reply.ok ? parseGtpVertices(reply.text, board().record().boardSize()) : std::nullopt;
}

void GtpOpponent::listDeadStones()
{
    board().setEngineThinking(true);
    command(
        QStringLiteral("final_status_list dead"),
        [this](const GtpClient::Reply& reply) {
            // An engine that cannot tell leaves the marking to the user.
            const std::optional<QList<BoardPoint>> dead = listedStones(reply);
            if (!dead) {
                board().setEngineThinking(false);
                emit finalStatusListed({}, {});
                return;
            }
            // One that knows no seki counts every eye as territory.
            command(
                QStringLiteral("final_status_list seki"),
                [this, dead = *dead](const GtpClient::Reply& sekiReply) {
                    // The thinking mark covers both questions and is taken off only here. The dead
                    // stones were copied into this handler because the first one is over by now.
                    // Without a usable seki list they are still reported, with an empty list
                    // beside them.
                    board().setEngineThinking(false);
                    emit finalStatusListed(dead,
                                           listedStones(sekiReply).value_or(QList<BoardPoint>{}));
                },
                m_settings.statusTimeoutMs);
        },
        m_settings.statusTimeoutMs);
}

void GtpOpponent::fail(const QString& reason)
{
    // After abandon() no complaint reaches the listener. This method ends nothing itself: when a
    // command was merely refused, the engine runs on until abandon() is called.
    if (m_bOver)
        return;
    board().setEngineThinking(false);
    //: %1 is the engine's name, %2 what went wrong with it
    emit failed(tr("%1 %2.").arg(m_strName, reason));
}

void GtpOpponent::abandon()
{
    if (m_bOver)
        return;
    // The flag goes first, so command() and fail() do nothing from here on. This may be called
    // from within a reply's handler, as the client checks for a stop when the handler returns.
    m_bOver = true;
    m_waiting.clear();
    m_client.stop();
    // Handlers dropped with the queue will not run, so the mark that one of them would have taken
    // off is cleared here.
    board().setEngineThinking(false);
}

} // namespace kel
