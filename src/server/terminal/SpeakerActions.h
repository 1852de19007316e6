#pragma once

#include "common/ChatOpening.h"
#include "common/MatchRequestKind.h"
#include "server/terminal/TerminalLine.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

struct ConnectionRecord;

// The chat window a click on the speaker button of a line opens: a tell to
// the speaker, a shout, or a yell on the line's channel, with an empty
// message. Nothing for a line of no chat kind.
std::optional<ChatOpening> chatOpeningForLine(QStringView line);

// The terminal context menu's "Tell": a tell to the speaker with a greeting
// ready to send, all selected.
ChatOpening greetingFor(const QString& speaker);

// The terminal context menu's "Match": the terms text from the match defaults
// and the request kind.
struct MatchRequest
{
    QString terms;
    MatchRequestKind kind = MatchRequestKind::OwnMatch;
};
MatchRequest matchRequestFor(const QString& speaker, const ConnectionRecord& record);

// The statistics, results and stored-games requests about a player; results
// and stored games take a "-" before the name on IGS.
enum class SpeakerQuery { Stats, Results, Stored };
QString speakerQueryCommand(SpeakerQuery query, const QString& speaker,
                            const ConnectionRecord& record);

} // namespace kel
