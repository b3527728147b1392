/*
 * Runs the player profile with its real services over a temporary folder and compares three views
 * of it: the live record, the stored file and the signals sent. A test normally starts the rig,
 * writes starting values straight into the live record, clears the signal log, and then makes one
 * call on the profile. Reload tests settle pending saves first, then build a second rig on the
 * same folder, so that what it reports has come from disk. The last tests damage or block the
 * stored file and check what the next start makes of it.
 */
#include "PlayerStateRig.h"

#include "engine/audio/MusicSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/LocalizationExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/player/cards/InventorySaveDataExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace PlayerStateTesting;
namespace fs = std::filesystem;

namespace
{

class PlayerProfileTest : public ::testing::Test
{
protected:
    fs::path ProfileFile() const { return Dir.Path() / "PlayerData.save"; }

    // Declared before the rig because members are built in order and the rig's constructor needs
    // the path. Destruction runs in reverse, so the rig shuts down while its folder still exists.
    TestSupport::TempDir Dir;
    PlayerStateRig Rig{Dir.Path()};
};

TEST_F(PlayerProfileTest, FirstStartBuildsANewProfileAndTheLiveRecordIsTheOneReadBack)
{
    Rig.Start(true);

    ASSERT_TRUE(fs::exists(ProfileFile()));
    // The result may be empty, so each test that goes on to use several of its fields asserts it
    // first; a failed read then stops the test instead of dereferencing nothing.
    auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    auto& live = Rig.Save();
    EXPECT_EQ(live.UserID, stored->UserID);
    // The default name is cut from the generated id, so an id beginning "7f3a" gives "@7f3a".
    EXPECT_EQ(live.PlayerName, "@" + live.UserID.substr(0, 4));

    // Values are compared as text so that whole numbers, enum names and the profile's large-number
    // strings fit one table; What names the row when a comparison fails.
    struct Case
    {
        const char* What;
        std::string Actual;
        std::string Expected;
    };
    const Case cases[] = {
        {"level", std::to_string(Rig.Profile->Level()), "1"},
        {"class", GlobalEnums::ToString(Rig.Profile->Class()), "Base"},
        {"gold", Rig.Profile->GoldAmount(), "0"},
        {"crystals", std::to_string(Rig.Profile->CrystalsAmount()), "0"},
        {"experience", std::to_string(Rig.Profile->ExpAmount()), "0"},
        {"level points", std::to_string(live.LevelPoints), "0"},
        {"stat entries", std::to_string(live.StatsSaveDatas->size()), "10"},
        {"language", Rig.Profile->SettingsSaveData().Language,
         Utils::LocalizationExtensions::ToLanguageCode()},
        {"level row", std::to_string(Rig.Profile->GetPlayerConfig()->level), "1"},
        {"max health", Rig.Profile->GetPlayerGeneralHp(), "100"},
        {"max mana", Rig.Profile->GetPlayerGeneralMp(), "10"},
        {"max energy", Rig.Profile->GetPlayerGeneralEp(), "12"},
        {"attack", Rig.Profile->GetPlayerGeneralAtk(), "10"},
        {"defence", Rig.Profile->GetPlayerGeneralDef(), "4"},
        {"backpack room",
         std::to_string(SaveLoadLogic::InventorySaveDataExtensions::GetContainerMaxCards(
             Rig.PlayerCardsService->GetInventorySaveData(), DropZoneType::Backpack)),
         "6"},
        {"first perk level", std::to_string(live.PerkSaveData->FirstPerk->UnlockLevel), "2"},
        {"next perk level", std::to_string(live.NextPerkUnlockLevel), "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Actual, c.Expected) << c.What;
}

// The level climbs as far as the experience reaches within a single call. With "65" it passes 10,
// 30 and 60, so the hero goes from level 1 to 4 and gains three level points, yet one level signal
// is sent for the whole climb. "149" stops at level 5 with four points, and "150" or "1M" adds no
// further level.
TEST_F(PlayerProfileTest, ExperienceRaisesTheLevelThroughEveryThresholdWithOneSignalOfEachKind)
{
    struct Case
    {
        const char* Amount;
        int Level;
        int LevelPoints;
        // Also decides the expected vitals: zero means no maximum may be announced, one means each
        // of the three is announced once.
        int LevelSignals;
    };
    // Thresholds 10, 30, 60, 100 and 150 (the last row); each case starts from a new hero.
    const Case cases[] = {
        {"9", 1, 0, 0},   {"10", 2, 1, 1}, {"65", 4, 3, 1}, {"149", 5, 4, 1},
        {"150", 5, 4, 1}, {"1M", 5, 4, 1}, {"-5", 1, 0, 0},
    };
    Rig.Start(true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Amount);
        // Writing the level into the record does not by itself select the matching level row, so
        // the reset is followed by RefreshPlayerConfig. The log is cleared after that, so anything
        // the reset sends is not counted for the case.
        Rig.Save().PlayerLevel = 1;
        Rig.Save().LevelPoints = 0;
        Rig.Save().ExpAmount = 0;
        Rig.Profile->RefreshPlayerConfig();
        Rig.Signals.Clear();

        Rig.Profile->ChangeResource(ResourceType::Exp, c.Amount, true);

        EXPECT_EQ(Rig.Profile->Level(), c.Level);
        EXPECT_EQ(Rig.Save().LevelPoints, c.LevelPoints);
        EXPECT_EQ(Rig.Profile->GetPlayerConfig()->level, c.Level);
        EXPECT_EQ(Rig.Signals.LevelChanged, c.LevelSignals);
        // The vectors are compared element by element, so this also fixes the order of the
        // announcements: health, mana, energy.
        const std::vector<PlayerAttributeType> vitals = {
            PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy};
        EXPECT_EQ(Rig.Signals.MaxAttributes, c.LevelSignals ? vitals : std::vector<PlayerAttributeType>{});
    }
}

TEST_F(PlayerProfileTest, AtTheTopLevelTheExperienceIsKeptAndNothingFiresAgain)
{
    Rig.Start(true);
    // 500 is far past the last threshold of 150, so the hero stands at level 5 with the surplus
    // kept. The 100 added later brings the total to 600 rather than being cut at the threshold.
    Rig.Profile->ChangeResource(ResourceType::Exp, "500", false);
    ASSERT_EQ(Rig.Profile->Level(), 5);
    Rig.Signals.Clear();

    Rig.Profile->ChangeResource(ResourceType::Exp, "100", false);

    EXPECT_EQ(Rig.Profile->Level(), 5);
    EXPECT_EQ(Rig.Profile->ExpAmount(), 600);
    EXPECT_EQ(Rig.Signals.LevelChanged, 0);
    EXPECT_TRUE(Rig.Signals.MaxAttributes.empty());
}

// Fractions of crystals are dropped toward zero in both directions: 30 + 12.9 gives 42 and 30 -
// 12.9 gives 18, not 17. Taking 50 from 30 stops at 0. Gold is added as a large number, so 100 +
// 1.5K reads "1.6K".
TEST_F(PlayerProfileTest, ResourceChangesApplyTheirFloorsAndNotifyOnlyWhenAsked)
{
    struct Case
    {
        ResourceType Type;
        const char* Amount;
        bool Notify;
        const char* Gold;
        int Crystals;
        int Exp;
    };
    // Each case starts from 100 gold, 30 crystals and 5 experience. Gold is not clamped by the profile, but a
    // large-number string never reads below "0"; experience may go negative.
    const Case cases[] = {
        {ResourceType::Crystals, "-50", true, "100", 0, 5},
        {ResourceType::Crystals, "12.9", true, "100", 42, 5},
        {ResourceType::Crystals, "-12.9", false, "100", 18, 5},
        {ResourceType::Gold, "-150", true, "0", 30, 5},
        {ResourceType::Gold, "1.5K", false, "1.6K", 30, 5},
        {ResourceType::Exp, "-8", true, "100", 30, -3},
        {ResourceType::None, "99", true, "100", 30, 5},
    };
    Rig.Start(true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << GlobalEnums::ToString(c.Type) << " " << c.Amount);
        // All three amounts are reset for each row, since the previous row changed one of them in
        // the same live record.
        Rig.Save().GoldAmount = "100";
        Rig.Save().CrystalsAmount = 30;
        Rig.Save().ExpAmount = 5;
        Rig.Signals.Clear();

        Rig.Profile->ChangeResource(c.Type, c.Amount, c.Notify);

        EXPECT_EQ(Rig.Profile->GoldAmount(), c.Gold);
        EXPECT_EQ(Rig.Profile->CrystalsAmount(), c.Crystals);
        EXPECT_EQ(Rig.Profile->ExpAmount(), c.Exp);
        // A change of type None stays silent even when a notification is asked for, as there is no
        // resource to announce.
        const bool fires = c.Notify && c.Type != ResourceType::None;
        EXPECT_EQ(Rig.Signals.Resources, fires ? std::vector{c.Type} : std::vector<ResourceType>{});
        // The file is checked for rows with Notify off as well, because saving must not depend on
        // whether a signal was requested.
        auto stored = Rig.ReadProfileFile();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->GoldAmount, c.Gold);
        EXPECT_EQ(stored->CrystalsAmount, c.Crystals);
    }
}

