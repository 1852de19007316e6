#pragma once

#include <QRect>
#include <QString>

namespace kel {

class Profile;

// Where the main window was and how it was shown, as kept in the profile
// section "Frame Window".
struct FramePlacement
{
    bool iconic = false;    // minimised at exit
    bool maximized = false; // maximised, or to be restored maximised
    QRect normal;           // the window's rectangle when neither

    bool operator==(const FramePlacement& other) const
    {
        return iconic == other.iconic && maximized == other.maximized && normal == other.normal;
    }
};

// "%04d %04d %04d %04d": left, top, right, bottom, right and bottom being the
// first column and row past the rectangle.
QString formatRectangle(const QRect& rect);
// Reads the four numbers back; an unreadable number reads as 0.
QRect parseRectangle(const QString& text);

// 80 % of the screen in each direction (fraction dropped), centred on it.
QRect defaultFrameRectangle(const QRect& screen);

// The saved placement. A saved rectangle that is too small to use or lies
// wholly outside `desktop` (all screens) gives way to the default rectangle
// on `screen`.
FramePlacement readFramePlacement(const Profile& profile, const QRect& screen,
                                  const QRect& desktop);
void writeFramePlacement(Profile& profile, const FramePlacement& placement);

// The size of the terminal area (terminal and command line) saved as
// "Terminal"; half of `client` when none is saved or the saved text gives
// no area.
QSize readTerminalArea(const Profile& profile, const QSize& client);
void writeTerminalArea(Profile& profile, const QSize& area);

} // namespace kel
