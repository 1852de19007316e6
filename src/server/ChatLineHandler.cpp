#include "server/ChatLineHandler.h"

#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"
#include "common/ViewFanOut.h"
#include "server/AutoReply.h"
#include "server/ChatText.h"
#include "server/ChatWindow.h"

#include <QStringList>

#include <optional>

namespace kel {

using chattext::between;
using chattext::firstWord;
using chattext::leadingNumber;
using chattext::skipSpaces;

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// "Kibitz" as the Korean server writes it (EUC-KR C8 C6 BC F6).
constexpr QStringView KoreanKibitz = u"\uD6C8\uC218";

// The words by which an announcement tells that a game has ended. The two
// Korean ones read "resigned" and "lost by exceeding the time limit".
constexpr QStringView GameEndWords[] = {
    u"Resign",
    u"resigns",
    u"White lost by",
    u"Black lost by",
    u"lost by Time",
    u"forfeits on time",
    u"\uAE30\uAD8C\uD558\uC600\uC2B5\uB2C8\uB2E4",
    u"\uC2DC\uAC04 \uC81C\uD55C \uCD08\uACFC\uB85C \uC84C\uC2B5\uB2C8\uB2E4",
    u"has adjourned",
};

bool announcesGameEnd(QStringView body)
{
    for (QStringView word : GameEndWords)
        if (body.contains(word))
            return true;
    // A final score: "W 71.5 B 83.0" after the two players.
    return body.contains(u"W ") && body.contains(u"B ") && body.contains(u"vs");
}

// "Game 44: ..." gives 44: the word after the first blank of the part before
// the first colon.
int announcedGame(QStringView body)
{
    body = skipSpaces(body);
    const qsizetype colon = body.indexOf(u':');
    const QStringView head = colon < 0 ? body : body.first(colon);
    const qsizetype blank = head.indexOf(u' ');
    return blank < 0 ? 0 : leadingNumber(head.sliced(blank + 1));
}

// The decimal number (sign, digits, a fraction) at `position`, after blanks;
// 0 when there is none.
double decimalAt(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return 0.0;
    const QStringView from = skipSpaces(text.sliced(position));
    qsizetype end = 0;
    if (end < from.size() && (from[end] == u'-' || from[end] == u'+'))
        ++end;
    bool point = false;
    while (end < from.size() && (from[end].isDigit() || (!point && from[end] == u'.'))) {
        point = point || from[end] == u'.';
        ++end;
    }
    return from.first(end).toDouble();
}

struct ScoreHalf
{
    QString name;
    double score = 0.0;
};

// "ashwood (W:O): 31.5": the name, then a blank, a six-character colour mark
// and a blank before the score.
ScoreHalf scoreHalf(QStringView half)
{
    half = skipSpaces(half);
    const QStringView name = firstWord(half);
    return {name.toString(), decimalAt(half, name.size() + 8)};
}

// The text up to the next blank, and what follows that blank.
QStringView takeWord(QStringView& rest)
{
    const qsizetype blank = rest.indexOf(u' ');
    const QStringView word = blank < 0 ? rest : rest.first(blank);
    rest = blank < 0 ? QStringView() : rest.sliced(blank + 1);
    return word;
}

// Continues `skip` characters after the first `marker`, blanks removed.
bool continueAfter(QStringView& rest, QStringView marker, qsizetype skip)
{
    const qsizetype at = rest.indexOf(marker);
    if (at < 0)
        return false;
    rest = skipSpaces(rest.sliced(qMin(rest.size(), at + skip)));
    return true;
}

struct AutomatchTerms
{
    QString name;
    QString terms; // NAME Auto SIZE TIME BYO STONES
};

// "brisket wants 19x19 in 10 minutes with 10 byo-yomi and 25 byo-stones".
std::optional<AutomatchTerms> automatchTerms(QStringView text)
{
    QStringView rest = skipSpaces(text);
    const QStringView name = takeWord(rest);
    takeWord(rest); // "wants"
    const qsizetype x = rest.indexOf(u'x');
    if (name.isEmpty() || x <= 0)
        return std::nullopt;
    const QStringView size = rest.first(x);
    rest = rest.sliced(x + 1);
    if (!continueAfter(rest, u"in", 3))
        return std::nullopt;
    const QStringView time = takeWord(rest);
    if (!continueAfter(rest, u"with", 5))
        return std::nullopt;
    const QStringView byoTime = takeWord(rest);
    if (!continueAfter(rest, u"and", 4))
        return std::nullopt;
    const QStringView stones = takeWord(rest);
    if (time.isEmpty() || byoTime.isEmpty() || stones.isEmpty())
        return std::nullopt;
    const QStringList fields = {name.toString(), QStringLiteral("Auto"), size.toString(),
                                time.toString(), byoTime.toString(),     stones.toString()};
    return AutomatchTerms{name.toString(), fields.join(u' ')};
}

} // namespace

