#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// What a terminal line is, judged by its first characters; the values are the
// server's line codes of the chat kinds.
enum class TerminalLineKind {
    None = 0,
    Shout = 21, // "!name!: ..."
    Tell = 24,  // "*name*: ..."
    Yell = 32,  // "20:name: ..." (a channel of one or two characters before the colon)
};

// A line beginning with one "*" is a tell (two are the user's own chat echo),
// otherwise one beginning with one "!" a shout, otherwise one with a ":" at
// position 1 or 2 a yell.
TerminalLineKind classifyTerminalLine(QStringView line);

// The player who spoke the line: the name between the two "*" of a tell or the
// two "!" of a shout, the name between the channel's colon and the next colon
// of a yell. Empty for other lines and for a tell or shout whose closing mark
// is missing.
QString terminalLineSpeaker(QStringView line);

// A server or client text as the pane keeps it: lines end in "\n"; carriage
// returns, bells and the other control characters but the tab are dropped.
QString plainTerminalText(QStringView text);

// The channel of a yell line: the text before its first ":", leading spaces
// removed.
QString yellChannel(QStringView line);

} // namespace kel
