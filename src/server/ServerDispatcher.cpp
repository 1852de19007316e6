/*
 * Routes each decoded server line by the number at its start. HandleServerLine() deals with
 * banners and prompts, passes the line to handleNonClient() while client mode is off, and
 * otherwise works out a code for dispatch(), which feeds the views, the terminal, the line
 * consumers and the connection record. What a line means depends on those before it: m_state
 * remembers an open "File" block, a running user list or messages block, the game of the last move
 * header and the first of two status lines. Lines must therefore come in one at a time, in the
 * order received. Some of them also make the dispatcher send commands back.
 */
#include "server/ServerDispatcher.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"
#include "common/ViewFanOut.h"
#include "server/LineConsumers.h"
#include "server/ServerLineCode.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace kel {

namespace {

const QString ToggleClientOn = QStringLiteral("toggle client on");
const QString ToggleQuietOn = QStringLiteral("toggle quiet on");

// Compared with startsWith() against the text after the code and one blank, so the leading blank
// and the column spacing must stay exactly as they are.
constexpr QStringView UserListHeader = u" Info     Name       Rank  19  9  Idle Rank Info";

bool isOneOf(QStringView text, std::initializer_list<QStringView> candidates)
{
    for (QStringView candidate : candidates)
        if (text == candidate)
            return true;
    return false;
}

bool isPromptCode(QStringView threeChars)
{
    return isOneOf(threeChars, {u"1 1", u"1 2", u"1 5", u"1 6", u"1 7", u"1 8"});
}

bool isServerKind(QStringView word)
{
    return isOneOf(word, {u"IGS", u"NNGS", u"WING", u"CWS", u"LGS", u"HGS"});
}

QStringView skipSpaces(QStringView text)
{
    // Only the plain blank counts, not tabs; a text of nothing but blanks gives an empty view.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.sliced(i);
}

// The word at the start of the text (after leading blanks).
QStringView firstWord(QStringView text)
{
    text = skipSpaces(text);
    const qsizetype end = text.indexOf(u' ');
    return end < 0 ? text : text.first(end);
}

// What follows the first word, leading blanks removed.
QStringView afterFirstWord(QStringView text)
{
    // The blanks must go before slicing, because firstWord() returns a size without them: " Game
    // 12 I" becomes "Game 12 I", four characters are cut, and "12 I" is left.
    text = skipSpaces(text);
    return skipSpaces(text.sliced(firstWord(text).size()));
}

// Decimal value of the leading digits; 0 when there are none, or more than
// nine (no code or game number is that long, and an int holds nine).
int leadingNumber(QStringView text)
{
    constexpr qsizetype MaxDigits = 9;
    int value = 0;
    for (qsizetype i = 0; i < text.size() && text[i].isDigit(); ++i) {
        if (i == MaxDigits)
            return 0;
        value = value * 10 + text[i].digitValue();
    }
    return value;
}

// NNGS sends the player whose opponent typed "done" the prompt as an
// information line, "9 1 7", in place of the prompt itself.
bool isPromptLine(QStringView line)
{
    // The exact length of five keeps longer information lines out: "9 1 7" becomes "1 7" and is a
    // prompt, while "9 1 7 stones" is compared as "9 1" and is none.
    if (line.size() == 5 && line.startsWith(u"9 "))
        line = line.sliced(2);
    return line.size() >= 3 && isPromptCode(line.first(3));
}

bool isBanner(QStringView line)
{
    if (line.contains(u"IGS entry on"))
        return true;
    // For these servers the name and "entry on" may stand anywhere in the line, whereas IGS must
    // have its name directly before the words.
    if (!line.contains(u"entry on"))
        return false;
    for (QStringView kind : {u"NNGS", u"LGS", u"HGS", u"CWS", u"WING"})
        if (line.contains(kind))
            return true;
    return false;
}

} // namespace

// The consumers are kept by address, so they must outlive the dispatcher.
ServerDispatcher::ServerDispatcher(ServerLink& link, SoundPlayer& sound, LineConsumers& consumers)
    : m_link(link), m_views(link.views()), m_sound(sound), m_consumers(&consumers)
{
}

