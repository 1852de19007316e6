#pragma once

#include <QString>
#include <QStringList>

namespace kel {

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

// What a local game starts with.
struct LocalGameSettings
{
    int engineStrength = 30; // the engine's first argument (kyu)
    int engineSeconds = 20;  // its second (average seconds per move)
    int myColour = -1;       // 1 the user plays Black, -1 White
    int boardSize = 19;
    int handicap = 0;
    double komi = 5.5;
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
// 30 and 20 whatever the first two lists say.
LocalGameSettings settingsFromChoice(const LocalPlayChoice& choice);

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