// Gold is compared by value across suffixes: "1.5K" covers "1500" exactly, and "2M" covers
// "1999K". A crystal price loses its fraction, so 30 covers "30.9" but not "31". Experience cannot
// be spent, so even a price of "0" is refused.
TEST_F(PlayerProfileTest, AffordabilityIsJudgedInTheGoldsOwnUnit)
{
    struct Case
    {
        ResourceType Type;
        const char* Held;
        const char* Amount;
        bool Enough;
    };
    const Case cases[] = {
        {ResourceType::Gold, "1.5K", "1500", true},   {ResourceType::Gold, "1.5K", "2K", false},
        {ResourceType::Gold, "999", "1K", false},     {ResourceType::Gold, "2M", "1999K", true},
        {ResourceType::Crystals, "30", "30.9", true}, {ResourceType::Crystals, "30", "31", false},
        {ResourceType::Exp, "0", "0", false},
    };
    Rig.Start(true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Held << " for " << c.Amount);
        Rig.Save().GoldAmount = c.Held;
        // std::stoi stops at the first character that is not part of a whole number, so "1.5K"
        // gives 1 and "2M" gives 2. That does not affect the gold rows, which are judged on
        // GoldAmount; the crystal rows hold a plain "30".
        Rig.Save().CrystalsAmount = std::stoi(c.Held);
        EXPECT_EQ(Rig.Profile->IsEnoughResource(c.Type, c.Amount), c.Enough);
    }
}

