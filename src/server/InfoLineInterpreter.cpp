#include "server/InfoLineInterpreter.h"

#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"
#include "common/ViewFanOut.h"
#include "server/AutoReply.h"
#include "server/InfoLineText.h"
#include "server/RankRange.h"

#include <QCoreApplication>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace kel {

using namespace infotext;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel::InfoLineInterpreter", text);
}

bool containsAny(QStringView text, std::initializer_list<QStringView> parts)
{
    for (QStringView part : parts)
        if (text.contains(part))
            return true;
    return false;
}

bool startsWithAny(QStringView text, std::initializer_list<QStringView> prefixes)
{
    for (QStringView prefix : prefixes)
        if (text.startsWith(prefix))
            return true;
    return false;
}

QString withLineEnd(QStringView prefix, QStringView text)
{
    QString line;
    line.reserve(prefix.size() + text.size() + 2);
    line.append(prefix).append(text).append(u"\r\n");
    return line;
}

// The server toggles as "Set <word> to be True." names them, in the order
// they are looked for.
struct NamedToggle
{
    QStringView word;
    bool ConnectionRecord::*member;
};

constexpr NamedToggle SetToggles[] = {
    {u"client", &ConnectionRecord::m_bClientMode}, {u"quiet", &ConnectionRecord::m_bQuiet},
    {u"shout", &ConnectionRecord::m_bShout},       {u"chatter", &ConnectionRecord::m_bChatter},
    {u"kibitz", &ConnectionRecord::m_bKibitz},     {u"open", &ConnectionRecord::m_bOpen},
    {u"looking", &ConnectionRecord::m_bLooking},   {u"bell", &ConnectionRecord::m_bBell},
    {u"automail", &ConnectionRecord::m_bAutomail},
};

// The columns of the toggle table after "Verbose", in their order.
constexpr bool ConnectionRecord::*TableToggles[] = {
    &ConnectionRecord::m_bBell,       &ConnectionRecord::m_bQuiet,  &ConnectionRecord::m_bShout,
    &ConnectionRecord::m_bAutomail,   &ConnectionRecord::m_bOpen,   &ConnectionRecord::m_bLooking,
    &ConnectionRecord::m_bClientMode, &ConnectionRecord::m_bKibitz, &ConnectionRecord::m_bChatter,
};

} // namespace

InfoLineInterpreter::InfoLineInterpreter(ServerLink& link, Prompter& prompter, SoundPlayer& sound)
    : m_link(link), m_record(link.record()), m_views(link.views()), m_prompter(prompter),
      m_sound(sound)
{
}

void InfoLineInterpreter::HandleInfoLineIgs(QStringView text)
{
    interpret(text, Server::Igs);
}

void InfoLineInterpreter::HandleInfoLineOther(QStringView text)
{
    if (!completedGamesListing(text))
        interpret(text, Server::Other);
}

