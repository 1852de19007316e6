// Real professional games replayed stone by stone through the record's rules,
// checked after every move against a plain board-array implementation of the
// same rules.
#include "board/MoveRecord.h"

#include "support/TestData.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cctype>

using namespace kel;

namespace {

// The main line's moves up to the first pass; these records have no variations.
std::vector<BoardPoint> mainLine(const QByteArray& sgf)
{
    std::vector<BoardPoint> moves;
    // The semicolon must stand directly before B or W, so properties such as AB or BL do not
    // match. The value may be empty, which lets a pass written B[] match too.
    static const QRegularExpression move(QStringLiteral(";\\s*([BW])\\[([a-z]*)\\]"));
    auto it = move.globalMatch(QString::fromLatin1(sgf));
    while (it.hasNext()) {
        const QString point = it.next().captured(2);
        // SGF writes a pass as an empty value or, on 19 lines, as tt; either ends the replay. The
        // colour letter is dropped, so the caller has to take the turns from the record.
        if (point.size() != 2 || point == QLatin1String("tt"))
            break;
        // Letters count from a, column first: pd becomes x 15, y 3.
        moves.push_back({point.at(0).unicode() - 'a', point.at(1).unicode() - 'a'});
    }
    return moves;
}

// The reference: a board array, flood fill, capture of liberty-less neighbours.
class ReferenceBoard
{
public:
    int blackCaptures = 0; // White stones taken by Black
    int whiteCaptures = 0;
    // Indexed x first, with 0 for an empty point. The two colours are each other's negative, which
    // play relies on to recognise the opponent.
    int at[19][19] = {};

    void play(BoardPoint p, int colour)
    {
        at[p.x][p.y] = colour;
        // Opposing groups go without a look at the new stone's own liberties, so this board judges
        // no move and depends on the record to have accepted it. A group touched from two sides
        // counts once: after its removal the second neighbour reads 0.
        for (BoardPoint q : neighbours(p)) {
            if (at[q.x][q.y] == -colour && !hasLiberty(q)) {
                const int taken = removeGroup(q);
                (colour == kBlack ? blackCaptures : whiteCaptures) += taken;
            }
        }
    }

private:
    static std::vector<BoardPoint> neighbours(BoardPoint p)
    {
        std::vector<BoardPoint> result;
        for (BoardPoint q :
             {BoardPoint{p.x - 1, p.y}, BoardPoint{p.x + 1, p.y}, BoardPoint{p.x, p.y - 1}, BoardPoint{p.x, p.y + 1}})
            if (q.isOn(19))
                result.push_back(q);
        return result;
    }

    std::vector<BoardPoint> group(BoardPoint start) const
    {
        std::vector<BoardPoint> members{start};
        bool seen[19][19] = {};
        seen[start.x][start.y] = true;
        // The vector is the result and the queue at once. It grows while it is walked, hence the
        // index: push_back may move the elements and would invalidate iterators.
        for (size_t i = 0; i < members.size(); ++i)
            for (BoardPoint q : neighbours(members[i]))
                if (!seen[q.x][q.y] && at[q.x][q.y] == at[start.x][start.y]) {
                    seen[q.x][q.y] = true;
                    members.push_back(q);
                }
        return members;
    }

    bool hasLiberty(BoardPoint p) const
    {
        for (BoardPoint member : group(p))
            for (BoardPoint q : neighbours(member))
                if (at[q.x][q.y] == 0)
                    return true;
        return false;
    }

    int removeGroup(BoardPoint p)
    {
        // The group is gathered whole before a point is cleared, because the search compares with
        // the colour still standing at p.
        const std::vector<BoardPoint> members = group(p);
        for (BoardPoint member : members)
            at[member.x][member.y] = 0;
        return static_cast<int>(members.size());
    }
};

struct Game
{
    const char* file;
    // Moves expected before the first pass, so a parse that stops early fails instead of replaying
    // a shorter game.
    size_t moves;
};

class GameReplay : public testing::TestWithParam<Game>
{};

} // namespace

