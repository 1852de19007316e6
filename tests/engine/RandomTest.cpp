/*
 * Tests the engine's random numbers in three layers: the additive generator, the shift-register
 * uniform values, and the Gaussian values of EngineRandom. The two generators are checked against
 * known first outputs and then against their own recurrences, which catches an error deeper in the
 * state that a few first values would miss. The distributions are checked by statistics over many
 * draws. All seeds are fixed, so a run either passes each time or fails each time.
 */
#include "BsdAdditiveRandom.h"
#include "EngineRandom.h"
#include "ShiftRegisterUniform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using kel::zelko::BsdAdditiveRandom;
using kel::zelko::EngineRandom;
using kel::zelko::ShiftRegisterUniform;

// U is a 31-bit word times 2^-31, so the word comes back exactly.
std::uint32_t wordOf(double u)
{
    // A double holds 53 significant bits, so scaling by a power of two loses nothing of a 31-bit
    // word.
    return static_cast<std::uint32_t>(u * 0x1p31);
}

// Expected values from tests/data/engine/reference_moves.py.
TEST(BsdAdditiveRandom, FirstOutputsAfterSeedingMatchTheReference)
{
    BsdAdditiveRandom random(1);
    for (std::uint32_t expected : {2078917053u, 143302914u, 1027100827u, 1953210302u, 755253631u})
        EXPECT_EQ(random.next(), expected);
}

TEST(BsdAdditiveRandom, OutputsFollowTheAdditiveRecurrenceWithLags31And3)
{
    // Each state word is the sum of the words 31 and 3 places back; after
    // dropping the low bit the outputs add up to the same, give or take a carry.
    for (std::uint32_t seed : {0u, 1u, 0x7fffffffu, 0xffffffffu}) {
        // The seeds include 0 and the largest 32-bit value, where a seeding step is most likely to
        // go wrong.
        BsdAdditiveRandom random(seed);
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 1000; ++i) {
            out.push_back(random.next());
            ASSERT_LT(out.back(), 1u << 31);
        }
        // Output 31 is the first with both earlier terms at hand.
        for (std::size_t n = 31; n < out.size(); ++n) {
            // State words 3 and 5 add up to 8; as outputs they are 1, 2 and 4, so 1 is left over.
            // The mask reduces the difference modulo 2^31, so sums that wrapped still give 0 or 1.
            const std::uint32_t carry = (out[n] - out[n - 31] - out[n - 3]) & 0x7fffffffu;
            EXPECT_LE(carry, 1u) << "seed " << seed << " output " << n;
        }
    }
}

TEST(ShiftRegisterUniform, FirstWordsAfterSeedingMatchTheReference)
{
    ShiftRegisterUniform uniform(1);
    for (std::uint32_t expected : {1757996229u, 786976141u, 161142982u, 2024766442u, 444387066u})
        EXPECT_EQ(wordOf(uniform.next()), expected);
}

TEST(ShiftRegisterUniform, WordsFollowTheXorRecurrenceWithLags250And147)
{
    ShiftRegisterUniform uniform(20240601);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 2000; ++i)
        words.push_back(wordOf(uniform.next()));
    // XOR has no carry, so unlike the additive generator the words must agree exactly.
    for (std::size_t n = 250; n < words.size(); ++n)
        ASSERT_EQ(words[n], words[n - 250] ^ words[n - 147]) << "word " << n;
}

TEST(ShiftRegisterUniform, StaysInTheHalfOpenUnitInterval)
{
    ShiftRegisterUniform uniform(12345);
    double lowest = 1.0;
    double highest = 0.0;
    double sum = 0.0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const double u = uniform.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        sum += u;
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
    // The mean of 200000 uniform values has a standard error of about 0.00065, so the tolerance is
    // more than seven times that.
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
}

TEST(EngineRandom, GaussianHasMeanZeroAndVarianceOne)
{
    EngineRandom random(4242);
    const int draws = 200000;
    double sum = 0.0;
    double squares = 0.0;
    int beyondTwo = 0;
    for (int i = 0; i < draws; ++i) {
        const double g = random.gaussian();
        sum += g;
        squares += g * g;
        beyondTwo += std::fabs(g) > 2.0;
    }
    const double mean = sum / draws;
    // The standard error is about 0.0022 for the mean and 0.0032 for the variance, so these limits
    // are tight but well clear of chance.
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(squares / draws - mean * mean, 1.0, 0.02);
    // A normal tail, not merely the right two moments: P(|G| > 2) is 4.55 %.
    EXPECT_NEAR(static_cast<double>(beyondTwo) / draws, 0.0455, 0.003);
}

TEST(EngineRandom, SecondDeviateOfAPairComesFromTheCacheWithoutDrawing)
{
    EngineRandom pairTaken(99);
    EngineRandom oneTaken(99);
    pairTaken.gaussian();
    pairTaken.gaussian();
    oneTaken.gaussian();
    // Equal uniform values mean both streams are at the same place, although one object has given
    // two Gaussian values and the other one.
    EXPECT_EQ(pairTaken.uniform(), oneTaken.uniform());
}

TEST(EngineRandom, SameSeedGivesTheSameStream)
{
    EngineRandom first(7);
    EngineRandom second(7);
    EngineRandom other(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double u = first.uniform();
        EXPECT_EQ(u, second.uniform());
        EXPECT_EQ(first.gaussian(), second.gaussian());
        differs = differs || u != other.uniform();
        // Keeps the third stream in step with the others, so the uniform values compared were
        // reached by the same sequence of calls.
        other.gaussian();
    }
    EXPECT_TRUE(differs);
}

} // namespace
