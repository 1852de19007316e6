/*
 * Checks the command rules without a window or a link: a CommandRewriter built from a
 * ConnectionRecord turns a typed string into a CommandOutcome, which describe() flattens into one
 * line to compare with the expected text. The first test covers typed commands, the second the
 * answers given in the dialogs that some of those commands ask for, and the third the number
 * parsing. Because the whole outcome is compared, an effect too many fails a row just as a missing
 * one does.
 */
#include "commands/CommandRewriter.h"

#include "common/ConnectionRecord.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using kel::CommandDialog;
using kel::CommandOutcome;

// "\r\n" written out, so that expectations read on one line.
QString visible(QString text)
{
    // The text is taken by value, so replace(), which edits in place, changes only this copy.
    return text.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

// One outcome as a line, its parts in the order in which they take effect.
QString describe(const CommandOutcome& outcome)
{
    // The order of the parts comes from the sequence of checks below, so moving one changes the
    // expected strings. An outcome with nothing set gives an empty string, which is what the row
    // for an empty command expects.
    QStringList parts;
    switch (outcome.dialog) {
    case CommandDialog::Language:
        parts << QStringLiteral("ask language \"%1\" -> \"%2\"").arg(outcome.dialogCurrent, outcome.dialogProposed);
        break;
    case CommandDialog::Info:
        parts << QStringLiteral("ask info \"%1\" -> \"%2\"").arg(outcome.dialogCurrent, outcome.dialogProposed);
        break;
    case CommandDialog::Alias: parts << QStringLiteral("ask alias"); break;
    case CommandDialog::None: break;
    }
    // Tests whether a channel is present, not its value: "yell \abc" must still show "channel 0",
    // and "yell \-1" shows "channel -1". The other checks that dereference work the same way, so
    // list tab 0 is printed too.
    if (outcome.channel)
        parts << QStringLiteral("channel %1").arg(*outcome.channel);
    if (outcome.gameMode)
        parts << QStringLiteral("mode %1").arg(*outcome.gameMode);
    if (outcome.language)
        parts << QStringLiteral("language \"%1\"").arg(*outcome.language);
    if (outcome.info)
        parts << QStringLiteral("info \"%1\"").arg(*outcome.info);
    if (outcome.clearMessages)
        parts << QStringLiteral("clear messages");
    // Both placeholders are filled in one arg() call, so a percent sign and digit inside the
    // command text are not taken for a placeholder.
    if (outcome.send)
        parts << QStringLiteral("send \"%1\" %2").arg(outcome.send->text, outcome.send->echo ? "echo" : "silent");
    if (!outcome.terminal.isEmpty())
        parts << QStringLiteral("terminal \"%1\"").arg(visible(outcome.terminal));
    if (outcome.boardChat)
        parts << QStringLiteral("board %1 \"%2\"").arg(outcome.boardChat->game).arg(visible(outcome.boardChat->text));
    // Printed as the number of the enumerator, so renumbering the lists would break the rows that
    // expect "tab 0" to "tab 4".
    if (outcome.listTab)
        parts << QStringLiteral("tab %1").arg(int(*outcome.listTab));
    // An empty name still counts as a request: "no" on IGS expects notify with "".
    if (outcome.notifyName)
        parts << QStringLiteral("notify \"%1\"").arg(*outcome.notifyName);
    return parts.join(QStringLiteral("; "));
}

kel::ConnectionRecord recordOn(const char* serverKind, const char* opponent = "bob")
{
    // The rows depend on these values: "ann" appears in the board lines, and "english" and "old
    // info" are what the dialogs show as current. An empty opponent stands for having none, as in
    // the row where "tell carol hi" is simply sent.
    kel::ConnectionRecord record;
    record.m_strServerKind = QLatin1String(serverKind);
    record.m_strUserId = QStringLiteral("ann");
    record.m_strOpponent = QLatin1String(opponent);
    record.m_strLanguage = QStringLiteral("english");
    record.m_strInfo = QStringLiteral("old info");
    record.m_bConnected = true;
    return record;
}

// One case of the table: the typed text, the server kind and opponent put into the record, and the
// describe() line that must come out. An empty expected string means that the command causes
// nothing at all.
struct RewriteRow
{
    const char* typed;
    const char* server;
    const char* opponent;
    const char* expected;
};

// Typed command -> everything it causes. The opponent is "bob" unless a row
// names another; the user is "ann".
const RewriteRow kRewriteRows[] = {
    // 1: the escape past every rule, even the list tabs.
    {"/// who", "IGS", "bob", "send \"who\" echo"},
    {"/// alias x", "IGS", "bob", "send \"alias x\" echo"},
    // 2: moves observe the game.
    {"moves 12", "IGS", "bob", "send \"observe 12\" silent; terminal \">> moves 12\\r\\n\""},
    {"mo   7", "NNGS", "bob", "send \"observe 7\" silent; terminal \">> moves 7\\r\\n\""},
    {"mov", "IGS", "bob", "send \"observe \" silent; terminal \">> moves \\r\\n\""},
    // 3: the language dialog on IGS only.
    {"language  korean ", "IGS", "bob", "ask language \"english\" -> \"korean\""},
    {"lan", "IGS", "bob", "ask language \"english\" -> \"\""},
    {"language korean", "NNGS", "bob", "send \"language korean\" echo"},
    // 4: aliases never reach the server.
    {"alias w who", "IGS", "bob", "ask alias"},
    {"ali", "WING", "bob", "ask alias"},
    // 5: the info dialog proposes what follows the word.
    {"info   plays on weekends", "IGS", "bob", "ask info \"old info\" -> \"plays on weekends\""},
    {"inf", "NNGS", "bob", "ask info \"old info\" -> \"\""},
    // 6: the notify window on IGS.
    {"notify  carol", "IGS", "bob", "notify \"carol\""},
    {"no", "IGS", "bob", "notify \"\""},
    {"notify carol", "LGS", "bob", "send \"notify carol\" echo"},
    // 7: messages; a bare request replaces the window's text.
    {"message", "IGS", "bob", "clear messages; send \"message\" silent"},
    {"message carol see you", "IGS", "bob", "send \"message carol see you\" silent"},
    // 8: say goes to the board the user plays on.
    {"say good luck", "IGS", "bob", "send \"say good luck\" silent; board -10 \"**ann**: good luck\\r\\n\""},
    {", thanks", "IGS", "bob", "send \", thanks\" silent; board -10 \"**ann**: thanks\\r\\n\""},
    {"s 12", "IGS", "bob", "send \"s 12\" echo"},
    // 9: kibitz needs a game and a message.
    {"kibitz", "IGS", "bob", "terminal \"Command not supported: kibitz\\r\\n\""},
    {"kibitz 12", "IGS", "bob", "send \"kibitz 12\" echo"},
    {"kibitz  12   nice move", "IGS", "bob",
     "send \"kibitz  12   nice move\" silent; board 12 \"**ann**: nice move\\r\\n\""},
    // 10: a tell to the opponent goes to the board, addressee included.
    {"tell bob well played", "IGS", "bob",
     "send \"tell bob well played\" silent; board -10 \"**ann**: bob well played\\r\\n\""},
    {". bob hi", "IGS", "bob", "send \". bob hi\" silent; board -10 \"**ann**: bob hi\\r\\n\""},
    {"tell bobby hi", "IGS", "bob", "send \"tell bobby hi\" echo"},
    {"tell carol hi", "IGS", "", "send \"tell carol hi\" echo"},
    {"tell", "IGS", "", "send \"tell\" echo"},
    // 11: yell, and channels.
    {"yell anyone here?", "IGS", "bob", "send \"yell anyone here?\" echo"},
    {"yell \\12", "IGS", "bob", "channel 12; send \"yell \\12\" echo"},
    {"yell \\-1", "IGS", "bob", "channel -1; send \"yell \\-1\" echo"},
    {"; \\-1", "IGS", "bob", "channel -1; send \"yell \\-1\" echo"},
    {"yell \\-1 bye all", "IGS", "bob", "channel -1; send \"yell \\-1\" echo"},
    {"yell \\abc", "IGS", "bob", "channel 0; send \"yell \\abc\" echo"},
    // 12-17: the lists come forward.
    {"who", "IGS", "bob", "send \"who\" silent; tab 0"},
    {"whatever 5k-3k", "IGS", "bob", "send \"whatever 5k-3k\" silent; tab 0"},
    {"user", "IGS", "bob", "send \"user\" silent; tab 1"},
    {"games", "IGS", "bob", "send \"games\" silent; tab 2"},
    {"results", "IGS", "bob", "send \"results\" silent; tab 3"},
    {"stored -carol", "IGS", "bob", "send \"stored -carol\" silent; tab 4"},
    {"sgf carol-bob", "IGS", "bob", "send \"sgf carol-bob\" silent; tab 4"},
    // 18-20: answered by the client's windows.
    {"stats carol", "IGS", "bob", "send \"stats carol\" silent"},
    {"observe 44", "IGS", "bob", "send \"observe 44\" silent"},
    {"ob", "IGS", "bob", "send \"ob\" silent"},
    {"unobserve 44", "IGS", "bob", "send \"unobserve 44\" silent"},
    // 21-22: the game mode for the next game against oneself.
    {"load ann-bob", "IGS", "bob", "mode 1; send \"load ann-bob\" echo"},
    {"teach ann-bob-1", "IGS", "bob", "mode 2; send \"teach ann-bob-1\" echo"},
    {"teach 19", "IGS", "bob", "mode 1; send \"teach 19\" echo"},
    {"teach", "IGS", "bob", "mode 1; send \"teach\" echo"},
    // 23: nothing.
    {"", "IGS", "bob", ""},
    // 24: the rest, letter case included.
    {"Who", "IGS", "bob", "send \"Who\" echo"},
    {"sgfx", "IGS", "bob", "send \"sgfx\" echo"},
    {"stat carol", "IGS", "bob", "send \"stat carol\" echo"},
    {"quit", "IGS", "bob", "send \"quit\" echo"},
};

// Runs the table row by row. For example, "kibitz  12   nice move" is sent with its blanks
// untouched, while the board of game 12 gets only "nice move" behind the user's name. "; \-1" goes
// out as "yell \-1" and also sets the channel to -1. Near misses matter as much as matches: "tell
// bobby hi" must not count as a tell to "bob", and "Who" or "sgfx" must pass through as ordinary
// echoed commands.
TEST(CommandRewriter, EachTypedCommandCausesWhatItsRuleSays)
{
    for (const RewriteRow& row : kRewriteRows) {
        // A new record for each row keeps the rows independent, and as a named local it outlives
        // the rewriter built from it.
        const kel::ConnectionRecord record = recordOn(row.server, row.opponent);
        const kel::CommandRewriter rewriter(record);
        // Compares contents, since one side is a std::string. A mismatch does not stop the loop,
        // so the typed text and server are added to tell which row failed.
        EXPECT_EQ(describe(rewriter.rewrite(QString::fromUtf8(row.typed))).toStdString(), row.expected)
            << "typed: \"" << row.typed << "\" on " << row.server;
    }
}

// Covers the step after a dialog closes: the answer goes back to the rewriter, which returns the
// new value in the outcome, as the record here is const. "  korean " is trimmed before it is
// stored and sent. Empty answers differ: an empty language still sends "language " with its
// trailing blank, but a blank info sends and stores nothing.
TEST(CommandRewriter, DialogAnswersSendAndStoreTheNewValues)
{
    const kel::ConnectionRecord record = recordOn("IGS");
    const kel::CommandRewriter rewriter(record);
    const struct
    {
        CommandOutcome outcome;
        const char* expected;
    } rows[] = {
        {rewriter.languageChosen(QStringLiteral("  korean ")), "language \"korean\"; send \"language korean\" echo"},
        {rewriter.languageChosen(QStringLiteral("default")), "language \"default\"; send \"language default\" echo"},
        // Sent, but the record keeps only the languages the server offers.
        {rewriter.languageChosen(QStringLiteral("Korean")), "send \"language Korean\" echo"},
        {rewriter.languageChosen(QString()), "send \"language \" echo"},
        {rewriter.infoChosen(QStringLiteral("  plays on weekends ")),
         "info \"plays on weekends\"; send \"info plays on weekends\" echo"},
        {rewriter.infoChosen(QStringLiteral("   ")), ""},
        {rewriter.aliasConfirmed(), "send \"unalias\" silent"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(describe(row.outcome).toStdString(), row.expected);
}

// Leading blanks and one sign are accepted, and reading stops at the first character that is not a
// digit, so "  7x" gives 7 and "3 4" gives 3. Without digits the result is 0. Values outside the
// range of int stop at its limits; the lower one is written as -2147483647 - 1 because 2147483648
// itself does not fit in an int.
TEST(CommandRewriter, LeadingDecimalReadsLikeTheCLibrary)
{
    const struct
    {
        const char* text;
        int value;
    } rows[] = {
        {"12", 12},
        {"  7x", 7},
        {"-1", -1},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"3 4", 3},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(kel::leadingDecimal(QString::fromUtf8(row.text)), row.value) << row.text;
}

} // namespace
