// The player bot's runs through taps and drags alone: a hero past the tutorials fighting level 1's first
// monster and taking its loot, and the same seed giving the same report.
#include "AutoplaySession.h"
#include "PlayerBot.h"
#include "StartingHero.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{

using namespace Autoplay;

AutoplaySession::Settings SessionIn(const std::filesystem::path& folder, std::uint64_t seed)
{
    AutoplaySession::Settings settings;
    settings.Seed = seed;
    settings.AssetsDir = TestSupport::SourceDir() / "assets";
    settings.DataDir = folder;
    return settings;
}

// A new folder readied at level 1's entrance, played by the bot until it enters its second room.
BotReport PlayFirstRoom(std::uint64_t seed, bool fullInventory = false, int rooms = 1)
{
    TestSupport::TempDir folder;
    const auto settings = SessionIn(folder.Path(), seed);
    EXPECT_TRUE(PrepareHeroAtLevel(settings, 1, fullInventory));
    AutoplaySession session(settings);
    PlayerBot::Settings bot;
    bot.Seed = seed;
    bot.Goal = {BotGoal::Kind::Level, 1, rooms};
    return PlayerBot(session, bot).Run();
}

TEST(AutoplayTest, AHeroPastTheTutorialsBeatsTheFirstMonsterTakesItsLootAndWalksOn)
{
    const BotReport report = PlayFirstRoom(7);
    EXPECT_EQ(report.Outcome, "rooms played") << report.Summary();
    EXPECT_TRUE(report.Faults.empty()) << report.Faults.front();
    ASSERT_GE(report.Rooms.size(), 3u) << "the entrance, the monster's room and the next";
    const BotReport::Room& fight = report.Rooms[1];
    EXPECT_EQ(fight.Level, 1);
    EXPECT_FALSE(fight.CardsPlayed.empty());
    EXPECT_GE(fight.Turns, 1);
    EXPECT_GT(fight.DamageDealt, 0);
    EXPECT_GT(fight.Experience, 0) << "the monster's experience";
    EXPECT_FALSE(fight.Loot.empty());
    EXPECT_NE(std::find(fight.Windows.begin(), fight.Windows.end(), "CardChooseWindow"), fight.Windows.end());
    EXPECT_GT(report.Rooms[2].RoomId, 0) << "the arrow led on";
}

TEST(AutoplayTest, WithTheBackpackAndPouchFullTheLootNothingHoldsIsThrownAwayAndTheRunGoesOn)
{
    const BotReport report = PlayFirstRoom(5, true, 4);
    EXPECT_EQ(report.Outcome, "rooms played") << report.Summary();
    EXPECT_TRUE(report.Faults.empty()) << report.Faults.front();
    std::vector<std::string> loot, discarded;
    for (const BotReport::Room& room : report.Rooms)
    {
        loot.insert(loot.end(), room.Loot.begin(), room.Loot.end());
        discarded.insert(discarded.end(), room.Discarded.begin(), room.Discarded.end());
    }
    EXPECT_FALSE(discarded.empty()) << "a card with no room left for it, among "
                                    << ::testing::PrintToString(loot);
    EXPECT_GE(report.Rooms.size(), 5u) << "each drop ended and the arrows led on";
}

TEST(AutoplayTest, OneSeedGivesOneReportApartFromTheWallClock)
{
    nlohmann::json first = PlayFirstRoom(11).ToJson();
    nlohmann::json second = PlayFirstRoom(11).ToJson();
    first.erase("wall");
    second.erase("wall");
    EXPECT_EQ(first.dump(1), second.dump(1));
}

TEST(BotGoalTest, ReadsTheUntilOption)
{
    BotGoal goal;
    EXPECT_TRUE(BotGoal::Parse("prologue", goal));
    EXPECT_EQ(goal.Until, BotGoal::Kind::Prologue);
    EXPECT_TRUE(BotGoal::Parse("level:3", goal));
    EXPECT_EQ(goal.Until, BotGoal::Kind::Level);
    EXPECT_EQ(goal.Level, 3);
    EXPECT_TRUE(BotGoal::Parse("end", goal));
    EXPECT_EQ(goal.Until, BotGoal::Kind::End);
    for (const char* wrong : {"level:", "level:x", "level:-1", "level:99999", "boss", ""})
        EXPECT_FALSE(BotGoal::Parse(wrong, goal)) << wrong;
}

} // namespace
