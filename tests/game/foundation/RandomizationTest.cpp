/*
 * Checks the weighted and uniform random pickers in two ways. Where an exact outcome matters, a
 * test queues raw words into the process-wide generator so that the next draws are known in
 * advance, then compares the result with a hand-worked one. Where only proportions matter, it
 * seeds the generator, counts thousands of picks and allows a tolerance. Queued words are used up
 * in order, so the queueing calls have to match the number, kind and order of draws the tested
 * method makes.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/data/DropDatas.h"
#include "game/data/RandomizationDatas.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/RandomizationExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace Cindervault::Utils;
using namespace Cindervault::Storages::Datas;

namespace
{

// The generator's unit draw is k / 2^24 from the top bits of a word; this word yields exactly `unit`.
void QueueUnitDraw(double unit)
{
    // The cast rounds down, so a draw just under a limit stays under it: 0.4999 cannot become 0.5.
    // The closed end is allowed too, as 1.0 gives k = 2^24.
    const auto k = static_cast<std::uint64_t>(unit * (1 << 24));
    // Shifting by 39 puts k in the top 25 bits, one more than 24 so that k = 2^24 still fits. A
    // unit of 0.5 becomes 2^23 << 39 = 2^62, and 1.0 becomes 2^63.
    Engine::Random::QueueRawWordsForTesting({k << 39});
}

// A word that the integer draw over [0, count) turns into `index`.
void QueueIndexDraw(int index, int count)
{
    // This is (index + 0.5) / count of the 64-bit range, the middle of the slice that belongs to
    // the index, so rounding at a slice border cannot shift it. For index 2 of 3 it is 5 * 2^63 /
    // 3, about 0.83 * 2^64. The product needs 128 bits before the division; the result fits 64
    // bits as long as index is below count.
    const unsigned __int128 word = ((static_cast<unsigned __int128>(2 * index + 1)) << 63) / count;
    Engine::Random::QueueRawWordsForTesting({static_cast<std::uint64_t>(word)});
}

// Gives each row its own position as id, so the value a pick returns tells directly which row was
// chosen.
std::vector<CardRandomizationData> Rows(const std::vector<float>& weights)
{
    std::vector<CardRandomizationData> rows;
    for (size_t i = 0; i < weights.size(); ++i)
        rows.push_back({static_cast<int>(i), weights[i]});
    return rows;
}

class RandomizationTest : public ::testing::Test
{
protected:
    // The generator is static state shared by the whole test program. Seeding before a test makes
    // its counts repeatable, and seeding again afterwards leaves a known state for the test that
    // follows.
    void SetUp() override { Engine::Random::Seed(20261227); }
    void TearDown() override { Engine::Random::Seed(20261227); }
};

TEST_F(RandomizationTest, WeightedPickFollowsTheStoredOrder)
{
    struct Case
    {
        std::vector<float> Weights;
        double Draw;
        int Expected;
    };
    // The pick scales the draw by the weight total to get r, then walks the rows, taking each
    // weight off r until r is below the current one. For {1, 2, 7} at 0.25, r is 2.5; less 1 it is
    // 1.5, which is below 2, so row 1 wins. For {3, 0, 1} at 0.75, r is 3, then 0, which is not
    // below the zero weight but is below 1, so row 2 wins.
    const Case cases[] = {
        {{0, 0, 5}, 0.0, 2},  {{0, 0, 5}, 1.0, 2}, {{0, 0, 0}, 0.3, 2}, // nothing can be picked: the last row
        {{1, 1}, 0.5, 1},                                               // r = 1 is not below the first weight
        {{1, 1}, 0.4999, 0},  {{1, 2, 7}, 0.0, 0}, {{1, 2, 7}, 0.25, 1}, // r = 2.5
        {{1, 2, 7}, 1.0, 2},                                             // r = 10 runs past every row
        {{3, 0, 1}, 0.75, 2}, // a zero weight between is never picked, even at r = 0
        {{4}, 0.9, 0},
    };
    for (const auto& c : cases)
    {
        QueueUnitDraw(c.Draw);
        EXPECT_EQ(RandomizationExtensions::GetRandomValue(Rows(c.Weights)), c.Expected)
            << "draw " << c.Draw << " over " << c.Weights.size() << " rows";
    }
}

TEST_F(RandomizationTest, DropRowsArePickedByTheirDropChance)
{
    // The weights 1 and 3 add up to 4, so a draw of 0.2 gives r = 0.8, inside the first row, and
    // 0.3 gives r = 1.2, past it. This overload returns the whole row, not an id.
    const std::vector<DropConfigData> drops = {{7, nullptr, 1}, {8, nullptr, 3}};
    QueueUnitDraw(0.2);
    EXPECT_EQ(RandomizationExtensions::GetRandomValue(drops).drop_id, 7);
    QueueUnitDraw(0.3);
    EXPECT_EQ(RandomizationExtensions::GetRandomValue(drops).drop_id, 8);
}

// Room contents replay from a seed only if the draws come in this order: group, card id, card level, drop id.
TEST_F(RandomizationTest, CardGroupPickDrawsGroupThenCardThenLevelThenDrop)
{
    const std::vector<CardGroupRandomizationData> groups = {
        {{{10, 1}}, {{1, 1}}, {100}, 1},
        {{{20, 1}, {21, 1}}, {{1, 1}, {2, 3}}, {200, 201, 202}, 3},
    };
    QueueUnitDraw(0.5);  // r = 2 passes the first group
    QueueUnitDraw(0.75); // r = 1.5: card 21
    QueueUnitDraw(0.2);  // r = 0.8: level 1
    // Drop ids carry no weights, so they are picked by an integer draw over the list, which needs
    // the other kind of word. Index 2 of three is 202.
    QueueIndexDraw(2, 3);
    int cardId = 0, cardLevel = 0, dropId = 0;
    RandomizationExtensions::GetRandomValue(groups, cardId, cardLevel, dropId);
    EXPECT_EQ(cardId, 21);
    EXPECT_EQ(cardLevel, 1);
    EXPECT_EQ(dropId, 202);
}

TEST_F(RandomizationTest, SeededPicksMatchTheWeights)
{
    // The two rows have ids 0 and 1, so adding up the picks counts how often the second row came
    // out. Its share should be 3 / 4; over 4000 draws the standard deviation is about 0.007, so
    // 0.03 leaves more than four of them.
    const auto rows = Rows({1, 3});
    int second = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        second += RandomizationExtensions::GetRandomValue(rows);
    EXPECT_NEAR(second / double(draws), 0.75, 0.03);

    // The same seed set twice must give the same twenty picks, which also requires that a pick
    // takes nothing from a source other than the generator.
    Engine::Random::Seed(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(RandomizationExtensions::GetRandomValue(rows));
    Engine::Random::Seed(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomizationExtensions::GetRandomValue(rows), first[i]) << "draw " << i;
}

TEST_F(RandomizationTest, RandomUniqueValuePrefersItemsNotExcluded)
{
    struct Case
    {
        std::vector<int> List;
        std::vector<int> Exclude;
        std::map<int, int> Allowed; // value -> expected share in percent
    };
    // Duplicates are merged before the draw: in {1, 1, 3} without 3 there is one candidate. If the
    // exclusions leave no candidate, the whole list is used again, so a value still comes back.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, {{1, 33}, {2, 33}, {3, 33}}}, // all excluded: the whole list
        {{1, 2, 3}, {2}, {{1, 50}, {3, 50}}},
        {{1, 1, 3}, {3}, {{1, 100}}}, // duplicates count once
        {{5, 6}, {}, {{5, 50}, {6, 50}}},
    };
    for (const auto& c : cases)
    {
        std::map<int, int> seen;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i)
            ++seen[RandomizationExtensions::RandomUniqueValue(c.List, c.Exclude)];
        for (const auto& [value, count] : seen)
        {
            ASSERT_TRUE(c.Allowed.contains(value)) << value << " should not come out";
            EXPECT_NEAR(100.0 * count / draws, c.Allowed.at(value), 4) << "value " << value;
        }
        // The loop above looks only at values that did come out. Comparing the sizes catches an
        // allowed value that never appeared.
        EXPECT_EQ(seen.size(), c.Allowed.size());
    }
}

TEST_F(RandomizationTest, PrimitiveDrawsKeepTheirEnds)
{
    for (int i = 0; i < 50; ++i)
    {
        // With equal ends the one value is returned even when the maximum is excluded, although
        // that range holds no number.
        EXPECT_EQ(RandomUtils::RandomInt(3, 3, false), 3);
        EXPECT_EQ(RandomUtils::RandomInt(3, 3, true), 3);
        const int exclusive = RandomUtils::RandomInt(0, 2, true);
        EXPECT_TRUE(exclusive == 0 || exclusive == 1);
    }
    // With the maximum included, 0 to 2 holds three values, so the word is made for a count of 3.
    QueueIndexDraw(2, 3);
    EXPECT_EQ(RandomUtils::RandomInt(0, 2, false), 2) << "max is reachable when included";

    QueueUnitDraw(1.0);
    EXPECT_TRUE(RandomizationExtensions::GetRandomSuccess(100));
    QueueUnitDraw(0.0);
    EXPECT_TRUE(RandomizationExtensions::GetRandomSuccess(0)) << "a draw of exactly 0 meets a chance of 0";
    // This is the smallest draw above zero. It must fail a chance of 0, while a draw that equals
    // the chance succeeds, as the cases for 0 and 100 show.
    QueueUnitDraw(1.0 / (1 << 24));
    EXPECT_FALSE(RandomizationExtensions::GetRandomSuccess(0));
    QueueUnitDraw(0.5);
    EXPECT_TRUE(RandomizationExtensions::GetRandomSuccess(50));
}

TEST_F(RandomizationTest, RandomLargeNumberComesBackInDisplayForm)
{
    struct Case
    {
        std::string Min;
        std::string Max;
        double Draw;
        std::string Expected;
    };
    // The value lies at min + draw * (max - min), with signs dropped, then is formatted. From 1 to
    // 2 at 0.25 it is 1.25, shown as 2; from 900 to 1.1K at 0.5 it is 1000, which crosses into the
    // K form.
    const Case cases[] = {
        {"10", "20", 0.5, "15"},   {"1", "2", 0.25, "2"}, // below 1000 rounds up to a whole number
        {"-10", "-20", 0.0, "10"}, {"1K", "2K", 0.5, "1.5K"},
        {"1M", "1M", 0.7, "1M"},   {"900", "1.1K", 0.5, "1K"},
    };
    for (const auto& c : cases)
    {
        QueueUnitDraw(c.Draw);
        EXPECT_EQ(RandomizationExtensions::GetRandomValue(std::vector<std::string>{c.Min, c.Max}), c.Expected)
            << c.Min << ".." << c.Max << " at " << c.Draw;
    }
}

TEST_F(RandomizationTest, PointInRectangleStaysInsideTheOffsetBorder)
{
    Engine::Scene scene;
    auto& object = scene.CreateObject("target");
    object.Transform().SetSizeDelta({100, 50});
    object.Transform().SetAnchoredPosition({300, 400});
    const Engine::RectF rect = object.Transform().Rect();

    // X is drawn first and Y second. With 0 and 1 the point lands at the left border and the far Y
    // border, both moved in by the offset of 5; swapped draws would give the opposite corner.
    QueueUnitDraw(0.0);
    QueueUnitDraw(1.0);
    const Engine::Vec2 point = RandomizationExtensions::GetRandomPointInRectTransform(object.Transform(), 5);
    const Engine::Vec2 expected = object.Transform().LocalToWorld({rect.X + 5, rect.Y + rect.H - 5});
    EXPECT_FLOAT_EQ(point.X, expected.X);
    EXPECT_FLOAT_EQ(point.Y, expected.Y);
}

TEST_F(RandomizationTest, EmptyCollectionsAreRefusedRatherThanReadPastTheEnd)
{
    // An empty list has no last row to fall back on, so both the weighted and the plain pick throw
    // instead of returning a value.
    EXPECT_THROW(RandomizationExtensions::GetRandomValue(std::vector<CardRandomizationData>{}),
                 std::invalid_argument);
    EXPECT_THROW(RandomizationExtensions::RandomValue(std::vector<int>{}), std::invalid_argument);
}

} // namespace