TEST_F(PlayerProfileTest, DerivedValuesFollowGearStatsUpgradesAndDebuffs)
{
    Rig.Start(true);
    // The head piece brings 10 health and 2 defence. The two weapons are both one-handed, so they
    // can be worn together, and bring 5 and 7 attack.
    auto head = Rig.Card(CardType::Armor, 100);
    auto sword = Rig.Card(CardType::Weapon, 1);
    auto dagger = Rig.Card(CardType::Weapon, 2);
    PlayerCards::BlockingCards blocking;
    std::string message;
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&head, blocking, message));
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&sword, blocking, message));
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&dagger, blocking, message));
    // A stat's bonus in the rig's table is its type number times its level, which is how one level
    // of OneHanded comes to add 7 attack.
    Rig.StatsManager->ChangeStat(PlayerStatType::Health, 2);
    Rig.StatsManager->ChangeStat(PlayerStatType::OneHanded, 1);
    Rig.Save().AddAttributeUpgradeSave(PlayerAttributeType::Health, "5");

    // Level 100 + head 10 + Health stat 2 + upgrade 5; level 10 + weapons 12 + one-handed skill 7.
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralHp(), "117");
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralAtk(), "29");
    // The hero's own defence of 4 plus 2 from the head piece.
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralDef(), "6");

    // The flat debuffs are taken off before the percentages apply, and these numbers tell the
    // orders apart: the other way round, attack would be 29 * 1.5 - 4 = 39.5 and defence 6 * 1.25
    // - 1 = 6.5. The profile asks the debuff manager again on each call, so changing the map is
    // enough.
    Rig.Debuffs.Active = {{DebuffType::Dizziness, "4"},
                          {DebuffType::Buff, "50"},
                          {DebuffType::GutPunch, "1"},
                          {DebuffType::Defence, "25"}};
    // (29 - 4) * 1.5 and (6 - 1) * 1.25.
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralAtk(), "37.5");
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralDef(), "6.25");

    // Added to the four debuffs already active: being unconscious overrides the sum and the
    // percentage bonus alike.
    Rig.Debuffs.Active[DebuffType::Unconscious] = "1";
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralAtk(), "0");
}