TEST_P(GameReplay, EveryMoveIsAcceptedAndEveryPositionMatches)
{
    const std::vector<BoardPoint> moves = mainLine(test::readData(QLatin1String(GetParam().file)));
    ASSERT_EQ(moves.size(), GetParam().moves);

    MoveRecord record;
    ReferenceBoard reference;
    for (size_t i = 0; i < moves.size(); ++i) {
        // Read before the stone is placed, since it has to be the colour of this move and not of
        // the next.
        const int colour = record.colourToMove();
        ASSERT_EQ(record.placeStone(moves[i].x, moves[i].y, false), 1) << "move " << i + 1;
        reference.play(moves[i], colour);

        // The whole grid is compared after each move, so a rule error shows at the move that
        // caused it, not at the end.
        const MoveRecord::PointGrid position = record.shownPosition();
        for (int x = 0; x < 19; ++x)
            for (int y = 0; y < 19; ++y)
                ASSERT_EQ(position[x][y], reference.at[x][y]) << "move " << i + 1 << " at " << x << "," << y;
        ASSERT_EQ(record.blackPrisoners(), reference.blackCaptures) << "move " << i + 1;
        ASSERT_EQ(record.whitePrisoners(), reference.whiteCaptures) << "move " << i + 1;
    }
    EXPECT_EQ(record.moveCount(), static_cast<int>(moves.size()));
    EXPECT_EQ(record.shownBlackPrisoners(), record.blackPrisoners());
    EXPECT_EQ(record.shownWhitePrisoners(), record.whitePrisoners());
}

INSTANTIATE_TEST_SUITE_P(RealGames, GameReplay,
                         testing::Values(Game{"sgf/hist-ear-reddening-1846.sgf", 325},
                                         Game{"sgf/hist-blood-vomiting-1835.sgf", 246},
                                         Game{"sgf/pro-meijin27-g4-2002.sgf", 263}),
                         [](const testing::TestParamInfo<Game>& param) {
                             std::string name = QFileInfo(QLatin1String(param.param.file)).baseName().toStdString();
                             // Test names may hold letters, digits and underscores, so
                             // hist-ear-reddening-1846 becomes hist_ear_reddening_1846.
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(GameReplay, TheMeijinGameScoresItsRecordedResult)
{
    // 2002 Meijin, game 4: Black won by half a point with komi 5.5. Counting
    // the record's territory marks (TB/TW), the stones dead in them and the
    // prisoners of the replayed game must give exactly that.
    const QByteArray sgf = test::readData(QStringLiteral("sgf/pro-meijin27-g4-2002.sgf"));
    MoveRecord record;
    for (BoardPoint p : mainLine(sgf))
        ASSERT_EQ(record.placeStone(p.x, p.y, false), 1);
    const MoveRecord::PointGrid position = record.shownPosition();

    auto territory = [&](const char* property, int deadColour, int& dead) {
        const QString text = QString::fromLatin1(sgf);
        const int start = static_cast<int>(text.indexOf(QLatin1String(property)));
        int points = 0;
        // \G ties each match to the end of the one before, so the run stops at the first text that
        // is not a two-letter point; otherwise the values of later properties would be counted.
        // The search starts two characters on, past the property's name.
        static const QRegularExpression value(QStringLiteral("\\G\\s*\\[([a-s]{2})\\]"));
        auto it = value.globalMatch(text, start + 2);
        while (it.hasNext()) {
            const QString pt = it.next().captured(1);
            ++points;
            // A dead stone scores twice, its point through points and the stone itself as a
            // prisoner through dead.
            dead += position[pt.at(0).unicode() - 'a'][pt.at(1).unicode() - 'a'] == deadColour;
        }
        return points;
    };
    int deadWhite = 0;
    int deadBlack = 0;
    const int blackArea = territory("TB", kWhite, deadWhite);
    const int whiteArea = territory("TW", kBlack, deadBlack);
    ASSERT_GT(blackArea, 0);
    ASSERT_GT(whiteArea, 0);
    const double black = blackArea + deadWhite + record.blackPrisoners();
    const double white = whiteArea + deadBlack + record.whitePrisoners() + 5.5;
    EXPECT_DOUBLE_EQ(black - white, 0.5);
}