ChatLineHandler::ChatLineHandler(ServerLink& link, SoundPlayer& sound)
    : m_link(link), m_views(link.views()), m_sound(sound)
{
}

void ChatLineHandler::show(QStringView text)
{
    m_views.AppendToTerminal(text.toString() + LineEnd);
}

void ChatLineHandler::show(QStringView prefix, QStringView text)
{
    QString shown;
    shown.reserve(prefix.size() + text.size() + LineEnd.size());
    shown.append(prefix).append(text).append(LineEnd);
    m_views.AppendToTerminal(shown);
}

void ChatLineHandler::toBoardChat(int game, QStringView text)
{
    m_views.ToBoardChat(game, text.toString() + LineEnd);
}

void ChatLineHandler::HandleKibitz(QStringView text)
{
    text = skipSpaces(text);
    const QStringView word = firstWord(text);
    if (word == u"Kibitz" || word == KoreanKibitz) {
        // "Kibitz hakusan [ 3k*]: Game sorano vs mabuchi [131]"
        const QStringView rest = text.sliced(word.size());
        const qsizetype colon = rest.indexOf(u':');
        m_strKibitzHeader = (colon < 0 ? rest : rest.first(colon)).toString();
        m_nKibitzGame = colon < 0 ? 0 : leadingNumber(between(rest.sliced(colon + 1), u'[', u']'));
        return;
    }
    // Without the game of a header the text has no board to go to (game 0
    // would be a released board).
    if (m_nKibitzGame <= 0) {
        show(text);
        return;
    }
    toBoardChat(m_nKibitzGame, m_strKibitzHeader + QLatin1String(": ") + text.toString());
}

void ChatLineHandler::HandleLook(QStringView text)
{
    toBoardChat(GameNumber::LookComment, text);
}

void ChatLineHandler::HandleSay(QStringView text)
{
    if (!text.startsWith(u'*')) {
        show(u"SAY: ", text);
        return;
    }
    toBoardChat(GameNumber::OwnGame, text);
    if (m_link.record().m_bAutoResponse)
        AutoReply(text, m_link);
    else
        callAttention(QStringLiteral("say"), QString(), false);
}

void ChatLineHandler::HandleTell(QStringView text)
{
    if (!text.startsWith(u'*')) {
        show(u"TELL: ", text);
        return;
    }
    const ConnectionRecord& record = m_link.record();
    const QString sender = between(text, u'*', u'*').toString();
    if (!record.m_strOpponent.isEmpty() && sender == record.m_strOpponent) {
        toBoardChat(GameNumber::OwnGame, text);
        if (record.m_bAutoResponse)
            AutoReply(text, m_link);
        return;
    }
    show(text);
    if (record.m_bAutoResponse)
        AutoReply(text, m_link);
    else
        callAttention(QStringLiteral("tell"), sender, true);
}

