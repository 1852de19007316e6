/*
 * Runs rankRange() over a table that pairs a player's own rating with the range text it must give.
 * Each row becomes a test case of its own, named after its rating. The rows sit on both sides of
 * the points where the rule changes, such as 11k and 12k, 20k and 21k, or 3d and 4d, so a boundary
 * that moves by one rank fails a row.
 */
#include "server/RankRange.h"

#include "server/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kel {
namespace {

using RankRangeRow = std::pair<const char*, const char*>;

class RankRangeTable : public testing::TestWithParam<RankRangeRow>
{};

TEST_P(RankRangeTable, NarrowsTheOwnRating)
{
    const auto& [rating, range] = GetParam();
    // The rating is streamed in so that a failure names the row it came from.
    EXPECT_EQ(rankRange(QString::fromLatin1(rating)), QString::fromLatin1(range)) << rating;
}

// The stronger rank stands first, also across the border: "1k" gives "1d-2k" and "1d" gives
// "2d-1k". 11k still gets its neighbours, 10k-12k, although the band that 12k falls into is
// written 11k-20k.
INSTANTIATE_TEST_SUITE_P(Ranks, RankRangeTable,
                         testing::Values(
                             // kyu ranks: one either side, then the two bands of double-digit kyu
                             RankRangeRow{"1k", "1d-2k"}, RankRangeRow{"2k", "1k-3k"}, RankRangeRow{"5k", "4k-6k"},
                             RankRangeRow{"9k", "8k-10k"}, RankRangeRow{"10k", "9k-11k"},
                             RankRangeRow{"11k", "10k-12k"}, RankRangeRow{"12k", "11k-20k"},
                             RankRangeRow{"15k", "11k-20k"}, RankRangeRow{"19k", "11k-20k"},
                             RankRangeRow{"20k", "11k-20k"}, RankRangeRow{"21k", "21k-30k"},
                             RankRangeRow{"25k", "21k-30k"}, RankRangeRow{"30k", "21k-30k"},
                             // dan ranks: one either side up to 3d, one band for the strong
                             RankRangeRow{"1d", "2d-1k"}, RankRangeRow{"2d", "3d-1d"}, RankRangeRow{"3d", "4d-2d"},
                             RankRangeRow{"4d", "9d-3d"}, RankRangeRow{"6d", "9d-3d"}, RankRangeRow{"9d", "9d-3d"},
                             // words no range is built from stay as they are
                             RankRangeRow{"NR", "NR"}, RankRangeRow{"", ""}, RankRangeRow{"9p", "9p"},
                             RankRangeRow{"0k", "0k"}, RankRangeRow{"0d", "0d"}, RankRangeRow{"xk", "xk"},
                             RankRangeRow{"k", "k"}, RankRangeRow{"d", "d"}, RankRangeRow{"40k", "40k"},
                             RankRangeRow{"100k", "100k"}),
                         [](const testing::TestParamInfo<RankRangeRow>& param) {
                             // GoogleTest needs unique, non-empty names here, so the empty rating
                             // gets a word and "5k" becomes "r5k".
                             const QString rating = QString::fromLatin1(param.param.first);
                             return rating.isEmpty() ? std::string("empty") : "r" + rating.toStdString();
                         });

} // namespace
} // namespace kel
