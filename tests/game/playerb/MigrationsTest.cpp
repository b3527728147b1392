/*
 * Checks the save migrations the way a returning player meets them: one rig writes an old save,
 * its preferences and a snapshot folder, and a second rig over the same folder loads them and
 * migrates. WriteVeteran returns before NextStart is built, so the first rig has shut down before
 * the second opens the files. A test then either goes through GameUpdateManager, which picks steps
 * by the stored version, or runs one step directly. Results are read from the loaded profile, the
 * preferences, the files on disk and the counters of the fakes.
 */
#include "PlayerBRig.h"

#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/migrations/GameUpdateManager.h"
#include "game/player/migrations/GameUpdate_1.h"
#include "game/player/migrations/GameUpdate_2.h"
#include "game/player/migrations/GameUpdate_3.h"
#include "game/player/migrations/ILoadingScreenController.h"
#include "game/player/migrations/ITutorialRunConditionController.h"
#include "game/player/save/TutorialType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace PlayerBTesting
{
namespace
{

using namespace Cindervault::Utils::GameUpdate;
using SaveLoadLogic::InventorySaveDataExtensions;
using Tutorial::TutorialType;
using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

struct FakeTutorialConditions final : ITutorialRunConditionController
{
    int Resets = 0;
    bool ThrowsOnce = false;
    void Reset() override
    {
        ++Resets;
        // The exchange clears the flag while reading it, so one failure is followed by normal
        // calls and a later step can still succeed. The count has already gone up, so a failed
        // reset is counted too.
        if (std::exchange(ThrowsOnce, false))
            throw std::runtime_error("conditions are broken");
    }
};

struct FakeLoadingScreen final : ILoadingScreenController
{
    int Shown = 0;
    Engine::Task<void> TryShowTcgUpdateWindow() override
    {
        ++Shown;
        // Waits for nothing, so a migration that awaits the window goes straight on.
        co_return;
    }
};

// Keeps the given order, which matters because the tests compare the lists element by element.
std::vector<TutorialType> Tutorials(std::initializer_list<int> values)
{
    std::vector<TutorialType> list;
    for (int value : values)
        list.push_back(static_cast<TutorialType>(value));
    return list;
}

// A hero well into the game, saved by an older version of the app.
void WriteVeteran(const std::filesystem::path& root, int storedVersion, bool isFirstOpenDone)
{
    PlayerBRig rig(root);
    rig.LoadPlayer(true);
    auto& profile = rig.Save();
    // These values differ from what a reset leaves, so a reset profile and an untouched one can be
    // told apart: level 3 against 1, experience 20 against 0, gold 500 against 0.
    profile.PlayerLevel = 3;
    profile.PlayerClass = PlayerClassType::Knight;
    profile.GoldAmount = "500";
    profile.CrystalsAmount = 7;
    profile.ExpAmount = 20;
    profile.LevelPoints = 4;
    profile.CompletedTutorials = Tutorials({1, 2, 3, 4, 5});
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Health, "25");
    profile.SaveActiveQuestData(3, 1);

    auto& cards = *rig.PlayerCardsService;
    auto& inventory = cards.GetInventorySaveData();
    InventorySaveDataExtensions::AddCard(inventory, DropZoneType::Backpack, CardType::Armor, 100);
    InventorySaveDataExtensions::AddCard(inventory, DropZoneType::Pouch, CardType::Potion, 1000);
    auto& equipment = cards.GetEquipmentSaveData();
    equipment.RightHandWeapon = std::make_shared<SaveLoadLogic::WeaponCardSaveData>(
        DirectionType::Right, CardType::Weapon, 1, CardHandType::OneHanded);
    equipment.LeftHandWeapon = std::make_shared<SaveLoadLogic::WeaponCardSaveData>(
        DirectionType::Left, CardType::Weapon, 2, CardHandType::OneHanded);
    equipment.ArmorSaveDatas.push_back(
        std::make_shared<SaveLoadLogic::ArmorCardSaveData>(CardType::Armor, 100, CardBodyType::Head));
    cards.DeckCardsId() = {5, 6};
    // Everything above was changed in memory; both records are saved here so that the next rig
    // finds them in the files.
    rig.Manager->SavePlayer(true);
    rig.Manager->SavePlayerCards(true);

    // With 0 here no step is expected to run even from version 0, yet the version still ends at 3.
    rig.Preferences.SetInt(PrefsNames::FirstOpen, isFirstOpenDone ? 1 : 0);
    rig.Preferences.SetInt(PrefsNames::GameUpdateVersion, storedVersion);
    // Held apart from the 7 crystals in the profile until the first step adds the two together.
    rig.Preferences.SetInt(GameUpdate_1::BoughtCrystalsKey, 50);
    rig.Preferences.SetInt(PrefsNames::CurrentDungeonLevel, 2);
    PlayerPrefsExtensions::SaveToPlayerPrefs(rig.Preferences, std::vector<int>{0, 1},
                                             PrefsNames::PassedRoomsList);
    PlayerPrefsExtensions::SaveToPlayerPrefs(rig.Preferences, std::vector<int>{0},
                                             PrefsNames::CompletedQuestsList);

    // The text file is neither of the two save files, so a step that deleted just those would
    // leave the folder behind.
    std::filesystem::create_directories(root / "PlayerSnapshot");
    for (const char* name : {"PlayerCards.save", "PlayerData.save", "notes.txt"})
        std::ofstream(root / "PlayerSnapshot" / name) << "old";
}

// The next start of the app: the stored hero is loaded, as start-up does before migrating.
class NextStart
{
public:
    // The lambda runs inside the constructor of Rig, so the fakes it binds must already exist.
    // ForceRemoved is initialised after Rig, which is fine because the handler that touches it is
    // added in the body, when every member is ready.
    explicit NextStart(const std::filesystem::path& root)
        : Rig(root, {},
              [this](Engine::Container& c)
              {
                  c.BindInstance<ITutorialRunConditionController>(Conditions);
                  c.BindInstance<ILoadingScreenController>(LoadingScreen);
              })
    {
        Rig.Bus.Subscribe<GameEvents::CardForceRemovedSignal>([this] { ++ForceRemoved; });
        Rig.LoadPlayer(false);
    }

    // The manager is a temporary that lives until the end of the whole expression, so it is still
    // there while Run drives its task.
    void Migrate() { Rig.Run(GameUpdateManager(Rig.Ioc).ProcessGameUpdates()); }
    // Skips the manager, so neither the stored version nor the first-open flag decides whether the
    // step runs.
    template <typename Step> void Run()
    {
        auto step = Rig.Ioc.Instantiate<Step>();
        Rig.Run(step->Process());
    }
    // The default of -1 keeps a missing key from passing for version 0.
    int Version() { return Rig.Preferences.GetInt(PrefsNames::GameUpdateVersion, -1); }
    std::vector<int> List(const char* key)
    {
        return PlayerPrefsExtensions::LoadIntListPlayerPrefs(Rig.Preferences, key);
    }

    // The fakes must stay declared above Rig: they are then built before it binds them and
    // destroyed after it.
    FakeTutorialConditions Conditions;
    FakeLoadingScreen LoadingScreen;
    PlayerBRig Rig;
    int ForceRemoved = 0;
};

// A step runs when its number is above the stored version. From 1, steps 2 and 3 run: the crystals
// stay 7, the snapshot folder stays, three cards are reported removed and the level drops to 1.
TEST(MigrationsTest, RunEveryStepNewerThanTheStoredVersionInOrder)
{
    struct Case
    {
        int StoredVersion;
        bool IsFirstOpenDone;
        bool Step1, Step2, Step3;
    };
    const Case cases[] = {
        {0, true, true, true, true},    {1, true, false, true, true},    {2, true, false, false, true},
        {3, true, false, false, false}, {0, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        TempDir dir;
        WriteVeteran(dir.Path(), c.StoredVersion, c.IsFirstOpenDone);
        NextStart start(dir.Path());
        start.Migrate();
        const auto& profile = start.Rig.Save();
        SCOPED_TRACE("stored version " + std::to_string(c.StoredVersion));
        EXPECT_EQ(start.Version(), 3);
        // A step is recognised by an effect the other two lack: step 1 by 7 + 50 = 57 crystals and
        // the missing folder, step 2 by the removal signals, step 3 by the level and the window.
        // Step 3 also empties the card record, but without these signals, hence 0 from version 2.
        EXPECT_EQ(profile.CrystalsAmount, c.Step1 ? 57 : 7);
        EXPECT_EQ(std::filesystem::exists(dir.Path() / "PlayerSnapshot"), !c.Step1);
        EXPECT_EQ(start.ForceRemoved, c.Step2 ? 3 : 0);
        EXPECT_EQ(profile.PlayerLevel, c.Step3 ? 1 : 3);
        EXPECT_EQ(start.LoadingScreen.Shown, c.Step3 ? 1 : 0);
    }
}

TEST(MigrationsTest, SnapshotStepWithoutTheFolderChangesNothing)
{
    TempDir dir;
    WriteVeteran(dir.Path(), 0, true);
    // The folder is what triggers the step. Without it the 50 bought crystals stay in the
    // preferences and are not added to the profile.
    std::filesystem::remove_all(dir.Path() / "PlayerSnapshot");
    NextStart start(dir.Path());
    start.Run<GameUpdate_1>();
    EXPECT_EQ(start.Rig.Save().CrystalsAmount, 7);
    EXPECT_EQ(start.Rig.Preferences.GetInt(GameUpdate_1::BoughtCrystalsKey, -1), 50);
}

TEST(MigrationsTest, SnapshotStepRemovesTheWholeFolderAndSavesTheCrystals)
{
    TempDir dir;
    WriteVeteran(dir.Path(), 0, true);
    NextStart start(dir.Path());
    start.Run<GameUpdate_1>();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "PlayerSnapshot"))
        << "an unexpected file does not keep it";
    // The key goes once its amount has moved, so the same 50 cannot be added from it again.
    EXPECT_FALSE(start.Rig.Preferences.HasKey(GameUpdate_1::BoughtCrystalsKey));
    // Reading the file shows that the sum was saved and not just changed in memory.
    auto stored = start.Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CrystalsAmount, 57);
}