TEST_F(PlayerProfileTest, ALaterStartReadsTheStoredProfileAndADamagedOneStartsOver)
{
    Rig.Start(true);
    // 35 experience passes the thresholds 10 and 30, hence level 3 after the reload.
    Rig.Profile->ChangeResource(ResourceType::Exp, "35", false);
    Rig.Profile->ChangeResource(ResourceType::Gold, "2.5K", false);
    const auto userId = Rig.Save().UserID;
    // Saves run on worker threads, so pending writes must be finished before another rig reads the
    // same folder.
    Rig.Settle();

    {
        // The inner scope shuts this rig down before the file is overwritten below, so no save of
        // its own can land on top of the damaged text.
        PlayerStateRig again(Dir.Path());
        again.Start(false);
        EXPECT_EQ(again.Save().UserID, userId);
        EXPECT_EQ(again.Profile->Level(), 3);
        EXPECT_EQ(again.Profile->GetPlayerConfig()->level, 3);
        EXPECT_EQ(again.Profile->GoldAmount(), "2.5K");
    }

    // The temporary stream closes at the end of the statement, so the text is fully written before
    // the next rig opens the file.
    std::ofstream(ProfileFile(), std::ios::trunc) << "not a save";
    Engine::LogCapture log;
    PlayerStateRig damaged(Dir.Path());
    damaged.Start(false);
    // A different id shows that a new profile was built, not the old one loaded with defaults.
    EXPECT_NE(damaged.Save().UserID, userId);
    EXPECT_EQ(damaged.Profile->Level(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "starting with a new profile"));
}

TEST_F(PlayerProfileTest, TheAudioModuleFollowsTheSwitchesInTheProfilesSettings)
{
    Engine::NullAudioBackend backend;
    Engine::MusicSource musicSource(backend);
    Engine::SoundSourcePool soundSources(backend);
    const Utils::Modules::AudioLibrary library;
    Engine::Container scene;
    // The module sees the profile just through its audio settings interface, so it can be built
    // before the profile has been initialized.
    scene.BindInstance<Utils::Modules::IAudioSettings>(*Rig.Profile);
    auto audio = scene.Instantiate<Utils::Modules::AudioModule>(library, musicSource, soundSources);

    audio->Initialize();
    EXPECT_FALSE(musicSource.IsMuted()) << "before the profile is read its defaults answer";
    EXPECT_TRUE(audio->IsSoundOn());

    Rig.Start(true);
    struct Case
    {
        bool Music;
        bool Sound;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}})
    {
        Rig.Profile->SettingsSaveData().IsMusicOn = c.Music;
        Rig.Profile->SettingsSaveData().IsSoundOn = c.Sound;
        // Initialize is run again after the switches change, so each row checks the state the
        // module takes from the current settings.
        audio->Initialize();
        EXPECT_EQ(musicSource.IsMuted(), !c.Music) << c.Music << c.Sound;
        EXPECT_EQ(audio->IsSoundOn(), c.Sound) << c.Music << c.Sound;
    }

    Rig.Profile->SettingsSaveData().IsMusicOn = false;
    // Setting a switch in the record does not save it. This small gold change requests a save,
    // which writes the whole record, the music switch included. Sound is still on from the last
    // row of the loop.
    Rig.Profile->ChangeResource(ResourceType::Gold, "1", false);
    Rig.Settle();
    PlayerStateRig again(Dir.Path());
    again.Start(false);
    const Utils::Modules::IAudioSettings& stored = *again.Profile;
    EXPECT_FALSE(stored.IsMusicOn()) << "the switch of the last session";
    EXPECT_TRUE(stored.IsSoundOn());
}

