/*
 * Pins down the texts, delays and intervals that the board's command builders produce, including
 * how IGS and other server kinds differ.
 */
#include "board/BoardCommands.h"

#include <gtest/gtest.h>

using namespace kel;
namespace bc = kel::BoardCommands;

TEST(BoardCommands, TextsByServerKind)
{
    EXPECT_EQ(bc::refresh(QStringLiteral("IGS"), 12),
              (QList<BoardCommand>{{QStringLiteral("moves 12"), 300}, {QStringLiteral("refresh 12"), 300}}));
    EXPECT_EQ(bc::refresh(QStringLiteral("NNGS"), 12),
              (QList<BoardCommand>{{QStringLiteral("time 12"), 300}, {QStringLiteral("refresh 12"), 300}}));
    // The asterisk after a name is dropped, and IGS gets a dash before the name where WING gets
    // none: "mabuchi*" becomes "-mabuchi".
    EXPECT_EQ(bc::result(QStringLiteral("IGS"), QStringLiteral("mabuchi*")).first().text,
              QStringLiteral("result -mabuchi"));
    EXPECT_EQ(bc::result(QStringLiteral("WING"), QStringLiteral("mabuchi")).first().text,
              QStringLiteral("result mabuchi"));
    EXPECT_EQ(bc::stored(QStringLiteral("IGS"), QStringLiteral("bob")).first().text, QStringLiteral("stored -bob"));
    // The name ends at the asterisk, so the rank behind it goes too: "sorano*4d" gives "sorano".
    EXPECT_EQ(bc::stats(QStringLiteral("sorano*4d")).first().text, QStringLiteral("stats sorano"));
    EXPECT_TRUE(bc::stats(QString()).isEmpty()) << "no opponent known: nothing is sent";
    EXPECT_EQ(bc::unobserve(7).text, QStringLiteral("unobserve 7"));
    EXPECT_EQ(bc::observers(7).text, QStringLiteral("all 7"));
    EXPECT_EQ(bc::withArgument(QStringLiteral("komi"), QStringLiteral("6.5")),
              (QList<BoardCommand>{{QStringLiteral("komi 6.5"), 0, true}}));
    EXPECT_TRUE(bc::withArgument(QStringLiteral("title"), QString()).isEmpty());
    // Both intervals take seconds and return milliseconds slightly above the round value: 5 gives
    // 5073 here and 5059 for continuous play.
    EXPECT_EQ(bc::autoForwardIntervalMs(5), 5073);
    EXPECT_EQ(bc::continuousPlayIntervalMs(5), 5059);
}