void ChatLineHandler::callAttention(const QString& verb, const QString& sender, bool showTarget)
{
    const ConnectionRecord& record = m_link.record();
    if (record.m_bFullScreen)
        return;
    if (record.m_bBell)
        m_sound.play(Sound::Bell);
    // A message the user is writing is never pushed aside.
    if (m_pChatWindow && m_pChatWindow->isMessageEmpty())
        m_pChatWindow->openChat(ChatOpening{verb, sender, showTarget, QString(), false});
}

void ChatLineHandler::HandleScore(QStringView text)
{
    const QString result = QLatin1String("RESULT:  ") + text.toString();
    show(result);
    toBoardChat(GameNumber::OwnGame, result);
    recordScore(text);
}

// "ashwood (W:O): 31.5 to kestrel (B:#): 28.0": the higher score wins; a
// result of the user's own game goes to the match record. Every server of
// the family writes the line alike; NNGS then reports the loser as having
// resigned, which the information lines leave uncounted (m_strScoredOpponent).
void ChatLineHandler::recordScore(QStringView text)
{
    text = skipSpaces(text);
    const qsizetype to = text.indexOf(u" to ");
    if (to < 0)
        return;
    const ScoreHalf first = scoreHalf(text.first(to));
    const ScoreHalf second = scoreHalf(text.sliced(to + 4));
    if (first.score == second.score)
        return;
    ConnectionRecord& record = m_link.record();
    const QString& user = record.m_strUserId;
    if (user.isEmpty())
        return;
    const bool firstWon = first.score > second.score;
    if (user == first.name) {
        record.m_strScoredOpponent = second.name;
        m_views.recordMatchResult(second.name,
                                  firstWon ? MatchResult::WonOnScore : MatchResult::LostOnScore);
    } else if (user == second.name) {
        record.m_strScoredOpponent = first.name;
        m_views.recordMatchResult(first.name,
                                  firstWon ? MatchResult::LostOnScore : MatchResult::WonOnScore);
    }
}

void ChatLineHandler::HandleShout(QStringView text)
{
    if (text.startsWith(u'{')) {
        const qsizetype close = text.indexOf(u'}', 1);
        const QStringView body = close < 0 ? text.sliced(1) : text.sliced(1, close - 1);
        if (announcesGameEnd(body)) {
            // A number that does not read as a game would release the board
            // in front (game 0): such an announcement is only shown.
            if (const int game = announcedGame(body); game > 0) {
                toBoardChat(game, u' ' + body.toString());
                m_views.CloseBoardGame(game, false);
            }
            show(u":", body);
            return;
        }
    }
    show(text);
}

void ChatLineHandler::HandleUndo(QStringView text)
{
    constexpr QStringView UndoInGame = u"Undo in game";
    if (!text.startsWith(UndoInGame)) {
        toBoardChat(GameNumber::OwnGame, QLatin1String(" UNDO: ") + text.toString());
        return;
    }
    // "Undo in game 131: sorano vs mabuchi:  E15"
    const int game = leadingNumber(text.sliced(UndoInGame.size()));
    if (game > 0)
        toBoardChat(game, u' ' + text.toString());
    else
        show(text);
}

void ChatLineHandler::HandleYell(QStringView text)
{
    // "20:hakusan: words" is shown; so are notices about channels.
    const qsizetype colon = text.indexOf(u':');
    const bool shown =
        colon < 0 ? text.contains(u"channel") : text.indexOf(u':', colon + 1) > colon;
    if (shown)
        show(text);
}

void ChatLineHandler::HandleAutomatchRequest(QStringView text)
{
    // Of the request's lines only the one with the terms is used.
    if (!text.contains(u"byo-yomi"))
        return;
    const std::optional<AutomatchTerms> request = automatchTerms(text);
    if (!request) {
        show(text);
        return;
    }
    const ConnectionRecord& record = m_link.record();
    if (request->name == record.m_strUserId)
        return;
    if (record.m_bAutoResponse) {
        const QString tag = QLatin1String("<match ") + request->terms + u'>';
        show(tag);
        AutoReply(tag, m_link);
        return;
    }
    m_views.showMatchRequest(request->terms, MatchRequestKind::ServerAutomatch);
}

} // namespace kel