// The tests are made in this order; the first that matches decides.
void InfoLineInterpreter::interpret(QStringView text, Server server)
{
    const bool igs = server == Server::Igs;
    ViewFanOut& views = m_views;
    // A score line counts for the information line right after it only.
    const QString scoredOpponent = std::exchange(m_record.m_strScoredOpponent, QString());

    if (text.startsWith(u"yes")) // the answer to the keep-alive "ayt"
        return;
    if (text.contains(u"To read your messages, type:  message"))
        return messagesWaiting(text);
    if (text.startsWith(u"Set "))
        return setLine(text);
    if (text.contains(u"Game is titled:"))
        return gameTitle(text, server);
    if (text.contains(u"wants the komi to be"))
        return komiRequest(text);
    if (containsAny(text, {u"Adding game", u"has restored your old game"}))
        return show(text);
    if (text.contains(u"Removing game"))
        return removingGame(text);
    if (text.contains(u"Use <") || (!igs && text.contains(u"Use adjourn to adjourn the game")))
        return useLine(text);
    if (text.contains(u"has adjourned"))
        return gameAdjourned(text);
    if (text.contains(u"has typed done")) {
        views.ToBoardChat(GameNumber::OwnGame, withLineEnd(u" ", text));
        return show(text);
    }
    if (containsAny(text, {u"has run out of time", u"has been adjourned", u"has resigned"}))
        return playerEvent(text, server, scoredOpponent);
    if (text.contains(u"Removing @")) // the board takes the point of the removed stones
        return views.ToBoardGame(GameNumber::OwnGame, withLineEnd(u"", text) + QLatin1String(": "));
    if (text.contains(u"Board is restored to what it was")) {
        show(text);
        return views.ToBoardGame(GameNumber::OwnGame, withLineEnd(u"", text) + QLatin1String(": "));
    }
    if (text.contains(u"Removed game file") && text.contains(u"from database")) {
        views.CloseBoardGame(GameNumber::OwnGame, false);
        return show(text);
    }
    if (text.startsWith(u"Player: "))
        return playerLine(text);
    if (text.startsWith(u"Info: "))
        return infoLine(text);
    if (text.startsWith(u"Rating: "))
        return ratingLine(text, server);
    if (isStatsLine(text, server)) {
        m_views.addStatsLine(text);
        return;
    }
    if (text.startsWith(u"Defaults (help defs): "))
        return;
    if (text.startsWith(u"Verbose") && text.contains(u"Bell")) // heading of the toggle table
        return;
    if (toggleRow(text))
        return;
    if (text.contains(u"Setting you open for matches")) {
        m_record.m_bOpen = true;
        return show(text);
    }
    if (igs && text.contains(u" is now on.")) {
        m_views.notifyPlayerOnLine(firstWord(text).toString());
        bell(m_record.m_bBell);
        return show(text);
    }
    if (!igs && text.contains(u"is now on"))
        return show(text);
    if (text.contains(igs ? QStringView(u"is looking for you.")
                          : QStringView(u"is looking for you"))) {
        show(text);
        return bell(igs && m_record.m_bBell);
    }
    if (text.contains(u"is looking for")) {
        const QStringView name = after(text, u"is looking for ");
        return m_views.notifyPlayerNotOn((igs ? name.trimmed() : name).toString());
    }
    if (text.contains(u"*******") && text.contains(u"Players"))
        return userCounts(text);
    if (text.startsWith(u'{'))
        return bracedText(text, server);
    if (text.contains(u"is beeping you")) {
        show(text);
        return bell(!igs || m_record.m_bBell);
    }
    if (text.contains(u"has been idle for")) {
        show(text);
        return bell(m_record.m_bWarningSound);
    }
    if (text.contains(u"Setting your '.' to") || text.contains(u"Setting your . to"))
        return dotTarget(text);
    if (!igs && text.startsWith(u"You have no messages.")) {
        m_views.toMessages(withLineEnd(u"", text));
        return;
    }
    show(text);
}

// Other servers list the user's completed games (the answer to "sgf") as
// rows with "-" in them, after "Completed games for NAME:".
bool InfoLineInterpreter::completedGamesListing(QStringView text)
{
    if (m_bCompletedGames) {
        if (text.contains(u'-')) {
            m_views.ToListViews(ListKind::Stored, text.toString() + QLatin1String(" (sgf)"));
        } else {
            m_bCompletedGames = false;
            show(text);
        }
        return true;
    }
    if (text.startsWith(u"Completed games for ")) {
        m_bCompletedGames = true;
        show(text);
        return true;
    }
    if (text.startsWith(u"Found ")) {
        if (text.contains(u"completed games."))
            m_views.ToListViews(ListKind::Stored, text.toString() + QLatin1String(" (sgf)"));
        else if (text.contains(u"stored games."))
            m_views.ToListViews(ListKind::Stored, text);
        return true;
    }
    return false;
}

