#pragma once

#include <QString>

#include <array>

namespace kel {

// The "Game is titled:" texts already applied to a board. IGS repeats a game's
// title line with every refresh of the game; a title already applied is not
// applied again. Twenty texts are remembered for the life of the program;
// once all slots are taken, new titles are applied every time.
class GameTitles
{
public:
    static constexpr int Slots = 20;

    // True when the title text is to be applied now.
    bool take(const QString& text);

private:
    std::array<QString, Slots> m_slots;
};

} // namespace kel
