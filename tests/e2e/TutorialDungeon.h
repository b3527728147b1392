#pragma once

#include "LinkedAssets.h"
#include "RoomsWalk.h"
#include "TutorialDriver.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/foundation/PrefsNames.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/QuestPanel.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialLockedUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

// The scripts of the tutorial dungeon and the onboarding, each a tutorial type played by the class of its
// own name.
inline constexpr std::array<std::string_view, 7> TutorialDungeonScripts = {
    "PrologueStartTutorial", "FirstBattleTutorial", "SecondBattleTutorial", "BossMeetTutorial",
    "BossShortTutorial",     "BossLongTutorial",    "OnboardingTutorial"};

inline nlohmann::json ShippedTutorialData()
{
    std::ifstream in(SourceDir() / "assets" / "scene" / "tutorial.json");
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Whether the shipped tutorial data names the script for that tutorial type.
inline bool ShippedDataNames(std::string_view type)
{
    const nlohmann::json data = ShippedTutorialData();
    if (data.is_object() && data.contains("tutorials") && data["tutorials"].is_array())
        for (const auto& row : data["tutorials"])
            if (row.is_object() && row.value("type", "") == type)
                return true;
    return false;
}

// The shipped assets in a folder of their own, whose tutorial data names every script of the tutorial
// dungeon and the onboarding (those the shipped data leaves out are added): for the flows that play the
// scripts before the shipped data turns them all on.
inline std::filesystem::path AssetsWithTutorialScripts(const std::filesystem::path& target)
{
    LinkAssetsWithout(target, {"scene/tutorial.json"});
    nlohmann::json data = ShippedTutorialData();
    auto& rows = data["tutorials"];
    for (std::string_view script : TutorialDungeonScripts)
        if (!ShippedDataNames(script))
            rows.push_back({{"type", std::string(script)}, {"class", std::string(script)}});
    std::ofstream(target / "scene" / "tutorial.json") << data.dump(2);
    return target;
}

// The veteran of the tutorial dungeon as the second battle leaves it, standing in the boss's room: the first
// run's prologue (when the data names it) is stopped, the hero made as the prologue makes it, the first
// three tutorials recorded complete and both files written.
inline void StoreVeteranBeforeTheBoss(const std::filesystem::path& folder)
{
    namespace Tut = Cindervault::Tutorial;
    StoreHeroInRoom(folder, 0, 3, "0,1,2",
                    [](Harness& first)
                    {
                        auto& container = first.App().GetContainer();
                        container.Resolve<Tut::TutorialManager>().StopTutorials();
                        Tut::PrologueStartTutorial veteran;
                        veteran.Inject(container);
                        veteran.PreparePlayerProfile();
                        first.AdvanceSeconds(2);
                        auto& profile = container.Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
                        for (auto type : {Tut::TutorialType::PrologueStartTutorial,
                                          Tut::TutorialType::FirstBattleTutorial,
                                          Tut::TutorialType::SecondBattleTutorial})
                            profile.CompleteTutorial(type);
                        // The veteran's first session records every tutorial: the boss's and the later
                        // ones are still ahead of this hero.
                        auto& record = *profile.GetProfileSaveData();
                        for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<Tut::TutorialType>())
                            if (static_cast<int>(entry.Value) >
                                static_cast<int>(Tut::TutorialType::SecondBattleTutorial))
                                record.UnCompleteTutorial(entry.Value);
                        auto& saves = container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>();
                        saves.ChangeSaveEnabled(true);
                        saves.SavePlayerCards(true);
                        saves.SavePlayer(true);
                        first.WaitUntilReal([] { return false; }, std::chrono::milliseconds(600));
                    });
}

// Every interface lock of the scene, shown or not.
inline std::vector<Cindervault::Tutorial::TutorialLockedUI*> InterfaceLocks(Harness& game)
{
    std::vector<Cindervault::Tutorial::TutorialLockedUI*> locks;
    for (const auto& root : game.App().GetScene().Roots())
        for (auto* lock : root->GetComponentsInChildren<Cindervault::Tutorial::TutorialLockedUI>(true))
            locks.push_back(lock);
    return locks;
}

// The two save files of the folder by name ("profile", "cards"), with what they hold.
inline std::map<std::string, std::string> SaveFilesIn(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".save")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// One game of the tutorial flows over a folder of the test's own, what they read of the hero, and the checks
// each tutorial's end is held to (the boss meeting, the strike-down's reset, the onboarding).
class TutorialDungeonTest : public ::testing::Test
{
protected:
    static constexpr int BossMeetIntro = 7;
    static constexpr const char* TypedName = "Ashen Wren";
    using TutorialType = Cindervault::Tutorial::TutorialType;
    using DropZoneType = Cindervault::GlobalEnums::DropZoneType;

