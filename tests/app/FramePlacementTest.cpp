/*
 * Tests the frame's placement functions: the text form of a rectangle, the default for a given
 * screen, and the round trip of frame and terminal sizes through the profile. The tests that use
 * the profile remove the frame's keys first, because there is no fixture to empty it between them.
 */
#include "app/FramePlacement.h"
#include "common/Profile.h"

#include <gtest/gtest.h>

namespace {

const QRect screen(0, 0, 1280, 800);

void clearFrameWindow(kel::Profile& profile)
{
    for (const char* key : {"Iconic", "Maximized", "Rectangle", "Terminal"})
        profile.remove(QStringLiteral("Frame Window"), QLatin1String(key));
}

} // namespace

// The last two fields are the right and bottom edges, not the size: 128 + 1024 gives 1152 and 80 +
// 640 gives 720. A minus sign takes one of the four places, so -8 becomes "-008".
TEST(FramePlacement, RectangleTextHasFourFieldsOfFourDigitsAndReadsBack)
{
    const struct
    {
        QRect rect;
        const char* text;
    } table[] = {
        {QRect(QPoint(128, 80), QSize(1024, 640)), "0128 0080 1152 0720"},
        {QRect(QPoint(0, 0), QSize(7, 9)), "0000 0000 0007 0009"},
        {QRect(QPoint(-8, -30), QSize(1296, 830)), "-008 -030 1288 0800"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(kel::formatRectangle(row.rect), QLatin1String(row.text));
        EXPECT_EQ(kel::parseRectangle(QLatin1String(row.text)), row.rect) << row.text;
    }
    // Numbers wider than their field (very large desktops) still read back.
    const QRect wide(QPoint(10240, 0), QSize(2560, 1440));
    // The right edge is 10240 + 2560 = 12800, five digits, so the fields cannot be read by fixed
    // column.
    EXPECT_EQ(kel::parseRectangle(kel::formatRectangle(wide)), wide);
    // Unreadable fields read as 0.
    EXPECT_EQ(kel::parseRectangle(QStringLiteral("0100 abcd 0300")), QRect(QPoint(100, 0), QPoint(299, -1)));
}

TEST(FramePlacement, DefaultIsFourFifthsOfTheScreenCentred)
{
    // Four fifths of 1280 by 800 is 1024 by 640, which leaves margins of 128 and 80. For the
    // second screen, 1092.8 becomes 1092 and the left margin is (1366 - 1092) / 2 = 137.
    EXPECT_EQ(kel::defaultFrameRectangle(screen), QRect(128, 80, 1024, 640));
    // Fractions are dropped; a screen that does not start at 0 is honoured.
    EXPECT_EQ(kel::defaultFrameRectangle(QRect(1920, 0, 1366, 768)), QRect(1920 + 137, 77, 1092, 614));
}

TEST(FramePlacement, EmptyOrDamagedProfileGivesTheDefaultPlacement)
{
    kel::Profile profile;
    clearFrameWindow(profile);
    const kel::FramePlacement empty = kel::readFramePlacement(profile, screen, screen);
    EXPECT_FALSE(empty.iconic);
    EXPECT_FALSE(empty.maximized);
    EXPECT_EQ(empty.normal, kel::defaultFrameRectangle(screen));

    // In order: no numbers, no size, edges reversed, a place far off the screen, and a frame 40
    // wide and 890 high.
    for (const char* damaged :
         {"garbage", "0000 0000 0000 0000", "0500 0500 0400 0400", "5000 5000 5800 5600", "0010 0010 0050 0900"}) {
        profile.write(kel::settings::frame::Rectangle, QLatin1String(damaged));
        EXPECT_EQ(kel::readFramePlacement(profile, screen, screen).normal, kel::defaultFrameRectangle(screen))
            << damaged;
    }
}

TEST(FramePlacement, WrittenPlacementReadsBack)
{
    kel::Profile profile;
    clearFrameWindow(profile);
    // Covers the four combinations of the flags; the last rectangle starts at -10, so a frame
    // slightly off the screen is kept.
    const kel::FramePlacement placements[] = {
        {false, false, QRect(QPoint(30, 40), QSize(900, 600))},
        {false, true, QRect(QPoint(0, 0), QSize(640, 480))},
        {true, true, QRect(QPoint(100, 50), QSize(800, 700))},
        {true, false, QRect(QPoint(-10, 5), QSize(700, 500))},
    };
    for (const kel::FramePlacement& placement : placements) {
        kel::writeFramePlacement(profile, placement);
        EXPECT_EQ(kel::readFramePlacement(profile, screen, screen), placement);
    }
}

TEST(FramePlacement, TerminalAreaIsHalfTheClientUntilOneIsSaved)
{
    kel::Profile profile;
    clearFrameWindow(profile);
    // Half of 1001 is rounded down to 500.
    EXPECT_EQ(kel::readTerminalArea(profile, QSize(1001, 640)), QSize(500, 320));
    kel::writeTerminalArea(profile, QSize(420, 310));
    // The size is stored as a rectangle at 0, 0, in the same text form as the frame's.
    EXPECT_EQ(profile.read(kel::settings::frame::Terminal), QStringLiteral("0000 0000 0420 0310"));
    EXPECT_EQ(kel::readTerminalArea(profile, QSize(1000, 640)), QSize(420, 310));
    // Unreadable text counts as nothing saved, so half the client area is used again.
    profile.write(kel::settings::frame::Terminal, QStringLiteral("rubbish"));
    EXPECT_EQ(kel::readTerminalArea(profile, QSize(1000, 640)), QSize(500, 320));
}