TEST_F(PlayerProfileTest, CompletingATutorialRecordsItOnceAndAnnouncesIt)
{
    Rig.Start(true);
    std::vector<Tutorial::TutorialType> heard;
    Rig.Bus.Subscribe<GameEvents::TutorialCompletedSignal>([&](const GameEvents::TutorialCompletedSignal& s)
                                                           { heard.push_back(s.TutorialType); });

    Rig.Profile->CompleteTutorial(Tutorial::TutorialType::ShopTutorial);
    // The repeat must leave a single entry in the record, while the signal is sent for both calls.
    Rig.Profile->CompleteTutorial(Tutorial::TutorialType::ShopTutorial);

    EXPECT_EQ(*Rig.Save().CompletedTutorials, std::vector{Tutorial::TutorialType::ShopTutorial});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PlayerProfileTest, ProfileSavesAreOrdinaryRequestsThatWaitForSavingToBeOn)
{
    Rig.Start(true);
    Rig.Manager->ChangeSaveEnabled(false);
    Rig.Profile->ChangeResource(ResourceType::Gold, "40", false);
    // The live record already holds 40, but the file still shows the amount written at the start.
    EXPECT_EQ(Rig.ReadProfileFile()->GoldAmount, "0");

    Rig.Manager->ChangeSaveEnabled(true);
    // Changing crystals is enough to store the skipped gold too, since a save writes the whole
    // record and not just the changed field.
    Rig.Profile->ChangeResource(ResourceType::Crystals, "3", false);
    auto stored = Rig.ReadProfileFile();
    EXPECT_EQ(stored->GoldAmount, "40");
    EXPECT_EQ(stored->CrystalsAmount, 3);
}

TEST_F(PlayerProfileTest, ClearingTheBossReplyEmptiesBothKeysAndSaves)
{
    Rig.Start(true);
    Engine::Prefs prefs(Dir.Path() / "prefs.sqlite");
    Rig.Ioc.BindInstance(prefs);
    prefs.SetString(Utils::PrefsNames::BossRootKeySave, "root_a");
    prefs.SetString(Utils::PrefsNames::BossImpactKeySave, "impact_a");
    // Set directly, without a save, so the 7 can reach the file only if clearing the reply saves
    // the profile.
    Rig.Save().ExpAmount = 7;

    Rig.Profile->ClearSavedBossReplyData();

    EXPECT_EQ(prefs.GetString(Utils::PrefsNames::BossRootKeySave, "unset"), "");
    EXPECT_EQ(prefs.GetString(Utils::PrefsNames::BossImpactKeySave, "unset"), "");
    EXPECT_EQ(Rig.ReadProfileFile()->ExpAmount, 7);
}

} // namespace