// Three outcomes are covered. A list that is absent or empty is left alone, a filled list without
// 6 resets the progress, and a list with 6 gets 9 right behind it unless 9 is already somewhere in
// the list. So {1..7} becomes {1..6, 9, 7}, while {1, 2, 3, 4, 9, 6} keeps its order.
TEST(MigrationsTest, ProgressResetStepDependsOnTheLastTutorial)
{
    struct Case
    {
        const char* Name;
        std::optional<std::vector<TutorialType>> Before;
        std::optional<std::vector<TutorialType>> After;
        bool Resets;
    };
    const Case cases[] = {
        {"absent", std::nullopt, std::nullopt, false},
        {"empty", std::vector<TutorialType>{}, std::vector<TutorialType>{}, false},
        {"before the long boss tutorial", Tutorials({1, 2, 3, 4, 5}), std::vector<TutorialType>{}, true},
        {"onboarding missing", Tutorials({1, 2, 3, 4, 5, 6, 7}), Tutorials({1, 2, 3, 4, 5, 6, 9, 7}), false},
        {"short list", Tutorials({6}), Tutorials({6, 9}), false},
        {"onboarding present", Tutorials({1, 2, 3, 4, 9, 6}), Tutorials({1, 2, 3, 4, 9, 6}), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        WriteVeteran(dir.Path(), 1, true);
        NextStart start(dir.Path());
        // Replaces the loaded list in memory, which is the one the step works on. An absent list
        // and an empty one compare as different, so turning one into the other would fail.
        start.Rig.Save().CompletedTutorials = c.Before;
        start.Run<GameUpdate_2>();
        const auto& profile = start.Rig.Save();
        EXPECT_EQ(profile.CompletedTutorials, c.After);
        EXPECT_EQ(start.ForceRemoved, c.Resets ? 3 : 0);
        EXPECT_EQ(profile.ExpAmount, c.Resets ? 0 : 20);
        EXPECT_EQ(start.Rig.Preferences.GetInt(PrefsNames::CurrentDungeonLevel), c.Resets ? 0 : 2);
        // The run conditions are reset when the list changed in either way, by clearing or by
        // inserting 9, and left alone otherwise.
        const bool changed = c.Resets || c.Before != c.After;
        EXPECT_EQ(start.Conditions.Resets, changed ? 1 : 0);
        if (!c.Resets)
            continue;

        EXPECT_EQ(profile.LevelPoints, 0);
        EXPECT_EQ(profile.PlayerLevel, 3) << "the level stays";
        ASSERT_TRUE(profile.AttributeSaveDatas);
        EXPECT_TRUE(profile.AttributeSaveDatas->empty());
        for (const auto& stat : *profile.StatsSaveDatas)
            EXPECT_EQ(stat.Level, 0);
        EXPECT_TRUE(start.List(PrefsNames::PassedRoomsList).empty());
        auto cardsFile = start.Rig.ReadCardsFile();
        ASSERT_TRUE(cardsFile);
        for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
            EXPECT_EQ(
                InventorySaveDataExtensions::GetContainerCards(*cardsFile->inventorySaveData, zone)->size(),
                0u);
        EXPECT_TRUE(cardsFile->EquipmentSaveData->ArmorSaveDatas.empty());
        ASSERT_TRUE(cardsFile->EquipmentSaveData->RightHandWeapon)
            << "of two one-handed weapons the right one stays";
        EXPECT_EQ(cardsFile->EquipmentSaveData->RightHandWeapon->CardId, 1);
        EXPECT_FALSE(cardsFile->EquipmentSaveData->LeftHandWeapon);
    }
}

TEST(MigrationsTest, FullResetStepKeepsOnlyWhatWasBought)
{
    TempDir dir;
    WriteVeteran(dir.Path(), 2, true);
    NextStart start(dir.Path());
    // From version 2 the third step alone runs, so the 50 bought crystals are not merged and the
    // profile keeps its 7.
    start.Migrate();
    const auto& profile = start.Rig.Save();
    EXPECT_EQ(profile.PlayerLevel, 1);
    EXPECT_EQ(profile.PlayerClass, PlayerClassType::Base);
    EXPECT_EQ(profile.GoldAmount, "0");
    EXPECT_EQ(profile.ExpAmount, 0);
    EXPECT_EQ(profile.CrystalsAmount, 7);
    EXPECT_EQ(profile.ActiveQuestSaveData, nullptr);
    EXPECT_EQ(start.Rig.Save().GetAttributeUpgradeSaveValue(PlayerAttributeType::Health), "25");
    ASSERT_TRUE(profile.CompletedTutorials);
    EXPECT_TRUE(profile.CompletedTutorials->empty());
    EXPECT_TRUE(start.List(PrefsNames::CompletedQuestsList).empty());
    EXPECT_EQ(start.Conditions.Resets, 1);

    // The emptied card record reaches its file without waiting for a later card change.
    auto cardsFile = start.Rig.ReadCardsFile();
    ASSERT_TRUE(cardsFile);
    auto& inventory = *cardsFile->inventorySaveData;
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Backpack), 1);
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Pouch), 4);
    for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
        EXPECT_EQ(InventorySaveDataExtensions::GetContainerCards(inventory, zone)->size(), 0u);
    EXPECT_TRUE(cardsFile->EquipmentSaveData->ArmorSaveDatas.empty());
    EXPECT_TRUE(cardsFile->DeckCardsId.empty());

    auto profileFile = start.Rig.ReadProfileFile();
    ASSERT_TRUE(profileFile);
    EXPECT_EQ(profileFile->PlayerLevel, 1);
    EXPECT_EQ(profileFile->CrystalsAmount, 7);
}

TEST(MigrationsTest, AFailingStepIsLoggedAndTheOthersStillRun)
{
    TempDir dir;
    WriteVeteran(dir.Path(), 1, true);
    NextStart start(dir.Path());
    // The veteran's list lacks 6, so step 2 takes its reset branch and meets the exception there.
    // Step 3 also calls Reset, which works by then.
    start.Conditions.ThrowsOnce = true;
    Engine::LogCapture log;
    start.Migrate();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data migration 2 failed"));
    EXPECT_EQ(start.Rig.Save().PlayerLevel, 1) << "the step after the failed one ran";
    // The version moves past the failed step as well, so the next start will not try it again.
    EXPECT_EQ(start.Version(), 3);
}

} // namespace
} // namespace PlayerBTesting