    Harness::Settings Over(const std::filesystem::path& folder)
    {
        Harness::Settings settings;
        settings.Seed = 29;
        settings.Renderer = Renderer;
        settings.DataDir = folder;
        settings.AssetsDir = AssetsDir;
        return settings;
    }
    // The game started over the folder as it stands (the test's own when none is named).
    void Start(const std::filesystem::path& folder = {})
    {
        Game.reset();
        Game = std::make_unique<Harness>(NewPlayerGame(), Over(folder.empty() ? Folder.Path() : folder));
        WaitForStart(*Game);
    }

    Engine::Container& Container() { return Game->App().GetContainer(); }
    Cindervault::Tutorial::TutorialManager& Manager()
    {
        return Container().Resolve<Cindervault::Tutorial::TutorialManager>();
    }
    Cindervault::GameLogic::Player::PlayerProfile& Profile()
    {
        return Container().Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
    }
    Cindervault::GameLogic::Player::PlayerCards& Cards()
    {
        return Container().Resolve<Cindervault::GameLogic::Player::PlayerCards>();
    }
    Cindervault::UI::UIManager& Ui() { return Container().Resolve<Cindervault::UI::UIManager>(); }
    Engine::Prefs& Prefs() { return Game->App().Preferences(); }

    // The saved list of an inventory container, as ids.
    std::vector<int> Saved(DropZoneType zone)
    {
        std::vector<int> ids;
        if (auto* cards = Cindervault::SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(
                Cards().GetInventorySaveData(), zone))
            for (const auto& card : *cards)
                ids.push_back(card->CardId);
        return ids;
    }
    int Capacity(DropZoneType zone)
    {
        return Cindervault::SaveLoadLogic::InventorySaveDataExtensions::GetContainerMaxCards(
            Cards().GetInventorySaveData(), zone);
    }
    bool Complete(TutorialType type) { return Manager().IsTutorialComplete(type); }
    std::vector<TutorialType> Completed()
    {
        const auto* data = Profile().GetProfileSaveData();
        return data && data->CompletedTutorials ? *data->CompletedTutorials : std::vector<TutorialType>{};
    }
    bool VitalsFull()
    {
        using Cindervault::GlobalEnums::PlayerAttributeType;
        auto& attributes = Container().Resolve<Cindervault::GameLogic::Player::PlayerAttributeManager>();
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            if (attributes.GetAttributeProgress(type) < 1.0f)
                return false;
        return true;
    }
    static bool Seen(const TutorialDriver& driver, int group)
    {
        const auto& groups = driver.DialogueGroups();
        return std::find(groups.begin(), groups.end(), group) != groups.end();
    }
    // Where a run stands, for a failure's message: the step running and the driver's last moves.
    std::string Where(const TutorialDriver& driver)
    {
        std::string where = driver.Describe();
        if (const auto* processor = Manager().StepsProcessor())
            where += "; step index " + std::to_string(processor->CurrentStepIndex()) + " of " +
                     std::to_string(processor->StepsCount());
        return where;
    }
    // The saves are written on the worker, in real time.
    void LetSavesLand()
    {
        Prefs().Flush();
        Game->WaitUntilReal([] { return false; }, std::chrono::milliseconds(600));
    }