void InfoLineInterpreter::messagesWaiting(QStringView text)
{
    show(text);
    m_views.clearReceivedMessages();
    send(QStringLiteral("message"));
    m_link.PauseSending(100);
}

// "Set the komi to 6.5" and the answers to the toggle commands.
void InfoLineInterpreter::setLine(QStringView text)
{
    if (text.contains(u"the komi to")) {
        show(text);
        return m_views.setOwnGameKomi(text);
    }
    for (const NamedToggle& toggle : SetToggles) {
        if (!text.contains(toggle.word))
            continue;
        if (text.contains(u"True"))
            m_record.*toggle.member = true;
        else if (text.contains(u"False"))
            m_record.*toggle.member = false;
        return;
    }
}

void InfoLineInterpreter::gameTitle(QStringView text, Server server)
{
    if (server == Server::Other)
        return show(text);
    const int game = m_record.m_nCurrentGame;
    if (game == 0 || !m_titles.take(text.toString()))
        return;
    const QString title = after(text, u"Game is titled:").trimmed().toString();
    m_views.setGameCaption(game, title);
}

// "NAME wants the komi to be  6.5": the user answers whether to agree.
void InfoLineInterpreter::komiRequest(QStringView text)
{
    if (firstWord(text) == m_record.m_strUserId)
        return;
    const QStringView value = from(text, text.indexOf(u"to be") + 6).trimmed();
    bool isNumber = false;
    static_cast<void>(value.toDouble(&isNumber));
    // Only a komi value is ever sent back; anything else is just shown.
    if (m_record.m_bFullScreen || !isNumber)
        return show(text);
    if (m_prompter.askYesNo(text.toString()))
        send(QLatin1String("komi ") + value.toString());
}

// "Use <match ...>" offers, "Use <adjourn> ..." requests, and on the other
// servers "Use adjourn to adjourn the game."
void InfoLineInterpreter::useLine(QStringView text)
{
    const qsizetype use = text.indexOf(u"Use <");
    if (use < 0) {
        show(text);
        return askAdjourn();
    }
    if (text.contains(u"<match"))
        return matchOffer(text.sliced(use));
    // Offers of other kinds (IGS's "<nmatch ...>") have no window here: the
    // user reads them in the terminal and answers by typing.
    if (!text.contains(u"<adjourn"))
        return show(text);
    // No question while a board is full screen: the text tells the user.
    if (m_record.m_bFullScreen)
        return show(text);
    askAdjourn();
}

// "Use <match alice W 19 10 10> or <decline alice> to respond." The terms are
// the opponent, the colour the user would play, size, time and byo-yomi time.
// An offer without its closing ">" is cut short and left alone.
void InfoLineInterpreter::matchOffer(QStringView offer)
{
    const QStringView tag = from(offer, 4);
    const qsizetype close = tag.indexOf(u'>');
    if (close < 0)
        return;
    if (m_record.m_bAutoResponse)
        return AutoReply(tag.first(close + 1), m_link);
    if (m_record.m_bFullScreen)
        return;
    const QStringView terms = upTo(after(from(offer, 5), u" "), u">");
    m_views.showMatchRequest(terms.toString(), MatchRequestKind::ServerProposal);
}

void InfoLineInterpreter::askAdjourn()
{
    if (!m_record.m_bFullScreen && m_prompter.askYesNo(tr("Adjourn this game?")))
        send(QStringLiteral("adjourn"));
}

// "Removing game 30 from observation list."
void InfoLineInterpreter::removingGame(QStringView text)
{
    text = skipSpaces(text);
    const int game = leadingNumber(firstWord(after(text, u"Removing game")));
    if (game > 0) {
        m_views.ToBoardChat(game, withLineEnd(u" ", text));
        m_views.CloseBoardGame(game, true);
    }
    show(text);
}

// "Game 22: frosla vs frosla has adjourned."
void InfoLineInterpreter::gameAdjourned(QStringView text)
{
    text = skipSpaces(text);
    gameEnded(gameNumberOf(text), text, true);
    show(u":", text);
}