// Closes the blocks only; the game of the last move header and a half-read pair of status lines
// stay as they are.
void ServerDispatcher::endBlocks()
{
    m_state.m_bInBlock = false;
    m_state.m_nBlockCode = 0;
    m_state.m_bUserListBlock = false;
    m_state.m_bMessagesBlock = false;
}

void ServerDispatcher::HandleServerLine(QStringView line)
{
    // The banner check comes first because it may change m_bClientMode, which decides below how
    // this same line is read. A banner is not used up by it: after "IGS entry on ..." at the line
    // start the line still goes to handleNonClient() and is shown.
    ConnectionRecord& record = m_link.record();
    handleBanner(line);

    if (isPromptLine(line)) {
        // A prompt ends every block, even one whose closing "File" never came. m_nBlockCode may
        // keep its old value, since it is read only while m_bInBlock is set and is written anew
        // when a block opens.
        record.m_nCurrentGame = 0;
        m_state.m_bInBlock = false;
        m_state.m_bUserListBlock = false;
        m_state.m_bMessagesBlock = false;
        m_views.serverPrompted();
        return;
    }
    if (!record.m_bClientMode) {
        handleNonClient(line);
        return;
    }

    const qsizetype space = line.indexOf(u' ');
    const QStringView codeText = space < 0 ? line : line.first(space);
    const QStringView rest = space < 0 ? QStringView() : line.sliced(space + 1);
    // Inside a block the block's code replaces the line's own: after "9 File" a line "12 apples"
    // is dispatched as 9, not 12. The own code is still passed along because handleFileMarker()
    // needs it to tell which marker closes the block.
    const int ownCode = leadingNumber(codeText);
    int code = ownCode;
    if (m_state.m_bInBlock && m_state.m_nBlockCode != 0)
        code = m_state.m_nBlockCode;
    // Applied last, so a running user list wins over a block code as well. It lasts until a prompt
    // or endBlocks().
    if (!record.isIgsFamily() && m_state.m_bUserListBlock)
        code = int(LineCode::UserList);
    dispatch(code, ownCode, line, rest);
}

void ServerDispatcher::handleBanner(QStringView line)
{
    if (!isBanner(line))
        return;
    // The start of the banner shows the mode: "39 " is a coded line, so client mode is on already;
    // a server name means plain text, so the mode is asked for before quiet; any other start
    // leaves the flag alone.
    const QStringView head = line.first(qMin<qsizetype>(3, line.size()));
    if (head == u"39 ") {
        m_link.record().m_bClientMode = true;
        m_link.SendCommand(ToggleQuietOn, false);
    } else if (isOneOf(head, {u"IGS", u"NNG", u"LGS", u"HGS", u"CWS", u"WIN"})) {
        // Stays false until the server confirms the toggle with a line that updateClientMode()
        // recognizes; until then lines are read as uncoded.
        m_link.record().m_bClientMode = false;
        m_link.SendCommand(ToggleClientOn, false);
        m_link.PauseSending(200);
        m_link.SendCommand(ToggleQuietOn, false);
    } else {
        m_link.SendCommand(ToggleQuietOn, false);
    }
}

void ServerDispatcher::handleNonClient(QStringView line)
{
    constexpr QStringView AccountName = u"Your account name is";
    if (line.startsWith(AccountName)) {
        // The name runs from after "is " to the first full stop. Without a
        // full stop the name is unknown and the one given at log-in stays.
        const QStringView after = line.size() > 21 ? line.sliced(21) : QStringView();
        // The 21 characters skipped are the 20 of AccountName and one blank: "Your account name is
        // guest7." leaves "guest7." and stop is 6. A stop at 0 would mean an empty name and
        // changes nothing.
        const qsizetype stop = after.indexOf(u'.');
        if (stop > 0)
            m_link.record().m_strUserId = after.first(stop).toString();
    }
    if (line.startsWith(u"#>"))
        m_link.SendCommand(ToggleClientOn, false);
    updateClientMode(line);
    show(line);
}

