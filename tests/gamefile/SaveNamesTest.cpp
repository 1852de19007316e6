/*
 * Checks the file name SaveNames proposes for a board. The board's own path wins; otherwise the
 * two players' names are joined, and an untitled name with a running number stands in when a name
 * is missing or nothing usable is left. The SaveNames object carries that number from call to
 * call, so tests that expect number 01 start with a fresh one.
 */
#include "gamefile/SaveNames.h"

#include <QStringList>

#include <gtest/gtest.h>

using kel::SaveNames;

TEST(SaveNames, TheBoardsOwnFileComesFirst)
{
    SaveNames names;
    EXPECT_EQ(names.propose(QStringLiteral("/home/ann/games/old one.sgf"), QStringLiteral("w"), QStringLiteral("b")),
              QStringLiteral("/home/ann/games/old one.sgf"));
    // No untitled number was used up.
    EXPECT_EQ(names.propose(QString(), QString(), QString()), QStringLiteral("untitledgame01.sgf"));
}

TEST(SaveNames, GamesWithoutBothNamesAreNumberedForTheProcess)
{
    SaveNames names;
    QStringList proposed;
    // Odd rounds pass a white name alone. One name is not enough, and such calls draw on the same
    // count as those with no name.
    for (int i = 0; i < 11; ++i)
        proposed.append(names.propose(QString(), i % 2 ? QStringLiteral("w") : QString(), QString()));
    EXPECT_EQ(proposed.first(), QStringLiteral("untitledgame01.sgf"));
    EXPECT_EQ(proposed[1], QStringLiteral("untitledgame02.sgf"));
    EXPECT_EQ(proposed[8], QStringLiteral("untitledgame09.sgf"));
    EXPECT_EQ(proposed[9], QStringLiteral("untitledgame10.sgf"));
    EXPECT_EQ(proposed[10], QStringLiteral("untitledgame11.sgf"));
    EXPECT_EQ(names.propose(QString(), QString(), QStringLiteral("b")), QStringLiteral("untitledgame12.sgf"));
}

TEST(SaveNames, WhiteAndBlackAreJoinedAndCutBeforeTheFirstUnwantedCharacter)
{
    // A mark ending white's name takes the last character off both names, so "bob" turns into
    // "bo". The cut is made in the joined text: "ann lee-bob" ends at the blank and loses black's
    // name too, while "alice-b/c" keeps "alice-b". The suffix is added after the cut.
    const struct
    {
        const char* white;
        const char* black;
        const char* name;
    } cases[] = {
        {"alice", "bob", "alice-bob.sgf"},
        {"alice*", "bob*", "alice-bob.sgf"}, // rank marks on both names
        {"alice*", "bob", "alice-bo.sgf"},   // white's mark decides for both
        {"alice", "bob*", "alice-bob*.sgf"}, // black's alone does not
        {"ann lee", "bob", "ann.sgf"},       // cut at a blank
        {"ann#2", "bob", "ann.sgf"},
        {"a%b", "c", "a.sgf"},
        {"a;b", "c", "a.sgf"},
        {"alice", "b/c", "alice-b.sgf"},
        {"alice", "b\\c", "alice-b.sgf"},
        {"이창호", "趙治勲", "이창호-趙治勲.sgf"},
    };
    for (const auto& c : cases) {
        SaveNames names;
        EXPECT_EQ(names.propose(QString(), QString::fromUtf8(c.white), QString::fromUtf8(c.black)),
                  QString::fromUtf8(c.name))
            << c.white << " " << c.black;
    }
}

TEST(SaveNames, ANameCutToNothingBecomesAnUntitledOne)
{
    SaveNames names;
    // The blank is the first character, so the cut leaves an empty name although both players are
    // known.
    EXPECT_EQ(names.propose(QString(), QStringLiteral(" alice"), QStringLiteral("bob")),
              QStringLiteral("untitledgame01.sgf"));
}
