/*
 * Holds the values behind the setup lists and turns selections into game settings. The size and
 * handicap arrays feed both the item texts and the lookup, so a list position and its value cannot
 * drift apart. The remembered opponent goes through the profile as plain values, which are brought
 * into range when they are read back. settingsFromChoice() accepts a handicap with whatever board
 * size it comes with; checkLocalHandicap() is the separate test of the pair.
 */
#include "board/LocalPlaySetup.h"

#include "board/GtpClient.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace kel {

namespace {

constexpr std::array<int, 9> kSizes = {19, 17, 15, 13, 11, 9, 7, 5, 3};
// There is no entry for 1, so index and value part after the first: index 1 means 2 stones and
// index 8 means 9.
constexpr std::array<int, 9> kHandicaps = {0, 2, 3, 4, 5, 6, 7, 8, 9};

// An index of -1, which a combo box gives when nothing is selected, ends in the fallback like one
// past the end.
template <size_t N>
int pick(const std::array<int, N>& values, int index, int fallback)
{
    return index >= 0 && index < static_cast<int>(N) ? values[static_cast<size_t>(index)]
                                                     : fallback;
}

template <size_t N>
QStringList textsOf(const std::array<int, N>& values)
{
    QStringList texts;
    for (const int value : values)
        texts.append(QString::number(value));
    return texts;
}

} // namespace

namespace localPlayItems {
QStringList strength()
{
    return {QStringLiteral("30")};
}
QStringList time()
{
    return {QStringLiteral("20")};
}
QStringList colour()
{
    return {QStringLiteral("W"), QStringLiteral("B")};
}
QStringList size()
{
    return textsOf(kSizes);
}
QStringList handicap()
{
    return textsOf(kHandicaps);
}
QStringList komi()
{
    return {QStringLiteral("5.5"), QStringLiteral("0.5")};
}
} // namespace localPlayItems

// Colour 1, size 3 and handicap 1, for example, give Black, a board of 13 and 2 stones.
LocalGameSettings settingsFromChoice(const LocalPlayChoice& choice, const OpponentChoice& opponent)
{
    LocalGameSettings settings;
    settings.myColour = choice.colour == 1 ? 1 : -1;
    settings.boardSize = pick(kSizes, choice.size, 19);
    settings.handicap = pick(kHandicaps, choice.handicap, 0);
    settings.komi = choice.komi == 1 ? 0.5 : 5.5;
    settings.opponent = opponent.opponent == 1 ? LocalOpponentKind::Gtp : LocalOpponentKind::Zelko;
    settings.gtp.commandLine = opponent.engineCommand.trimmed();
    settings.gtp.level = std::clamp(opponent.engineLevel, GtpEngineSettings::kMinLevel,
                                    GtpEngineSettings::kMaxLevel);
    return settings;
}

QString defaultEngineCommand()
{
    return GtpClient::findProgram(QStringLiteral("gnugo")).isEmpty()
               ? QString()
               : QStringLiteral("gnugo --mode gtp --level 10");
}

OpponentChoice rememberedOpponent(const Profile& profile)
{
    namespace keys = settings::localPlay;
    OpponentChoice choice;
    choice.opponent = profile.read(keys::Opponent) == 1 ? 1 : 0;
    choice.engineCommand = profile.read(keys::EngineCommand);
    // A command of blanks counts as none, so clearing the field brings the default back next time.
    if (choice.engineCommand.trimmed().isEmpty())
        choice.engineCommand = defaultEngineCommand();
    choice.engineLevel = std::clamp(profile.read(keys::EngineLevel), GtpEngineSettings::kMinLevel,
                                    GtpEngineSettings::kMaxLevel);
    return choice;
}

void rememberOpponent(Profile& profile, const OpponentChoice& choice)
{
    namespace keys = settings::localPlay;
    profile.write(keys::Opponent, choice.opponent);
    profile.write(keys::EngineCommand, choice.engineCommand.trimmed());
    // Stored as given; rememberedOpponent() clamps it on the way back.
    profile.write(keys::EngineLevel, choice.engineLevel);
}

LocalHandicapCheck checkLocalHandicap(int boardSize, int handicap)
{
    // Tested first, so that a board of 4 without handicap passes with no message.
    if (handicap <= 0)
        return {0, {}};
    if (boardSize < 5 || boardSize > 19 || boardSize % 2 == 0)
        return {0, QCoreApplication::translate("kel::LocalPlaySetup",
                                               "No handicap game in small board")};
    // Comes after the size test: 12 stones become 9 on a board of 19 but 0 on a board of 8.
    if (handicap > 9)
        return {9, QCoreApplication::translate("kel::LocalPlaySetup",
                                               "Cannot handle more than 9 handicap stones")};
    return {handicap, {}};
}

} // namespace kel
