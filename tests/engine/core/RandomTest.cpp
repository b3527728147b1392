/*
 * Checks the range, the end points and the evenness of the draws from the shared Random generator.
 * Statistical tests start from the fixed seed set in SetUp, so their counts repeat from run to
 * run. Tests of exact end points queue chosen raw words instead, which the next draws consume in
 * order; the words queued must therefore match the draws that follow.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

using namespace Engine;

namespace
{

constexpr std::uint64_t AllOnes = ~std::uint64_t{0};
// The unit draw reads the top 25 bits of a word; this word carries 2^24 there, its largest accepted value.
constexpr std::uint64_t UnitTopWord = (std::uint64_t{1} << 24) << 39;

// Random is global state, so seeding before each test keeps the draws of one test from shifting
// those of the next.
class RandomTest : public testing::Test
{
protected:
    void SetUp() override { Random::Seed(12345); }
};

} // namespace

TEST_F(RandomTest, SameSeedSameSequence)
{
    // Mixes the kinds of draw on purpose: if one of them used up a varying number of words apart
    // from the seed, later values would differ too.
    auto draw = []
    {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i)
        {
            values.push_back(Random::Value());
            values.push_back(static_cast<float>(Random::Range(-10, 10)));
            values.push_back(Random::Range(2.5f, 7.5f));
            auto p = Random::InsideUnitCircle();
            values.push_back(p.X);
            values.push_back(p.Y);
        }
        return values;
    };
    Random::Seed(7);
    auto first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    Random::Seed(8);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, IntegerRangeCoversEveryValueButMax)
{
    struct Case
    {
        int Min, Max;
    };
    // The cases have at most five possible values, so 2000 draws leave practically no chance of
    // missing one. For {-4, 1} the set must hold the 5 values -4 to 0.
    for (auto c : {Case{0, 2}, Case{3, 8}, Case{-4, 1}, Case{-3, -1}})
    {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
        {
            int v = Random::Range(c.Min, c.Max);
            ASSERT_GE(v, c.Min);
            ASSERT_LT(v, c.Max) << "max must never come out";
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.Max - c.Min)) << c.Min << ".." << c.Max;
    }
}

TEST_F(RandomTest, IntegerRangeGivesMinWhenEmptyOrReversed)
{
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, -5), 5);
    // The reversed extremes also have a difference that does not fit an int.
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
              std::numeric_limits<int>::max());
}

TEST_F(RandomTest, IntegerRangeSpanningAllIntsDoesNotOverflow)
{
    constexpr int Lo = std::numeric_limits<int>::min();
    constexpr int Hi = std::numeric_limits<int>::max();
    // Hi - Lo is 2^32 - 1, more than an int can hold, so the width has to be computed in a wider
    // or unsigned type. The two words lead to the lowest result and to the highest one, Hi - 1.
    Random::QueueRawWordsForTesting({1, AllOnes});
    EXPECT_EQ(Random::Range(Lo, Hi), Lo);
    EXPECT_EQ(Random::Range(Lo, Hi), Hi - 1);
}

TEST_F(RandomTest, ExtremeWordsReachBothEndsOfInclusiveDraws)
{
    // Word 0 has zero in its top 25 bits; UnitTopWord has 2^24 there, which gives exactly 1. The
    // float draw therefore includes both ends, unlike the integer range.
    Random::QueueRawWordsForTesting({0, UnitTopWord});
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);

    // Ends whose difference is not exact in float must still come out as the ends themselves.
    Random::QueueRawWordsForTesting({0, UnitTopWord, 0, UnitTopWord});
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(-1e-7f, 3e7f), -1e-7f);
    EXPECT_EQ(Random::Range(-1e-7f, 3e7f), 3e7f);

    // The largest word and the top word of the integer draw lie past 2^24 in the unit draw: rejected.
    Random::QueueRawWordsForTesting({AllOnes, UnitTopWord + (std::uint64_t{1} << 39), UnitTopWord});
    // This single call consumes all three words. Their top 25 bits hold 2^25 - 1, 2^24 + 1 and
    // 2^24, so only the third is accepted.
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirRange)
{
    struct Case
    {
        float Min, Max;
    };
    // {4, 4} must return 4 each time, and {5, 1} shows that reversed float ends still span the
    // same interval, whereas the integer range falls back to its first argument.
    for (auto c : {Case{0, 1}, Case{-2.5f, 2.5f}, Case{0.1f, 0.7f}, Case{4, 4}, Case{5, 1}})
    {
        const float lo = std::min(c.Min, c.Max), hi = std::max(c.Min, c.Max);
        double sum = 0;
        constexpr int Draws = 20000;
        for (int i = 0; i < Draws; ++i)
        {
            float v = Random::Range(c.Min, c.Max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sum += v;
        }
        // The tolerance is 2% of the width, 0.1 for {-2.5, 2.5}; the added 1e-6 keeps it above
        // zero when both ends are equal.
        EXPECT_NEAR(sum / Draws, (lo + hi) / 2.0, (hi - lo) * 0.02 + 1e-6) << c.Min << ".." << c.Max;
    }
}

TEST_F(RandomTest, UnitDrawIsUniform)
{
    int buckets[10] = {};
    constexpr int Draws = 100000;
    for (int i = 0; i < Draws; ++i)
    {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // A draw of exactly 1 would give index 10, so it is counted in the last bucket.
        ++buckets[std::min(9, static_cast<int>(v * 10))];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, Draws / 10, Draws / 100);
}

TEST_F(RandomTest, InsideUnitCircleFillsTheDiscEvenly)
{
    int inner = 0, left = 0, below = 0;
    constexpr int Draws = 40000;
    for (int i = 0; i < Draws; ++i)
    {
        auto p = Random::InsideUnitCircle();
        const float r2 = p.X * p.X + p.Y * p.Y;
        ASSERT_LE(r2, 1.0f);
        // Compares squared lengths: half the radius is 0.5, and 0.5 * 0.5 = 0.25.
        inner += r2 <= 0.25f;
        left += p.X < 0;
        below += p.Y < 0;
    }
    // A uniform disc has a quarter of its points within half the radius (a polar draw gets half there).
    EXPECT_NEAR(inner, Draws / 4, Draws / 100);
    // The halves of the disc should hold 20000 points each, give or take 800; a lean to one side
    // would show here.
    EXPECT_NEAR(left, Draws / 2, Draws / 50);
    EXPECT_NEAR(below, Draws / 2, Draws / 50);
}