namespace
{

// A damaged or hand-edited profile: each value the game cannot hold is replaced once, with one log line,
// and what the next save writes is the replaced value.
TEST_F(PlayerProfileTest, StoredValuesTheGameCannotHoldAreReplacedOnceOnLoad)
{
    struct Case
    {
        const char* Name;
        // Applied to the live record just before it is saved, so the bad value reaches the file in
        // an otherwise valid profile.
        std::function<void(SaveLoadLogic::ProfileSaveData&)> Damage;
        // Used twice, on the record after loading and on the file after the next save, so a fix
        // made only in memory would fail.
        std::function<bool(const SaveLoadLogic::ProfileSaveData&)> IsFixed;
    };
    using Data = SaveLoadLogic::ProfileSaveData;
    const Case cases[] = {
        {"level past the table", [](Data& d) { d.PlayerLevel = 40; },
         [](const Data& d) { return d.PlayerLevel == 5; }},
        {"level below it", [](Data& d) { d.PlayerLevel = -3; },
         [](const Data& d) { return d.PlayerLevel == 1; }},
        {"gold with an unknown suffix", [](Data& d) { d.GoldAmount = "-5ZZ"; },
         [](const Data& d) { return d.GoldAmount == "0"; }},
        {"gold not a number", [](Data& d) { d.GoldAmount = "NaN"; },
         [](const Data& d) { return d.GoldAmount == "0"; }},
        {"gold below zero", [](Data& d) { d.GoldAmount = "-12K"; },
         [](const Data& d) { return d.GoldAmount == "0"; }},
        {"crystals below zero", [](Data& d) { d.CrystalsAmount = -9; },
         [](const Data& d) { return d.CrystalsAmount == 0; }},
        {"experience below zero", [](Data& d) { d.ExpAmount = -1; },
         [](const Data& d) { return d.ExpAmount == 0; }},
        {"level points below zero", [](Data& d) { d.LevelPoints = -2; },
         [](const Data& d) { return d.LevelPoints == 0; }},
        {"a vital not a number", [](Data& d) { d.ChangeAttributeSave(PlayerAttributeType::Health, "inf"); },
         [](const Data& d)
         {
             // A bad vital is handled by dropping its entry rather than writing a substitute
             // number, so the check is that no Health entry remains.
             return std::ranges::none_of(*d.AttributeSaveDatas, [](const auto& a)
                                         { return a.AttributeType == PlayerAttributeType::Health; });
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Each case has its own folder, apart from the fixture's, so no earlier damage or backup
        // can add to the warnings counted here.
        TestSupport::TempDir dir;
        {
            PlayerStateRig first(dir.Path());
            first.Start(true);
            first.Profile->ChangeResource(ResourceType::Gold, "10", false);
            // Done after the gold change, so that no resource arithmetic runs on the damaged value
            // before it is saved.
            c.Damage(first.Save());
            first.Manager->SavePlayer(true);
            first.Settle();
        }
        // Capturing starts once the first rig is gone, so the count covers the reload alone:
        // exactly one warning for one bad value.
        Engine::LogCapture log;
        PlayerStateRig again(dir.Path());
        again.Start(false);
        EXPECT_TRUE(c.IsFixed(again.Save()));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "nothing reads the bad value after the load";
        // Adding zero crystals alters no amount but still requests a save, which writes the
        // repaired record.
        again.Profile->ChangeResource(ResourceType::Crystals, "0", false);
        again.Settle();
        const auto stored = again.ReadProfileFile();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(c.IsFixed(*stored)) << "saved as replaced";
    }
}

// Whatever stands where the profile should be and cannot be read is kept beside it before the new hero's
// first save, which then succeeds.
TEST_F(PlayerProfileTest, AProfileThatCannotBeReadIsKeptAsideBeforeANewOneIsSaved)
{
    // Puts a directory where the file belongs. It cannot be read as a save, and because it is not
    // empty, a new file cannot simply take its place.
    fs::create_directories(ProfileFile() / "inside");
    Rig.Start(false);
    Rig.Profile->ChangeResource(ResourceType::Gold, "5", false);
    Rig.Settle();
    // Finding the inner directory under the backup name shows that the original was moved whole,
    // not deleted or replaced by an empty one.
    EXPECT_TRUE(fs::is_directory(Dir.Path() / "PlayerData.save.backup-1" / "inside"));
    const auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GoldAmount, "5");
}

} // namespace