void ServerDispatcher::handleDefault(QStringView line)
{
    updateClientMode(line);
    if (line.startsWith(u"#>"))
        m_link.SendCommand(ToggleClientOn, false);
    // The length test must come first, as last(3) needs three characters. Shorter lines, and lines
    // that end in a prompt code, are dropped without being shown.
    if (line.size() < 3 || isPromptCode(line.last(3)))
        return;
    show(line);
}

void ServerDispatcher::updateClientMode(QStringView text)
{
    // Searches the whole text, so the confirmation is found behind a code or a prompt too.
    if (text.contains(u"Set client to be True"))
        m_link.record().m_bClientMode = true;
    else if (text.contains(u"Set client to be False"))
        m_link.record().m_bClientMode = false;
}

void ServerDispatcher::dispatch(int code, int ownCode, QStringView line, QStringView rest)
{
    ConnectionRecord& record = m_link.record();
    // Inside a block the handlers of codes 8, 9, 14 and 25 take the whole line.
    const QStringView blockText = m_state.m_bInBlock ? line : rest;

    switch (LineCode(code)) {
    case LineCode::Beep: return;
    case LineCode::Warning:
        if (record.m_bWarningSound)
            m_sound.play(Sound::Alarm);
        show(u"WARNING: ", rest);
        return;
    case LineCode::Error: handleError(rest); return;
    case LineCode::GamesList: m_views.ToListViews(ListKind::Games, rest); return;
    case LineCode::Text:
        // The marker test comes before any output, so the word "File" only switches the block on
        // or off and never reaches the terminal. Codes 9, 14 and 25 follow the same pattern.
        if (!handleFileMarker(code, ownCode, rest))
            show(blockText);
        return;
    case LineCode::Info:
        if (!handleFileMarker(code, ownCode, rest))
            handleInfo(blockText);
        return;
    case LineCode::Kibitz: m_consumers->HandleKibitz(rest); return;
    case LineCode::Look: m_consumers->HandleLook(rest); return;
    case LineCode::Message:
        if (!handleFileMarker(code, ownCode, rest))
            m_views.toMessages(blockText.toString() + QLatin1String("\r\n"));
        return;
    case LineCode::Move: handleMove(rest); return;
    case LineCode::StoredFound:
    case LineCode::Stored:
        if (rest.startsWith(u"Found"))
            m_views.showListTab(ListKind::Stored);
        m_views.ToListViews(ListKind::Stored, rest);
        return;
    case LineCode::Say: m_consumers->HandleSay(rest); return;
    case LineCode::Score: m_consumers->HandleScore(rest); return;
    case LineCode::Shout: m_consumers->HandleShout(rest); return;
    case LineCode::Status: handleStatus(rest); return;
    case LineCode::Tell: m_consumers->HandleTell(rest); return;
    case LineCode::Results:
        if (!handleFileMarker(code, ownCode, rest))
            m_views.ToListViews(ListKind::Results, blockText);
        return;
    case LineCode::Time: show(u"TIME: ", rest); return;
    case LineCode::Who: m_views.ToListViews(ListKind::Who, rest); return;
    case LineCode::Undo: m_consumers->HandleUndo(rest); return;
    case LineCode::ShownText:
    case LineCode::ShownTextAlt: show(rest); return;
    case LineCode::Yell: m_consumers->HandleYell(rest); return;
    case LineCode::Automatch: show(u"AMatch: ", rest); return;
    case LineCode::AutomatchRequest: m_consumers->HandleAutomatchRequest(rest); return;
    case LineCode::Version: handleVersion(rest); return;
    case LineCode::DotTarget: record.m_strDotTarget = rest.toString(); return;
    case LineCode::UserList:
        m_views.ToListViews(record.isIgsFamily() ? ListKind::User : ListKind::UserOtherLayout,
                            rest);
        return;
    case LineCode::SgfFiles:
        m_views.ToListViews(ListKind::Stored, rest.toString() + QLatin1String(" (sgf)"));
        return;
    default:
        // Codes in this range vanish silently; other numbers without a case go to handleDefault()
        // with the whole line, number included.
        if (code >= int(LineCode::FirstIgnored) && code <= int(LineCode::LastIgnored))
            return;
        handleDefault(line);
        return;
    }
}