// "alice has resigned the game.", "Soothie has run out of time.", "Game has
// been adjourned.": the end of the user's own game. NNGS ends a counted game
// with its score line and then "LOSER has resigned the game.": the score has
// been counted, and the user is not told of a resignation nobody made.
void InfoLineInterpreter::playerEvent(QStringView text, Server server,
                                      const QString& scoredOpponent)
{
    text = skipSpaces(text);
    const QStringView player = firstWord(text);
    const QString& opponent = m_record.m_strOpponent;
    const bool own = player == m_record.m_strUserId;
    const bool opponents = !own && player == opponent;
    const bool resigned = text.contains(u"has resigned");
    if (resigned && (own || opponents) && !opponent.isEmpty() && scoredOpponent == opponent) {
        m_views.ToBoardChat(GameNumber::OwnGame, withLineEnd(u" ", text));
        m_views.CloseBoardGame(GameNumber::OwnGame, false);
        return;
    }
    if (!opponent.isEmpty() && (own || opponents)) {
        if (resigned)
            m_views.recordMatchResult(opponent, own ? MatchResult::LostByResignation
                                                    : MatchResult::WonByResignation);
        else if (server == Server::Igs && text.contains(u"has run out of time"))
            m_views.recordMatchResult(opponent,
                                      own ? MatchResult::LostOnTime : MatchResult::WonOnTime);
    }
    m_views.ToBoardChat(GameNumber::OwnGame, withLineEnd(u" ", text));
    m_views.CloseBoardGame(GameNumber::OwnGame, false);
    show(u":", text);
}

// "Player:      alice" starts a stats reply; its Info and Rating lines are
// the user's own when the name is the user's.
void InfoLineInterpreter::playerLine(QStringView text)
{
    m_views.addStatsLine(text);
    const QStringView name = valueAfterColon(text).trimmed();
    const bool own = !name.isEmpty() && name == m_record.m_strUserId;
    m_record.m_bOwnRatingPending = own;
    m_record.m_bOwnInfoPending = own;
}

void InfoLineInterpreter::infoLine(QStringView text)
{
    m_views.addStatsLine(text);
    if (!m_record.m_bOwnInfoPending)
        return;
    m_record.m_strInfo = valueAfterColon(text).toString();
    m_record.m_bOwnInfoPending = false;
}

// "Rating:      5k*   0": the rank word with its "*" is the user's rank; on
// IGS the rating becomes the range of ranks the automatic lists ask for.
void InfoLineInterpreter::ratingLine(QStringView text, Server server)
{
    m_views.addStatsLine(text);
    if (!m_record.m_bOwnRatingPending)
        return;
    const QStringView rank = firstWord(valueAfterColon(text));
    m_record.m_strRank = rank.toString();
    const QString rating = (rank.endsWith(u'*') ? rank.chopped(1) : rank).toString();
    m_record.m_strRating = server == Server::Igs ? rankRange(rating) : rating;
    m_record.m_bOwnRatingPending = false;
}

bool InfoLineInterpreter::isStatsLine(QStringView text, Server server) const
{
    if (startsWithAny(text, {u"Game: ", u"Language: ", u"Rated Games: ", u"Rank: ", u"Wins: ",
                             u"Losses: ", u"Idle Time: ", u"Playing in game: ", u"Observing game: ",
                             u"Last Access(GMT): ", u"Last Access(local): ", u"Address: ",
                             u"Reg date: "}))
        return true;
    if (server == Server::Igs)
        return text.startsWith(u"IP addr: ");
    return startsWithAny(text, {u"Rank Info: ", u"Games as B: ", u"Full Name: "});
}