    // How often the analytics log names the event; its lines reach the disk on the worker.
    int EventCount(const std::string& name)
    {
        Game->WaitUntilReal([] { return false; }, std::chrono::milliseconds(300));
        std::ifstream in(Game->DataDir() / "analytics" / "events.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"" + name + "\"") != std::string::npos)
                ++count;
        return count;
    }
    void ExpectStartedAndCompletedOnce(std::initializer_list<const char*> tutorials)
    {
        for (const char* tutorial : tutorials)
            for (const char* event : {"started", "completed"})
                EXPECT_EQ(EventCount(std::string("tutorial_") + tutorial + "_" + event), 1)
                    << tutorial << " " << event;
    }

    // The boss meeting's reply the driver picks, by its shown text.
    std::string ReplyText(const char* replyPhrase)
    {
        const auto* phrases =
            Container().TryResolve<Cindervault::Storages::DialogueLocalizationConfigStorage>();
        return phrases ? phrases->GetText(replyPhrase) : replyPhrase;
    }
    TutorialDriver::Options Answering(const char* replyPhrase)
    {
        TutorialDriver::Options options;
        options.Replies = {ReplyText(replyPhrase)};
        options.Name = TypedName;
        return options;
    }

    // The meeting played to its end from its first dialogue: the reply stored, the card file written at its
    // start and not at its end, the profile at its end.
    void PlayBossMeeting(TutorialDriver& driver, const char* branchKey)
    {
        using Cindervault::Utils::PrefsNames;
        ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, BossMeetIntro); }, 60)) << Where(driver);
        LetSavesLand();
        const auto atMeetingStart = SaveFilesIn(Game->DataDir());
        ASSERT_TRUE(driver.PlayUntil([&] { return Complete(TutorialType::BossMeetTutorial); }, 120))
            << Where(driver);
        EXPECT_EQ(Prefs().GetString(PrefsNames::BossRootKeySave, ""), branchKey)
            << "the key the branch conditions read, while the branch runs";
        LetSavesLand();
        const auto atMeetingEnd = SaveFilesIn(Game->DataDir());
        ASSERT_EQ(atMeetingStart.size(), 2u) << "the profile and the card file";
        for (const auto& [name, bytes] : atMeetingEnd)
            if (name.find("ard") != std::string::npos)
                EXPECT_EQ(bytes, atMeetingStart.at(name))
                    << "the meeting writes the card file at its step 1 only";
            else
                EXPECT_NE(bytes, atMeetingStart.at(name)) << "the profile is saved at the meeting's end";
    }

    // The branch played from the meeting's end to level 1.
    void PlayBranchToLevelOne(TutorialDriver& driver, TutorialType branch, double seconds)
    {
        using Cindervault::Utils::PrefsNames;
        ASSERT_TRUE(driver.PlayUntil(
            [&]
            {
                return Complete(branch) && Prefs().GetInt(PrefsNames::CurrentDungeonLevel, 0) == 1 &&
                       Prefs().GetInt(PrefsNames::CurrentRoomId, -1) == 0;
            },
            seconds))
            << Where(driver);
    }

    // After the strike-down: a fresh level-1 hero of the Base class with nothing, on level 1's first room.
    void ExpectFreshHeroOnLevelOne(const std::string& userId, const std::vector<int>& deck)
    {
        using namespace Cindervault;
        using Utils::PrefsNames;
        SCOPED_TRACE("the strike-down's reset");
        const auto& hero = *Profile().GetProfileSaveData();
        EXPECT_EQ(hero.PlayerName, "@" + userId.substr(0, 4));
        EXPECT_EQ(hero.PlayerLevel, 1);
        EXPECT_EQ(hero.PlayerClass, GlobalEnums::PlayerClassType::Base);
        EXPECT_EQ(hero.GoldAmount, "0");
        EXPECT_EQ(hero.CrystalsAmount, 0);
        EXPECT_EQ(hero.ExpAmount, 0);
        EXPECT_TRUE(VitalsFull());
        EXPECT_EQ(Capacity(DropZoneType::Backpack), 1);
        EXPECT_EQ(Capacity(DropZoneType::Pouch), 4);
        for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
            EXPECT_TRUE(Saved(zone).empty()) << GlobalEnums::ToString(zone);
        const auto& equipment = Cards().GetEquipmentSaveData();
        EXPECT_FALSE(equipment.LeftHandWeapon);
        EXPECT_FALSE(equipment.RightHandWeapon);
        EXPECT_TRUE(equipment.ArmorSaveDatas.empty());
        EXPECT_EQ(Cards().DeckCardsId(), deck) << "the deck as the tutorial dungeon left it";
        for (auto type : {TutorialType::BossMeetTutorial, TutorialType::BossShortTutorial,
                          TutorialType::BossLongTutorial})
            EXPECT_TRUE(Complete(type)) << GlobalEnums::ToString(type);
        EXPECT_FALSE(Complete(TutorialType::FirstDeathTutorial)) << "the strike on level 0 starts nothing";
        EXPECT_EQ(Prefs().GetString(PrefsNames::BossRootKeySave, "x"), "");
        EXPECT_EQ(Prefs().GetString(PrefsNames::BossImpactKeySave, "x"), "");
        EXPECT_EQ(Prefs().GetInt(PrefsNames::CurrentDungeonLevel, -1), 1);
        EXPECT_EQ(Prefs().GetInt(PrefsNames::CurrentRoomId, -1), 0);
    }

    // The onboarding in level 1's first room: the typed name, the first level-up, the starting kit, the
    // quest banner, and the backpack tab chosen on the hidden bottom panel.
    void PlayOnboarding(TutorialDriver& driver)
    {
        using namespace Cindervault;
        ASSERT_TRUE(driver.PlayUntil(
            [&]
            { return Complete(TutorialType::OnboardingTutorial) && !Manager().IsAnyTutorialInProgress(); },
            240))
            << Where(driver);
        Game->AdvanceSeconds(1);
        SCOPED_TRACE("onboarding");
        const auto& named = *Profile().GetProfileSaveData();
        EXPECT_EQ(named.PlayerName, TypedName);
        EXPECT_EQ(named.PlayerLevel, 2);
        EXPECT_EQ(named.ExpAmount, 50);
        const auto& equipment = Cards().GetEquipmentSaveData();
        ASSERT_TRUE(equipment.LeftHandWeapon);
        EXPECT_EQ(equipment.LeftHandWeapon->CardId, 20);
        ASSERT_EQ(equipment.ArmorSaveDatas.size(), 1u);
        EXPECT_EQ(equipment.ArmorSaveDatas[0]->CardId, 2);
        EXPECT_EQ(equipment.ArmorSaveDatas[0]->CardBodyType, GlobalEnums::CardBodyType::Chest);
        EXPECT_EQ(Cards().DeckCardsId(), (std::vector<int>{1, 1, 11, 11, 12, 33, 33, 26}));
        EXPECT_EQ(Saved(DropZoneType::Backpack), (std::vector<int>{86}));
        EXPECT_EQ(Saved(DropZoneType::Pouch), (std::vector<int>{0, 1})) << "the potion, then the spell";
        auto* banner = Container().Resolve<UI::OverlayManager>().GetQuestPanel();
        auto* quests = banner ? banner->GetComponent<UI::QuestPanel>() : nullptr;
        ASSERT_NE(quests, nullptr);
        EXPECT_TRUE(quests->IsShowed()) << "the quest banner";
        auto* strip = Ui().GetPanel<UI::BottomCardsPanel>();
        ASSERT_NE(strip, nullptr);
        EXPECT_FALSE(strip->Object().ActiveSelf()) << "the bottom panel stays hidden";
        const auto* tab =
            strip->GetParts().TabController ? strip->GetParts().TabController->CurrentTab() : nullptr;
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->TabZoneController, nullptr);
        EXPECT_EQ(tab->TabZoneController->DropZoneType(), DropZoneType::Backpack)
            << "the backpack tab chosen";
    }

    static void ExpectNoErrors(const Engine::LogCapture& log)
    {
        EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty())
            << ::testing::PrintToString(log.Messages(Engine::LogLevel::Error));
    }

    // A picture of the screen as it stands, kept beside the run's saves (and copied where asked).
    void Picture(const char* name)
    {
        const auto file = Game->DataDir() / name;
        ASSERT_TRUE(Game->Screenshot(file));
        CopyPng(file, name);
    }

    // Null skips drawing; the pictures' runs draw.
    Engine::RendererKind Renderer = Engine::RendererKind::Null;
    std::filesystem::path AssetsDir = SourceDir() / "assets";
    TempDir Folder;
    std::unique_ptr<Harness> Game;
};