// The first "File" opens a block and the next one closes it; true means the line was a marker and
// is used up.
bool ServerDispatcher::handleFileMarker(int code, int ownCode, QStringView rest)
{
    if (rest != u"File")
        return false;
    const bool igs = m_link.record().isIgs();
    if (m_state.m_bInBlock) {
        m_state.m_bInBlock = false;
        m_state.m_nBlockCode = 0;
        // A stored-messages block opened by a Text marker runs under the Message code, so at its
        // end only ownCode still says Text. Clearing the flag here makes the next Text block plain
        // text again.
        if (ownCode == int(LineCode::Text) && !igs)
            m_state.m_bMessagesBlock = false;
        return true;
    }
    m_state.m_bInBlock = true;
    // After "Messages:" was announced, a Text block on a server other than IGS is taken as
    // messages: its lines then go to toMessages() instead of the terminal.
    m_state.m_nBlockCode = code == int(LineCode::Text) && !igs && m_state.m_bMessagesBlock
                               ? int(LineCode::Message)
                               : code;
    if (code == int(LineCode::Results)) {
        // Emptied when the block opens, so that the rows that follow replace the former results
        // instead of adding to them.
        m_views.ClearResultsList();
        m_views.showListTab(ListKind::Results);
    }
    return true;
}

void ServerDispatcher::handleError(QStringView text)
{
    // The sound comes with every error line, also with those shown without "ERROR: " or not shown
    // in the terminal at all.
    if (m_link.record().m_bWarningSound)
        m_sound.play(Sound::Error);
    if (text.startsWith(u"There are no more moves")) {
        m_views.stopAutoForward();
        show(u"ERROR: ", text);
    } else if (text.contains(u"Setting you open for matches")) {
        m_link.record().m_bOpen = true;
        show(text);
    } else if (text.startsWith(u"Player is on")) {
        m_views.notifySelectedOnLine();
    } else if (text.startsWith(u"You do not appear to have messages")) {
        m_views.toMessages(text.toString() + QLatin1String("\r\n"));
    } else {
        show(u"ERROR: ", text);
    }
}

void ServerDispatcher::handleInfo(QStringView text)
{
    // The kind is set by handleVersion(). With a kind that no branch names, lines go straight to
    // HandleInfoLineOther(), and neither the user list header nor "Messages:" is looked for.
    const QString& kind = m_link.record().m_strServerKind;
    if (kind == u"IGS") {
        m_consumers->HandleInfoLineIgs(text);
    } else if (kind == u"WING") {
        handleInfoOther(text);
    } else if (isOneOf(kind, {u"NNGS", u"LGS", u"HGS", u"CWS"})) {
        // The header itself is swallowed; the flag makes HandleServerLine() send the lines after
        // it to the user list.
        if (text.startsWith(UserListHeader))
            m_state.m_bUserListBlock = true;
        else
            handleInfoOther(text);
    } else {
        m_consumers->HandleInfoLineOther(text);
    }
}

// WING and the NNGS-type servers announce a stored-messages block first.
void ServerDispatcher::handleInfoOther(QStringView text)
{
    if (text.startsWith(u"Messages:"))
        m_state.m_bMessagesBlock = true;
    else
        m_consumers->HandleInfoLineOther(text);
}

void ServerDispatcher::handleMove(QStringView text)
{
    text = skipSpaces(text);
    // A header names the game for the move lines after it: "Game 12 I: ..." stores 12 and passes
    // on "I: ...", and a later line without "Game" goes to game 12 too.
    if (firstWord(text) == u"Game") {
        const QStringView afterGame = afterFirstWord(text);
        m_state.m_nMoveGame = leadingNumber(firstWord(afterGame));
        text = afterFirstWord(afterGame);
    }
    m_views.ToBoardGame(m_state.m_nMoveGame, text);
}

