/*
 * Checks how terminal lines are sorted into tells, shouts, yells and the rest, and how speaker,
 * channel and printable text are taken from them. Kind and speaker come from two separate
 * functions, so the table tests both on the same line and keeps them in agreement.
 */
#include "server/terminal/TerminalLine.h"

#include <gtest/gtest.h>

namespace {

using kel::TerminalLineKind;

TEST(TerminalLine, ClassifiesByTheFirstCharactersAndFindsTheSpeaker)
{
    // Kind and speaker can differ in outcome: a tell without its closing asterisk is still a tell
    // but has no speaker. A yell without a second colon takes the rest of the line as its speaker.
    const struct
    {
        const char* line;
        TerminalLineKind kind;
        const char* speaker;
    } rows[] = {
        // Tells; two asterisks are the user's own chat echo.
        {"*fenwick*: hi, would you like a 19x19 game?", TerminalLineKind::Tell, "fenwick"},
        {"*SYSTEM*: bob requests undo.", TerminalLineKind::Tell, "SYSTEM"},
        {"**ann**: good luck", TerminalLineKind::None, ""},
        {"*", TerminalLineKind::Tell, ""},
        {"*fenwick no closing mark", TerminalLineKind::Tell, ""},
        // Shouts; the server's own "!!" broadcasts are not a player's.
        {"!oyamada!: anyone 12k for a teaching game?", TerminalLineKind::Shout, "oyamada"},
        {"!!*Pandanet*!!: The server will restart at 05:00 JST.", TerminalLineKind::None, ""},
        // Yells: a channel of one or two characters, then the name.
        {"20:hakusan: anyone reviewing game 131?", TerminalLineKind::Yell, "hakusan"},
        {"5:kestrel: hello", TerminalLineKind::Yell, "kestrel"},
        {" 5:kestrel: hello", TerminalLineKind::Yell, "kestrel"},
        {"7:no second colon", TerminalLineKind::Yell, "no second colon"},
        {"123:kestrel: hello", TerminalLineKind::None, ""},
        // Everything else.
        {">> who", TerminalLineKind::None, ""},
        {"TELL: *odd* line", TerminalLineKind::None, ""},
        {"", TerminalLineKind::None, ""},
        {"a", TerminalLineKind::None, ""},
    };
    // The row's text is streamed into both checks, so a failure shows which line was misread.
    for (const auto& row : rows) {
        const QString line = QString::fromUtf8(row.line);
        EXPECT_EQ(kel::classifyTerminalLine(line), row.kind) << row.line;
        EXPECT_EQ(kel::terminalLineSpeaker(line).toStdString(), row.speaker) << row.line;
    }
}

TEST(TerminalLine, YellChannelIsTheTextBeforeTheFirstColon)
{
    EXPECT_EQ(kel::yellChannel(u"20:hakusan: hi"), QStringLiteral("20"));
    // The padding space before a one-digit channel is dropped, so " 5" gives "5".
    EXPECT_EQ(kel::yellChannel(u" 5:kestrel: hi"), QStringLiteral("5"));
}

TEST(TerminalLine, PlainTextKeepsLineFeedsAndTabsOnly)
{
    // Carriage returns vanish even when doubled, so "\r\r\n" leaves a single line feed; the bell
    // and escape characters go as well.
    EXPECT_EQ(kel::plainTerminalText(u"one\r\ntwo\r\r\n\x07three\tfour\x1b"), QStringLiteral("one\ntwo\nthree\tfour"));
    // C1 controls go too; letters of every script stay.
    EXPECT_EQ(kel::plainTerminalText(u"\u0085바둑 go"), QString::fromUtf8("바둑 go"));
}

} // namespace
