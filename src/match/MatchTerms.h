#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// The terms of a match as the match request window holds them: whom to play,
// the colour the user plays (or "auto"), board size, time in minutes,
// byo-yomi time in minutes and the stones of a byo-yomi period.
struct MatchTerms
{
    QString opponent;
    QString colour = QStringLiteral("B");
    int size = 19;
    int time = 1;
    int byoyomiTime = 10;
    int byoyomiStones = 25;

    // The stones the server's match command always implies.
    static constexpr int StandardStones = 25;

    // The longest texts and the ranges of the numbers the window accepts.
    static constexpr int OpponentLimit = 40;
    static constexpr int ColourLimit = 4;
    struct Range
    {
        int minimum;
        int maximum;
    };
    static constexpr Range SizeRange{2, 19};
    static constexpr Range TimeRange{0, 1000};
    static constexpr Range ByoyomiTimeRange{0, 500};
    static constexpr Range ByoyomiStonesRange{1, 100};
};

// The terms `current` becomes when a terms text arrives: "opponent colour
// size time byo-yomi-time [stones]". A field "?" keeps its current value, a
// missing stones field is the standard 25, and numbers are read up to their
// first non-digit, texts cut to their limits. Fields are separated by runs
// of blanks; a field the text stops short of keeps its current value too.
MatchTerms withTermsText(const MatchTerms& current, QStringView text);

} // namespace kel