// A new player's folder as the onboarding leaves it, made once per run of the tests: the driver plays the
// shipped tutorials from a new profile (the short reply at the boss, a typed name), then the game is closed.
// The flows of the game proper start over copies of it.
inline const std::filesystem::path& OnboardedFolder()
{
    static const TempDir folder;
    static bool made = false;
    if (made)
        return folder.Path();
    made = true;
    namespace Tut = Cindervault::Tutorial;
    Harness::Settings settings;
    settings.Seed = 29;
    settings.Renderer = Engine::RendererKind::Null;
    settings.DataDir = folder.Path();
    Harness game(NewPlayerGame(), settings);
    WaitForStart(game);
    if (::testing::Test::HasFatalFailure())
        return folder.Path();
    auto& container = game.App().GetContainer();
    auto& tutorials = container.Resolve<Tut::TutorialManager>();
    TutorialDriver driver(game);
    driver.GetOptions().Name = "Ashen Wren";
    if (const auto* phrases =
            container.TryResolve<Cindervault::Storages::DialogueLocalizationConfigStorage>())
        driver.GetOptions().Replies = {phrases->GetText("dlg_8_reply_0")};
    EXPECT_TRUE(driver.PlayUntil(
        [&]
        {
            return tutorials.IsTutorialComplete(Tut::TutorialType::OnboardingTutorial) &&
                   !tutorials.IsAnyTutorialInProgress();
        },
        1500))
        << "the new player to the onboarding's end: " << driver.Describe();
    game.App().Preferences().Flush();
    game.WaitUntilReal([] { return false; }, std::chrono::milliseconds(800));
    return folder.Path();
}

} // namespace TestSupport