// A row of the toggle table: the values under "Verbose Bell Quiet Shout
// Automail Open Looking Client Kibitz Chatter". Only a row of exactly ten
// On/Off words is taken, so that no other text that happens to hold "On"
// and "Off" (a channel title, say) can switch the toggles.
bool InfoLineInterpreter::toggleRow(QStringView text)
{
    if (!text.contains(u"Off") || !text.contains(u"On"))
        return false;
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    constexpr qsizetype Columns = 1 + std::size(TableToggles);
    if (words.size() != Columns)
        return false;
    for (QStringView word : words)
        if (word != u"On" && word != u"Off")
            return false;
    for (qsizetype i = 1; i < Columns; ++i)
        m_record.*TableToggles[i - 1] = words[i] == u"On";
    return true;
}

// "******** 1188 Players 342 Total Games ********" after the user listing.
void InfoLineInterpreter::userCounts(QStringView text)
{
    show(u"USER: ", upTo(from(skipSpaces(text), 9), u"********"));
}

// "{Game 415: akamaru vs kazu50 : Black resigns.}" and other announcements.
void InfoLineInterpreter::bracedText(QStringView text, Server server)
{
    const QStringView body = upTo(from(text, 1), u"}");
    if (!announcesGameEnd(body))
        return show(body);
    const int game = gameNumberOf(text);
    if (server == Server::Other)
        recordTimeLoss(game, body);
    // The other servers announce a counted game with its score; the board
    // stays with the game until the score's own lines have reached it.
    gameEnded(game, body, server == Server::Igs || !isFinalScore(body));
    show(u":", body);
}

// "{Game 1: bobby vs alice : White forfeits on time.}" on a board of the
// user's own game. Only the event after the players is read, so that a
// player's name with "White" or "Black" in it cannot decide the result.
void InfoLineInterpreter::recordTimeLoss(int game, QStringView body)
{
    if (game <= 0 || !body.contains(u"forfeits on time"))
        return;
    QString white;
    QString black;
    if (!m_views.FindBoardPlayers(game, white, black))
        return;
    const QString& user = m_record.m_strUserId;
    const bool userWhite = white == user;
    const bool userBlack = black == user;
    const QStringView event = from(body, body.lastIndexOf(u':') + 1);
    const bool whiteLost = event.contains(u"White");
    const bool blackLost = event.contains(u"Black");
    if (whiteLost && userWhite)
        m_views.recordMatchResult(black, MatchResult::LostOnTime);
    else if (blackLost && userBlack)
        m_views.recordMatchResult(white, MatchResult::LostOnTime);
    else if (whiteLost && userBlack)
        m_views.recordMatchResult(white, MatchResult::WonOnTime);
    else if (blackLost && userWhite)
        m_views.recordMatchResult(black, MatchResult::WonOnTime);
}

// "Setting your '.' to Soothie" (IGS) or "Setting your . to bobby" (NNGS):
// the name the "." command tells.
void InfoLineInterpreter::dotTarget(QStringView text)
{
    constexpr QStringView Quoted = u"Setting your '.' to";
    const QStringView rest =
        text.contains(Quoted) ? after(text, Quoted) : after(text, u"Setting your . to");
    m_record.m_strDotTarget = firstWord(rest).toString();
}

// A game whose number parses gets the announcement in its chat area and is
// released, keeping its position. No number means no board: game 0 would
// name the board of the current tab.
void InfoLineInterpreter::gameEnded(int game, QStringView text, bool release)
{
    if (game <= 0)
        return;
    m_views.ToBoardChat(game, withLineEnd(u" ", text));
    if (release)
        m_views.CloseBoardGame(game, false);
}

void InfoLineInterpreter::send(const QString& command)
{
    m_link.SendCommand(command, false);
}

void InfoLineInterpreter::bell(bool wanted)
{
    if (wanted)
        m_sound.play(Sound::Bell);
}

void InfoLineInterpreter::show(QStringView text)
{
    m_views.AppendToTerminal(withLineEnd(u"", text));
}

void InfoLineInterpreter::show(QStringView prefix, QStringView text)
{
    m_views.AppendToTerminal(withLineEnd(prefix, text));
}

} // namespace kel
