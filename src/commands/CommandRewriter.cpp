/*
 * Turns a typed command line into a CommandOutcome, a plain description of what to send, print,
 * record and show. Rewriting only reads the connection record; the changes happen when
 * applyCommandOutcome carries the outcome to the link and its views. Commands that need a dialog
 * take two steps: rewrite() names the dialog and sends nothing, and languageChosen(), infoChosen()
 * or aliasConfirmed() then builds the outcome to send.
 */
#include "commands/CommandRewriter.h"

#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

#include <limits>

namespace kel {

namespace {

const QChar kSpace(u' ');

// Returns a view into the caller's characters, not a copy, so the underlying string must outlive
// the result.
QStringView trimmedLeft(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

// The text after the first space, leading white space removed; empty when
// there is no space.
QString afterFirstSpace(QStringView text)
{
    const qsizetype space = text.indexOf(kSpace);
    return space < 0 ? QString() : trimmedLeft(text.mid(space + 1)).toString();
}

QString firstWord(QStringView text)
{
    const qsizetype space = text.indexOf(kSpace);
    return (space < 0 ? text : text.left(space)).toString();
}

QString userChat(const ConnectionRecord& record, const QString& message)
{
    return QStringLiteral("**") + record.m_strUserId + QStringLiteral("**: ") + message +
           QStringLiteral("\r\n");
}

// The base of most outcomes. Echo is off where the text is shown in another place or the answer
// has its own window.
CommandOutcome sending(const QString& text, bool echo)
{
    CommandOutcome outcome;
    outcome.send = SentCommand{text, echo};
    return outcome;
}

CommandOutcome sendingToListTab(const QString& text, ListKind listTab)
{
    CommandOutcome outcome = sending(text, false);
    outcome.listTab = listTab;
    return outcome;
}

// The match is exact and case-sensitive, so "English" is not known.
bool knownLanguage(const QString& language)
{
    static const QStringList languages = {QStringLiteral("default"), QStringLiteral("chinese"),
                                          QStringLiteral("english"), QStringLiteral("japanese"),
                                          QStringLiteral("korean")};
    return languages.contains(language);
}

} // namespace

// Reads an optional sign and the digits after it, and stops at the first other character: "12abc"
// gives 12, while "abc" and empty text give 0. Values out of range are clamped to the limits of
// int.
int leadingDecimal(QStringView text)
{
    text = trimmedLeft(text);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // One more than the largest int, so that the smallest int, -2147483648, is still reached
    // exactly. Clamping at each digit keeps the 64-bit product from overflowing, however long the
    // number is.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = std::min(limit, value * 10 + (c.unicode() - u'0'));
    }
    if (negative)
        return int(-value);
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

CommandRewriter::CommandRewriter(const ConnectionRecord& record) : m_record(record) {}

// Picks the rule by case-sensitive prefix, so abbreviations work as far as each prefix allows. A
// command that matches no rule is sent unchanged with echo.
CommandOutcome CommandRewriter::rewrite(const QString& command) const
{
    const auto begins = [&command](const char* prefix) {
        return command.startsWith(QLatin1String(prefix));
    };

    // An escape past every other rule.
    if (begins("/// "))
        return sending(command.mid(4), true);

    // Typed "moves" observes the game so that its board fills.
    if (begins("mo ") || begins("mov")) {
        // "moves 12" sends "observe 12" without echo, and the terminal line is written by hand so
        // that the user sees the command as typed.
        const QString game = afterFirstSpace(command);
        CommandOutcome outcome = sending(QStringLiteral("observe ") + game, false);
        outcome.terminal = QStringLiteral(">> moves ") + game + QStringLiteral("\r\n");
        return outcome;
    }

    if (begins("lan")) {
        if (!m_record.isIgs())
            return sending(command, true);
        // Nothing is sent yet. The dialog gets the recorded language and the typed argument, which
        // is empty for a bare command.
        CommandOutcome outcome;
        outcome.dialog = CommandDialog::Language;
        outcome.dialogCurrent = m_record.m_strLanguage;
        outcome.dialogProposed = afterFirstSpace(command).trimmed();
        return outcome;
    }

    // Server-side aliases would rewrite what the client sends behind its back.
    if (begins("ali")) {
        CommandOutcome outcome;
        outcome.dialog = CommandDialog::Alias;
        return outcome;
    }

    if (begins("inf")) {
        CommandOutcome outcome;
        outcome.dialog = CommandDialog::Info;
        outcome.dialogCurrent = m_record.m_strInfo;
        // Cutting at 4 suits both "info text" and "inf text": " text" or "text" is left, and
        // trimming makes them equal. A shorter command leaves an empty proposal.
        outcome.dialogProposed = trimmedLeft(QStringView(command).mid(4)).toString();
        return outcome;
    }

    if (begins("no")) {
        if (!m_record.isIgs())
            return sending(command, true);
        // Handled by the client without sending. A bare command still sets notifyName, to an empty
        // string, so the window is requested all the same.
        CommandOutcome outcome;
        outcome.notifyName = afterFirstSpace(command);
        return outcome;
    }

    // The answer fills the messages window; a bare request replaces its text.
    if (begins("me")) {
        CommandOutcome outcome = sending(command, false);
        outcome.clearMessages = !command.contains(kSpace);
        return outcome;
    }

    if (begins("say ") || begins(", ")) {
        CommandOutcome outcome = sending(command, false);
        // Both prefixes end in a space, so indexOf always finds one; ", hello" gives "hello".
        const QString message = command.mid(command.indexOf(kSpace) + 1);
        outcome.boardChat = BoardChatText{GameNumber::OwnGame, userChat(m_record, message)};
        return outcome;
    }

    if (begins("kib"))
        return kibitz(command);
    if (begins("tel") || begins(". "))
        return tell(command);
    if (begins("yel") || begins("; "))
        return yell(command);

    // The answers fill the list tabs and the statistics window.
    if (begins("wh"))
        return sendingToListTab(command, ListKind::Who);
    if (begins("us"))
        return sendingToListTab(command, ListKind::User);
    if (begins("ga"))
        return sendingToListTab(command, ListKind::Games);
    if (begins("resu"))
        return sendingToListTab(command, ListKind::Results);
    if (begins("sto") || begins("sgf "))
        return sendingToListTab(command, ListKind::Stored);
    if (begins("stats") || begins("ob") || begins("uno"))
        return sending(command, false);

    // A game the user plays on both sides next is a loaded or taught one.
    if (begins("loa")) {
        CommandOutcome outcome = sending(command, true);
        outcome.gameMode = 1;
        return outcome;
    }
    if (begins("teac")) {
        CommandOutcome outcome = sending(command, true);
        // The argument after "teach " decides the mode: "teach 19" leaves two characters and gives
        // 1, "teach 19 x" leaves four and gives 2. A bare "teach" gives 1.
        outcome.gameMode = command.mid(6).trimmed().size() > 2 ? 2 : 1;
        return outcome;
    }

    // An empty outcome has no send, so an empty line does not reach the server.
    if (command.isEmpty())
        return {};
    return sending(command, true);
}

// Without any argument, only a notice goes to the terminal. With a single word the command is sent
// as it is, since there is no message to place. "kibitz 12 nice move" is sent without echo and
// puts "nice move" in the chat of game 12.
CommandOutcome CommandRewriter::kibitz(const QString& command) const
{
    if (!command.contains(kSpace)) {
        CommandOutcome outcome;
        outcome.terminal =
            tr("Command not supported") + QStringLiteral(": ") + command + QStringLiteral("\r\n");
        return outcome;
    }
    const QString rest = afterFirstSpace(command);
    if (!rest.contains(kSpace))
        return sending(command, true);
    CommandOutcome outcome = sending(command, false);
    outcome.boardChat =
        BoardChatText{leadingDecimal(firstWord(rest)), userChat(m_record, afterFirstSpace(rest))};
    return outcome;
}

CommandOutcome CommandRewriter::tell(const QString& command) const
{
    // A tell to the opponent belongs in the chat area of the game with them.
    const QString rest = afterFirstSpace(command);
    const QString addressee = firstWord(rest);
    // The empty test matters when no opponent is recorded: a bare "tell" would otherwise equal the
    // empty name and be treated as game chat. The comparison is exact, including case.
    if (addressee.isEmpty() || addressee != m_record.m_strOpponent)
        return sending(command, true);
    CommandOutcome outcome = sending(command, false);
    // The whole rest is shown, so "tell bob hi" appears in the chat as "bob hi", with the name.
    outcome.boardChat = BoardChatText{GameNumber::OwnGame, userChat(m_record, rest)};
    return outcome;
}

// Yells are always echoed. Only an argument starting with a backslash changes the recorded
// channel; other text is an ordinary yell.
CommandOutcome CommandRewriter::yell(const QString& command) const
{
    const QString rest = afterFirstSpace(command);
    if (!rest.startsWith(u'\\'))
        return sending(command, true);
    // "yell \N" joins channel N; -1 leaves the channel.
    const int channel = leadingDecimal(QStringView(firstWord(rest)).mid(1));
    // Leaving is sent in one fixed form, so words typed after "\-1" are dropped. For "yell \22 hi"
    // the channel is 22 and the command goes out whole.
    CommandOutcome outcome = sending(channel == -1 ? QStringLiteral("yell \\-1") : command, true);
    outcome.channel = channel;
    return outcome;
}

// Follows the language dialog. An unlisted language is still sent, but the record keeps its old
// value.
CommandOutcome CommandRewriter::languageChosen(const QString& newLanguage) const
{
    const QString language = newLanguage.trimmed();
    CommandOutcome outcome = sending(QStringLiteral("language ") + language, true);
    if (knownLanguage(language))
        outcome.language = language;
    return outcome;
}

CommandOutcome CommandRewriter::infoChosen(const QString& newInfo) const
{
    // Blank input sends nothing and leaves the recorded info alone.
    const QString info = newInfo.trimmed();
    if (info.isEmpty())
        return {};
    CommandOutcome outcome = sending(QStringLiteral("info ") + info, true);
    outcome.info = info;
    return outcome;
}

CommandOutcome CommandRewriter::aliasConfirmed() const
{
    return sending(QStringLiteral("unalias"), false);
}

// The record is updated before the send and before any view is called, so code they run already
// sees the new channel, mode, language or info. The dialog fields are not handled here; the caller
// must act on them itself.
void applyCommandOutcome(const CommandOutcome& outcome, ServerLink& link)
{
    ConnectionRecord& record = link.record();
    ViewFanOut& views = link.views();
    if (outcome.channel)
        record.m_nChannel = *outcome.channel;
    if (outcome.gameMode)
        record.m_nGameMode = *outcome.gameMode;
    if (outcome.language)
        record.m_strLanguage = *outcome.language;
    if (outcome.info)
        record.m_strInfo = *outcome.info;
    if (outcome.clearMessages)
        views.clearReceivedMessages();
    if (outcome.send)
        link.SendCommand(outcome.send->text, outcome.send->echo);
    if (!outcome.terminal.isEmpty())
        link.AppendToTerminal(outcome.terminal);
    if (outcome.boardChat)
        views.ToBoardChat(outcome.boardChat->game, outcome.boardChat->text);
    // The optional itself is tested, not its value, so a first tab with value 0 would still be
    // shown.
    if (outcome.listTab)
        views.showListTab(*outcome.listTab);
    if (outcome.notifyName)
        views.showNotify(*outcome.notifyName);
}

} // namespace kel