void ServerDispatcher::handleStatus(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    // A colon at index 1 or 2 marks a board row, as in "7: ..." or "12: ...". Rows are sent with
    // the stored player names, so the two player lines must have come before them.
    if (colon == 1 || colon == 2) {
        m_views.toBoardStatusRow(m_state.m_strStatusFirstName, m_state.m_strStatusSecondName, text);
        return;
    }
    // NNGS ends the board of a counted game with the game's announcement as
    // a code-22 line; it is no player line and must not upset the pairing.
    if (text.startsWith(u'{')) {
        m_consumers->HandleShout(text);
        return;
    }
    const QStringView name = firstWord(text);
    const QStringView value = firstWord(afterFirstWord(text));
    // Player lines come in pairs: the first is only stored, the second sends both on and resets
    // the flag. The first line's words are copied into strings because the views end with their
    // line, while the second line's value is used at once.
    if (!m_state.m_bStatusSecond) {
        m_state.m_strStatusFirstName = name.toString();
        m_state.m_strStatusFirstValue = value.toString();
        m_state.m_bStatusSecond = true;
        return;
    }
    m_state.m_strStatusSecondName = name.toString();
    m_state.m_bStatusSecond = false;
    m_views.toBoardStatusPlayers(m_state.m_strStatusFirstName, m_state.m_strStatusSecondName,
                                 m_state.m_strStatusFirstValue, value, text);
}

void ServerDispatcher::handleVersion(QStringView text)
{
    ConnectionRecord& record = m_link.record();
    show(text);
    const QStringView word = firstWord(text);
    // If neither the first word nor a name in parentheses matches, the kind known so far stays.
    if (isServerKind(word)) {
        record.m_strServerKind = word.toString();
    } else {
        // NNGS names itself in parentheses: "No Name Go Server (NNGS) version 1.1.22".
        for (QStringView kind : {u"IGS", u"NNGS", u"WING", u"CWS", u"LGS", u"HGS"})
            if (text.contains(QLatin1Char('(') + kind.toString() + QLatin1Char(')')))
                record.m_strServerKind = kind.toString();
    }
    if (!record.isIgs())
        return;
    // Runs once, since "default" is overwritten. The pause holds back the channel commands below.
    if (record.m_strLanguage == u"default") {
        record.m_strLanguage = QStringLiteral("english");
        m_link.SendCommand(QLatin1String("language ") + record.m_strLanguage, false);
        m_link.PauseSending(500);
    }
    // A session logged in again goes back to the channel it was in (none
    // when it was in none), whatever the default.
    const bool rejoin = std::exchange(record.m_bRejoinChannel, false);
    const int channel = rejoin ? record.m_nChannel : record.m_nDefaultChannel;
    // The join goes out twice, 300 ms apart; for channel 7 it reads "yell \7", with a single
    // backslash. An unusable default channel is set to -1, but a rejoin without a channel leaves
    // the default as it is for later sessions.
    if (channel >= 1 && channel <= 98) {
        const QString join = QLatin1String("yell \\") + QString::number(channel);
        m_link.SendCommand(join, false);
        m_link.PauseSending(300);
        m_link.SendCommand(join, false);
        record.m_nChannel = channel;
    } else if (!rejoin) {
        record.m_nDefaultChannel = -1;
        record.m_nChannel = -1;
    }
}

void ServerDispatcher::show(QStringView text)
{
    m_views.AppendToTerminal(text.toString() + QLatin1String("\r\n"));
}

void ServerDispatcher::show(QStringView prefix, QStringView text)
{
    // Built as one string so that prefix, text and line end reach the terminal in a single call;
    // the 2 reserved is for "\r\n".
    QString shown;
    shown.reserve(prefix.size() + text.size() + 2);
    shown.append(prefix).append(text).append(u"\r\n");
    m_views.AppendToTerminal(shown);
}

} // namespace kel
