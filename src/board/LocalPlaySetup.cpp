/*
 * Supplies the item texts of the setup lists and turns selected positions into game settings. Size
 * and handicap use one array for both the texts and the lookup, while colour and komi are decoded
 * by hand and must change together with their lists. settingsFromChoice does not apply
 * checkLocalHandicap, so its handicap may not fit the chosen board size.
 */
#include "board/LocalPlaySetup.h"

#include <array>

namespace kel {

namespace {

constexpr std::array<int, 9> kSizes = {19, 17, 15, 13, 11, 9, 7, 5, 3};
constexpr std::array<int, 9> kHandicaps = {0, 2, 3, 4, 5, 6, 7, 8, 9};

template <size_t N>
int pick(const std::array<int, N>& values, int index, int fallback)
{
    // The range test comes before the cast, since a negative index would become a huge size_t.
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

LocalGameSettings settingsFromChoice(const LocalPlayChoice& choice)
{
    LocalGameSettings settings;
    settings.myColour = choice.colour == 1 ? 1 : -1;
    settings.boardSize = pick(kSizes, choice.size, 19);
    settings.handicap = pick(kHandicaps, choice.handicap, 0);
    settings.komi = choice.komi == 1 ? 0.5 : 5.5;
    return settings;
}

LocalHandicapCheck checkLocalHandicap(int boardSize, int handicap)
{
    if (handicap <= 0)
        return {0, {}};
    // The size test comes before the cap: 12 stones on a 4 x 4 board give 0, on 19 x 19 they give
    // 9.
    if (boardSize < 5 || boardSize > 19 || boardSize % 2 == 0)
        return {0, QStringLiteral("No handicap game in small board")};
    if (handicap > 9)
        return {9, QStringLiteral("Cannot handle more than 9 handicap stones")};
    return {handicap, {}};
}

} // namespace kel
