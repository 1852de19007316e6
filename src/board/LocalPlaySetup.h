#pragma once

#include "board/GtpClient.h"

#include <QString>
#include <QStringList>

namespace kel {

class Profile;

// Who plays the user in a local game.
enum class LocalOpponentKind { Zelko, Gtp };

// The selections of the six lists of the local-play setup dialog, as
// zero-based indexes; all 0 when the dialog opens.
struct LocalPlayChoice
{
    int strength = 0;
    int time = 0;
    int colour = 0;
    int size = 0;
    int handicap = 0;
    int komi = 0;
};

// The dialog's opponent: 0 zelko98, 1 a GTP engine with its command line and
// level. The profile keeps it from one game to the next.
struct OpponentChoice
{
    int opponent = 0;
    QString engineCommand;
    int engineLevel = 10;
};

// A Go engine that speaks GTP, as a local game runs it.
struct GtpEngineSettings
{
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;

    QString commandLine;
    int level = 10; // sent by "level" when the engine knows the command
    // The commands written before its first answer.
    int startupTimeoutMs = GtpClient::kStartupTimeoutMs;
    // Every later command but these two:
    int commandTimeoutMs = GtpClient::kDefaultTimeoutMs;
    int moveTimeoutMs = 10 * 60000; // "genmove" may think
    int statusTimeoutMs = 60000;    // "final_status_list", while the count waits for it
};

// What a local game starts with.
struct LocalGameSettings
{
    int engineStrength = 30; // the engine's first argument (kyu)
    int engineSeconds = 20;  // its second (average seconds per move)
    int myColour = -1;       // 1 the user plays Black, -1 White
    int boardSize = 19;
    int handicap = 0;
    double komi = 5.5;
    LocalOpponentKind opponent = LocalOpponentKind::Zelko;
    GtpEngineSettings gtp;
    QString opponentName = QStringLiteral("ambrix"); // the board's name for the opponent
};

// The items of the dialog's lists, in order.
namespace localPlayItems {
QStringList strength();
QStringList time();
QStringList colour();
QStringList size();
QStringList handicap();
QStringList komi();
} // namespace localPlayItems

// The selections turned into settings; an index outside a list gives the
// list's default (White, 19, no handicap, komi 5.5). The engine always gets
// 30 and 20 whatever the first two lists say; a level outside the engine
// levels is brought within them.
LocalGameSettings settingsFromChoice(const LocalPlayChoice& choice,
                                     const OpponentChoice& opponent = {});

// The engine's command line proposed while the profile holds none: GNU Go
// when it is installed, otherwise nothing.
QString defaultEngineCommand();
// The opponent the dialog opens with, as the profile keeps it.
OpponentChoice rememberedOpponent(const Profile& profile);
void rememberOpponent(Profile& profile, const OpponentChoice& choice);

// The handicap a local game can place on a board of this size: none on a
// board below 5, above 19 or of even size, at most 9; the message says what
// was corrected (empty when nothing was).
struct LocalHandicapCheck
{
    int handicap = 0;
    QString message;
};
LocalHandicapCheck checkLocalHandicap(int boardSize, int handicap);

} // namespace kel
