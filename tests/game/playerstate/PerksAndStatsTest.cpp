/*
 * Tests how perk slots open and are filled, which perks are offered and what they are worth, and
 * how stats are raised and read. A test usually writes the save directly to set up a situation,
 * calls PerksManager or StatsManager, and then looks at the save in memory, the signals the rig
 * recorded or the profile file read back. Both managers work on that same save, so rows of one
 * table can build on each other. The closing test starts the parts by hand, because there the
 * start itself has to fail.
 */
#include "PlayerStateRig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/ConfigError.h"

#include <gtest/gtest.h>

#include <set>

using namespace PlayerStateTesting;

namespace
{

class PerksAndStatsTest : public ::testing::Test
{
protected:
    PerksAndStatsTest() { Rig.Start(true); }

    std::vector<int> UnlockLevels()
    {
        std::vector<int> levels;
        for (const auto& slot : Rig.Save().PerkSaveData->AllPerks)
            levels.push_back(slot->UnlockLevel);
        return levels;
    }

    TestSupport::TempDir Dir;
    PlayerStateRig Rig{Dir.Path()};
};

// A slot can be filled once the hero's level reaches its unlock level. The first three choices
// each lift only their own slot, from 2, 4 or 6 to 9. With all three at 9, one choice lifts them
// all to 12, and the next one to 15: one change every three levels, whichever slot takes it. The
// rows depend on their order.
TEST_F(PerksAndStatsTest, SlotsOpenAtTheConfiguredLevelsThenOneChangeEveryStep)
{
    struct Choice
    {
        int HeroLevel;
        int Slot;
        PlayerPerkType Perk;
        std::vector<int> UnlockLevelsAfter;
        int NextUnlockLevelAfter;
        bool HasPerkToUnlockAfter;
    };
    using enum PlayerPerkType;
    const Choice choices[] = {
        {2, 0, Explorer, {9, 4, 6}, 9, false},
        {4, 1, Junkie, {9, 9, 6}, 9, false},
        {7, 2, Miser, {9, 9, 9}, 9, false},
        {9, 1, KissOfDeath, {12, 12, 12}, 12, false},
        {12, 0, DivineBlessing, {15, 15, 15}, 15, false},
    };
    ASSERT_EQ(UnlockLevels(), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(Rig.Save().NextPerkUnlockLevel, 9);
    EXPECT_FALSE(Rig.PerksManager->HasPerkToUnlock());
    for (const auto& c : choices)
    {
        SCOPED_TRACE(c.HeroLevel);
        Rig.Save().PlayerLevel = c.HeroLevel;
        EXPECT_TRUE(Rig.PerksManager->HasPerkToUnlock());
        Rig.PerksManager->ChoosePerk(c.Slot, c.Perk);
        EXPECT_EQ(UnlockLevels(), c.UnlockLevelsAfter);
        EXPECT_EQ(Rig.Save().NextPerkUnlockLevel, c.NextUnlockLevelAfter);
        EXPECT_EQ(Rig.PerksManager->HasPerkToUnlock(), c.HasPerkToUnlockAfter);
        EXPECT_EQ(Rig.Signals.Perks.back(), c.Perk);
    }
    EXPECT_EQ(Rig.Save().PerkSaveData->SecondPerk->PerkType, KissOfDeath);

    // Set up once: a second set-up keeps the slots as they are.
    Rig.PerksManager->Reload();
    EXPECT_EQ(UnlockLevels(), (std::vector<int>{15, 15, 15}));

    auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->NextPerkUnlockLevel, 15);
    EXPECT_EQ(stored->PerkSaveData->FirstPerk->PerkType, DivineBlessing);
    // Compares pointers: after loading, the list entry and the named slot must be one object, or a
    // change made through one would not show in the other.
    EXPECT_EQ(stored->PerkSaveData->AllPerks[0], stored->PerkSaveData->FirstPerk);
}

// Reload draws the offers anew under 50 fixed seeds, so a repeated or already held perk has many
// chances to show up, and a failing seed can be run again.
TEST_F(PerksAndStatsTest, OffersAreThreeDistinctPerksNoneOfThemInASlot)
{
    Rig.Save().PerkSaveData->FirstPerk->PerkType = PlayerPerkType::Genius;
    Rig.Save().PerkSaveData->ThirdPerk->PerkType = PlayerPerkType::Junkie;
    for (std::uint64_t seed = 1; seed <= 50; ++seed)
    {
        Engine::Random::Seed(seed);
        Rig.PerksManager->Reload();
        const auto& offers = Rig.PerksManager->RandomPerks();
        ASSERT_EQ(offers.size(), 3u);
        std::set<PlayerPerkType> distinct(offers.begin(), offers.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (auto perk : offers)
        {
            EXPECT_NE(perk, PlayerPerkType::None);
            EXPECT_NE(perk, PlayerPerkType::Genius);
            EXPECT_NE(perk, PlayerPerkType::Junkie);
        }
    }
}

// Being active and having a value are separate: Miser is active yet worth 0 for want of a row,
// while Explorer is worth 0 because no slot holds it.
TEST_F(PerksAndStatsTest, PerkValuesComeFromTheTableOnlyWhileThePerkIsInASlot)
{
    Rig.Save().PerkSaveData->SecondPerk->PerkType = PlayerPerkType::Miser; // the table has no Miser row
    Rig.Save().PerkSaveData->ThirdPerk->PerkType = PlayerPerkType::Junkie;
    struct Case
    {
        PlayerPerkType Perk;
        bool Active;
        float Value;
    };
    const Case cases[] = {
        {PlayerPerkType::Junkie, true, 20.0f},
        {PlayerPerkType::Miser, true, 0.0f},
        {PlayerPerkType::Explorer, false, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(GlobalEnums::ToString(c.Perk));
        EXPECT_EQ(Rig.PerksManager->HasActivePerk(c.Perk), c.Active);
        EXPECT_EQ(Rig.PerksManager->GetActivePerkValue(c.Perk), c.Value);
    }

    Engine::LogCapture log;
    Rig.Signals.Clear();
    // Slots count from 0 to 2, so 3 is the first index past the end. The call logs an error, fires
    // nothing and leaves the slots alone.
    Rig.PerksManager->ChoosePerk(3, PlayerPerkType::Explorer);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Cant update perk with index 3. It does not exist in save!"));
    EXPECT_TRUE(Rig.Signals.Perks.empty());
    EXPECT_EQ(UnlockLevels(), (std::vector<int>{2, 4, 6}));
}

// All stats get the same level, so the answer for "any" has a single cause. At level 1 the next
// level costs 4: 3 points are too few, 4 are enough. At level 2 even 99 points buy nothing.
TEST_F(PerksAndStatsTest, AStatCanBeRaisedOnlyWithEnoughPointsAndANextLevel)
{
    // Raising a stat to level L costs 2L points; the table's stats end at level 2.
    struct Case
    {
        int Points;
        int EveryStatLevel;
        bool CanUpgrade;
    };
    const Case cases[] = {
        {0, 0, false}, {-1, 0, false}, {1, 0, false},  {2, 0, true},
        {3, 1, false}, {4, 1, true},   {99, 2, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Points << " points, stats at " << c.EveryStatLevel);
        Rig.Save().LevelPoints = c.Points;
        for (auto& stat : *Rig.Save().StatsSaveDatas)
            stat.Level = c.EveryStatLevel;
        EXPECT_EQ(Rig.StatsManager->CanUpgradeAnyStat(), c.CanUpgrade);
    }
}

// A stat's value is its type number times its level, so at level 2 it must read twice that number.
// Accuracy feeds no vital and therefore announces no maximum, but it is saved like the others.
TEST_F(PerksAndStatsTest, RaisingAStatSavesItAndAnnouncesTheVitalItFeeds)
{
    struct Case
    {
        PlayerStatType Stat;
        std::vector<PlayerAttributeType> Announced;
    };
    const Case cases[] = {
        {PlayerStatType::Health, {PlayerAttributeType::Health}},
        {PlayerStatType::Intelligence, {PlayerAttributeType::Mana}},
        {PlayerStatType::Stamina, {PlayerAttributeType::Energy}},
        {PlayerStatType::Accuracy, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(GlobalEnums::ToString(c.Stat));
        Rig.Signals.Clear();
        Rig.StatsManager->ChangeStat(c.Stat, 2);
        EXPECT_EQ(Rig.Signals.MaxAttributes, c.Announced);
        EXPECT_EQ(Rig.StatsManager->GetStatStringValue(c.Stat), std::to_string(static_cast<int>(c.Stat) * 2));
        auto stored = Rig.ReadProfileFile();
        ASSERT_TRUE(stored);
        auto entry =
            std::ranges::find(*stored->StatsSaveDatas, c.Stat, &SaveLoadLogic::PlayerStatSaveData::StatType);
        ASSERT_NE(entry, stored->StatsSaveDatas->end());
        EXPECT_EQ(entry->Level, 2);
    }
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralMp(), "20");
}

// Every weapon is saved here with a one-handed grip, yet id 10 still answers with the TwoHanded
// stat: the skill does not follow the grip in the save. An empty hand and id 999 both give "0".
TEST_F(PerksAndStatsTest, TheWeaponInHandChoosesTheSkillStat)
{
    for (auto& stat : *Rig.Save().StatsSaveDatas)
        stat.Level = 1;
    // At level 1 a stat's value is its type number: OneHanded 7, TwoHanded 8, Archery 9, MagicWeapon 10.
    struct Case
    {
        int WeaponId;
        PlayerClassType HeroClass;
        const char* Skill;
    };
    const Case cases[] = {
        {0, PlayerClassType::Base, "0"},     {1, PlayerClassType::Base, "7"},
        {10, PlayerClassType::Base, "8"},    {20, PlayerClassType::Archer, "9"},
        {21, PlayerClassType::Wizard, "10"}, {999, PlayerClassType::Base, "0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.WeaponId);
        Rig.Equipment() = {};
        Rig.Save().PlayerClass = c.HeroClass;
        if (c.WeaponId != 0)
            Rig.Equipment().RightHandWeapon = std::make_shared<SaveLoadLogic::WeaponCardSaveData>(
                DirectionType::Right, CardType::Weapon, c.WeaponId, CardHandType::OneHanded);
        EXPECT_EQ(Rig.StatsManager->GetStatAtkByCurWeapon(), c.Skill);
    }
}

// Stealth loses its save entry, while Dexterity keeps one at level 7, past the table's last level
// of 2. Each of the two getters logs its own error, hence two per row. The final check shows that
// an intact stat still reads: Accuracy at level 2 gives 6.
TEST_F(PerksAndStatsTest, MissingOrDamagedStatValuesCountAsZeroWithTheirMessage)
{
    auto& stats = *Rig.Save().StatsSaveDatas;
    std::erase_if(stats, [](const auto& s) { return s.StatType == PlayerStatType::Stealth; });
    Rig.Save().ChangeStatSave(PlayerStatType::Dexterity, 7);

    struct Case
    {
        PlayerStatType Stat;
        const char* Message;
    };
    const Case cases[] = {
        {PlayerStatType::Stealth, "Can't get stat Stealth save!"},
        {PlayerStatType::Dexterity, "Can't get stat Dexterity config!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Message);
        Engine::LogCapture log;
        EXPECT_EQ(Rig.StatsManager->GetStatStringValue(c.Stat), "0");
        EXPECT_EQ(Rig.StatsManager->GetStatFloatValue(c.Stat), 0.0f);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message));
    }
    Rig.Save().ChangeStatSave(PlayerStatType::Accuracy, 2);
    EXPECT_EQ(Rig.StatsManager->GetStatFloatValue(PlayerStatType::Accuracy), 6.0f);
}

// The unlock levels go into the saved perk slots: one the table gives as no number ends the start with the
// table's error before any slot is set up.
TEST(PerksStartTest, AnUnlockLevelThatIsNoNumberStopsTheStartBeforeTheSlotsAreSet)
{
    TestSupport::TempDir dir;
    const std::string general = GeneralTableWith("player_first_perk_unlock_level", "two");
    PlayerStateRig rig(dir.Path(), general);
    rig.Run(rig.Profile->Initialize(true));
    rig.Run(rig.PlayerCardsService->Initialize(true));
    try
    {
        rig.PerksManager->Initialize();
        ADD_FAILURE() << "the start must stop";
    }
    catch (const Storages::ConfigError& error)
    {
        EXPECT_STREQ(error.what(),
                     "table \"Configs/General\", row 3 (\"player_first_perk_unlock_level\"), key "
                     "\"value\": \"two\" is not a whole number");
    }
    // A slot may not exist yet or may still hold 0; any other level would mean that part of the
    // table was applied before the error.
    for (const auto& slot : rig.Save().PerkSaveData->AllPerks)
        EXPECT_TRUE(!slot || slot->UnlockLevel == 0);
}

} // namespace
