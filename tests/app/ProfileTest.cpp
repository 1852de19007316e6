#include "app/Profile.h"

#include <gtest/gtest.h>

TEST(Profile, MissingValuesGiveDefaultsAndWritesReadBack)
{
    kel::Profile profile;
    const QString section = QStringLiteral("NNGS User guest");
    profile.remove(section, QStringLiteral("Toggle Quiet"));
    profile.remove(section, QStringLiteral("Info"));

    EXPECT_EQ(profile.readInt(section, QStringLiteral("Toggle Quiet"), 7), 7);
    EXPECT_EQ(profile.readText(section, QStringLiteral("Info"), QStringLiteral("Old info not available")),
              QStringLiteral("Old info not available"));

    profile.writeInt(section, QStringLiteral("Toggle Quiet"), 1);
    profile.writeText(section, QStringLiteral("Info"), QStringLiteral("Hello, world"));
    EXPECT_EQ(kel::Profile().readInt(section, QStringLiteral("Toggle Quiet"), 0), 1);
    EXPECT_EQ(kel::Profile().readText(section, QStringLiteral("Info"), QString()),
              QStringLiteral("Hello, world"));
}

TEST(Profile, TextInAnIntegerKeyReadsAsTheDefault)
{
    kel::Profile profile;
    profile.writeText(QStringLiteral("Kelvara Defaults"), QStringLiteral("Run Counter"), QStringLiteral("many"));
    EXPECT_EQ(profile.readInt(QStringLiteral("Kelvara Defaults"), QStringLiteral("Run Counter"), 0), 0);
}
