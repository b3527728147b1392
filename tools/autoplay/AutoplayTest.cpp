// The player bot's runs through taps and drags alone: a new player through the prologue and level 1, a hero
// past the tutorials fighting level 1's first monster and taking its loot, and the same seed giving the same
// report.
#include "AutoplaySession.h"
#include "PlayerBot.h"
#include "StartingHero.h"

#include "engine/di/Container.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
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

// What a hero is, as far as a reload must keep it.
struct HeroOnFile
{
    std::string UserId;
    int Level = 0;
    int Experience = 0;
    std::string Gold;
    std::vector<int> Deck;
    std::vector<Cindervault::Tutorial::TutorialType> Completed;
};

HeroOnFile ReadHero(AutoplaySession& session)
{
    auto& container = session.App().GetContainer();
    auto& profile = container.Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
    auto& cards = container.Resolve<Cindervault::GameLogic::Player::PlayerCards>();
    HeroOnFile hero;
    const auto* data = profile.GetProfileSaveData();
    hero.UserId = data ? data->UserID : std::string();
    hero.Level = profile.Level();
    hero.Experience = profile.ExpAmount();
    hero.Gold = profile.GoldAmount();
    hero.Deck = cards.DeckCardsId();
    if (data && data->CompletedTutorials)
        hero.Completed = *data->CompletedTutorials;
    return hero;
}

// The save tool's reading of a save file: its exit code and what it printed.
std::pair<int, std::string> SaveToolReads(const std::filesystem::path& file)
{
    const std::string command = std::string(CV_SAVETOOL) + " to-json '" + file.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, output};
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    return {pclose(pipe), output};
}

// One bot run from a new profile through the prologue, its tutorials and level 1 to its exit; the checks
// below share it (about 5-10 s of wall time headless).
class NewPlayerRun : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Folder = std::make_unique<TestSupport::TempDir>();
        const auto settings = SessionIn(Folder->Path(), 1);
        const auto start = std::chrono::steady_clock::now();
        {
            AutoplaySession session(settings);
            PlayerBot::Settings bot;
            bot.Seed = 1;
            bot.Goal = {BotGoal::Kind::Level, 1, 0};
            // A run that goes round in circles fails here rather than at the test's time limit.
            bot.MaxGameSeconds = 1800;
            Report = std::make_unique<BotReport>(PlayerBot(session, bot).Run());
            AtEnd = std::make_unique<HeroOnFile>(ReadHero(session));
        }
        // The game started again over the folder, as the player's next session.
        AutoplaySession again(settings);
        PlayerBot reader(again, {});
        Reloaded = std::make_unique<HeroOnFile>(again.Started() && reader.WaitForStartUp() ? ReadHero(again)
                                                                                           : HeroOnFile{});
        std::printf("new player's run: %s (%.1f s wall with the reload)\n", Report->Summary().c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    static void TearDownTestSuite()
    {
        Report.reset();
        AtEnd.reset();
        Reloaded.reset();
        Folder.reset();
    }

    static inline std::unique_ptr<TestSupport::TempDir> Folder;
    static inline std::unique_ptr<BotReport> Report;
    static inline std::unique_ptr<HeroOnFile> AtEnd;
    static inline std::unique_ptr<HeroOnFile> Reloaded;
};

TEST_F(NewPlayerRun, GetsThroughThePrologueAndLevelOneWithNoFaultAndNoErrorInTheLog)
{
    EXPECT_EQ(Report->Outcome, "goal reached") << Report->Summary();
    // The bot's faults include every error line the game logged during the run.
    EXPECT_THAT(Report->Faults, ::testing::IsEmpty());
    EXPECT_EQ(Report->StartLevel, 0);
    EXPECT_EQ(Report->EndLevel, 2) << "level 1's exit taken";
}

TEST_F(NewPlayerRun, CompletesEveryTutorialOfThePath)
{
    using Cindervault::Tutorial::TutorialType;
    // The boss of the prologue is answered one way or the other, and a hero who never falls in level 1
    // meets no first-death lesson.
    for (const TutorialType type : {TutorialType::PrologueStartTutorial, TutorialType::FirstBattleTutorial,
                                    TutorialType::SecondBattleTutorial, TutorialType::BossMeetTutorial,
                                    TutorialType::OnboardingTutorial, TutorialType::ShopTutorial})
        EXPECT_THAT(Reloaded->Completed, ::testing::Contains(type))
            << Cindervault::GlobalEnums::ToString(type);
    EXPECT_THAT(Reloaded->Completed, ::testing::AnyOf(::testing::Contains(TutorialType::BossShortTutorial),
                                                      ::testing::Contains(TutorialType::BossLongTutorial)));
    // What the run saw completing is what the profile keeps.
    for (const std::string& name : Report->TutorialsCompleted)
    {
        TutorialType type{};
        ASSERT_TRUE(Cindervault::GlobalEnums::TryParse(name, type)) << name;
        EXPECT_THAT(Reloaded->Completed, ::testing::Contains(type)) << name;
    }
}

TEST_F(NewPlayerRun, BeatsLevelOnesBossAndLevelsTheHero)
{
    EXPECT_GE(Report->BossesBeaten, 1);
    const bool metTheBoss = std::ranges::any_of(Report->Rooms, [](const BotReport::Room& room)
                                                { return room.Level == 1 && room.Kind == "Boss"; });
    EXPECT_TRUE(metTheBoss);
    EXPECT_GT(AtEnd->Level, 1) << "the new hero starts level 1 at level 1";
    EXPECT_GT(AtEnd->Experience, 0);
    // The prologue's monsters once stayed behind, set up for battle, and struck the new hero at every turn's
    // end in level 1: dozens of deaths where the returning hero of the same seed had none.
    int deaths = 0;
    for (const BotReport::Room& room : Report->Rooms)
        if (room.Level == 1)
            deaths += room.Deaths;
    EXPECT_LE(deaths, 1) << "a first run of level 1 dies once at most";
}

TEST_F(NewPlayerRun, LeavesSavesTheGameReloadsAsTheSameHeroAndTheSaveToolReads)
{
    ASSERT_FALSE(Reloaded->UserId.empty()) << "the game started again over the folder";
    EXPECT_EQ(Reloaded->UserId, AtEnd->UserId);
    EXPECT_EQ(Reloaded->Level, AtEnd->Level);
    EXPECT_EQ(Reloaded->Experience, AtEnd->Experience);
    EXPECT_EQ(Reloaded->Gold, AtEnd->Gold);
    EXPECT_EQ(Reloaded->Deck, AtEnd->Deck);
    for (const auto& [file, kind] : {std::pair{"PlayerData.save", "profile"}, {"PlayerCards.save", "cards"}})
    {
        const auto [status, output] = SaveToolReads(Folder->Path() / file);
        ASSERT_EQ(status, 0) << file << ": " << output;
        const auto json = nlohmann::json::parse(output, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << file << ": " << output;
        EXPECT_EQ(json.value("kind", ""), kind) << file;
        if (std::string(kind) == "profile")
        {
            EXPECT_EQ(json.value("PlayerLevel", 0), AtEnd->Level);
        }
    }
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
