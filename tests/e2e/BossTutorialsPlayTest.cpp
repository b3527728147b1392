// The end of the tutorial dungeon played in the assembled game by injected touches only, from the veteran
// the second battle leaves standing before the boss: the boss meeting and its reply; the long branch's guided
// fight (the next move, a card, the turn, the boss's blows to half health, a debuff explained, the ultimate)
// or the short branch's last word; the strike-down, the reset to a fresh level-1 hero and the move to level
// 1; then the onboarding in level 1's first room.
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/foundation/PrefsNames.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/QuestPanel.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using Tut::TutorialType;
namespace fs = std::filesystem;

namespace
{

constexpr int BossMeetIntro = 7;
constexpr const char* TypedName = "Ashen Wren";

// The two save files of the folder by name ("profile", "cards"), with what they hold.
std::map<std::string, std::string> SaveFiles(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".save")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[name] = bytes.str();
    }
    return files;
}

class BossTutorialsPlayTest : public ::testing::Test
{
protected:
    Harness::Settings Settings()
    {
        Harness::Settings settings;
        settings.Seed = 29;
        settings.Renderer = Renderer;
        settings.DataDir = Folder.Path();
        settings.AssetsDir = AssetsWithTutorialScripts(Assets.Path());
        return settings;
    }
    // The game started over the folder as it stands.
    void Start()
    {
        Game = std::make_unique<Harness>(TestSupport::NewPlayerGame(), Settings());
        WaitForStart(*Game);
    }

    Engine::Container& Container() { return Game->App().GetContainer(); }
    Tut::TutorialManager& Manager() { return Container().Resolve<Tut::TutorialManager>(); }
    Player::PlayerProfile& Profile() { return Container().Resolve<Player::PlayerProfile>(); }
    Player::PlayerCards& Cards() { return Container().Resolve<Player::PlayerCards>(); }
    UI::UIManager& Ui() { return Container().Resolve<UI::UIManager>(); }
    Engine::Prefs& Prefs() { return Game->App().Preferences(); }
    size_t Count(DropZoneType zone)
    {
        auto* cards = SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(
            Cards().GetInventorySaveData(), zone);
        return cards ? cards->size() : 0;
    }
    int Capacity(DropZoneType zone)
    {
        return SaveLoadLogic::InventorySaveDataExtensions::GetContainerMaxCards(
            Cards().GetInventorySaveData(), zone);
    }
    bool Complete(TutorialType type) { return Manager().IsTutorialComplete(type); }
    bool Seen(const TutorialDriver& driver, int group)
    {
        const auto& groups = driver.DialogueGroups();
        return std::find(groups.begin(), groups.end(), group) != groups.end();
    }
    std::string Where(const TutorialDriver& driver)
    {
        std::string where = driver.Describe();
        if (const auto* processor = Manager().StepsProcessor())
            where += "; step index " + std::to_string(processor->CurrentStepIndex()) + " of " +
                     std::to_string(processor->StepsCount());
        return where;
    }
    void LetSavesLand()
    {
        Game->WaitUntilReal([] { return false; }, std::chrono::milliseconds(600));
    }

    // How often the analytics log names the event; its lines reach the disk on the worker.
    int EventCount(const std::string& name)
    {
        Game->WaitUntilReal([] { return false; }, std::chrono::milliseconds(300));
        std::ifstream in(Folder.Path() / "analytics" / "events.jsonl");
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

    // The driver picks the boss meeting's reply by its shown text.
    TutorialDriver::Options Answering(const char* replyPhrase)
    {
        TutorialDriver::Options options;
        if (const auto* phrases = Container().TryResolve<Storages::DialogueLocalizationConfigStorage>())
            options.Replies = {phrases->GetText(replyPhrase)};
        options.Name = TypedName;
        return options;
    }

    // The meeting played to its end from its first dialogue: the reply stored, the card file written at its
    // start and not at its end, the profile at its end.
    void PlayBossMeeting(TutorialDriver& driver, const char* branchKey)
    {
        ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, BossMeetIntro); }, 60)) << Where(driver);
        LetSavesLand();
        const auto atMeetingStart = SaveFiles(Folder.Path());
        ASSERT_TRUE(driver.PlayUntil([&] { return Complete(TutorialType::BossMeetTutorial); }, 120))
            << Where(driver);
        EXPECT_EQ(Prefs().GetString(Utils::PrefsNames::BossRootKeySave, ""), branchKey)
            << "the key the branch conditions read, while the branch runs";
        LetSavesLand();
        const auto atMeetingEnd = SaveFiles(Folder.Path());
        ASSERT_EQ(atMeetingStart.size(), 2u) << "the profile and the card file";
        for (const auto& [name, bytes] : atMeetingEnd)
            if (name.find("ard") != std::string::npos)
                EXPECT_EQ(bytes, atMeetingStart.at(name))
                    << "the meeting writes the card file at its step 1 only";
            else
                EXPECT_NE(bytes, atMeetingStart.at(name)) << "the profile is saved at the meeting's end";
    }

    // After the strike-down: a fresh level-1 hero of the Base class with nothing, on level 1's first room.
    void ExpectFreshHeroOnLevelOne(const std::string& userId, const std::vector<int>& deck)
    {
        SCOPED_TRACE("the strike-down's reset");
        const auto& hero = *Profile().GetProfileSaveData();
        EXPECT_EQ(hero.PlayerName, "@" + userId.substr(0, 4));
        EXPECT_EQ(hero.PlayerLevel, 1);
        EXPECT_EQ(hero.PlayerClass, GlobalEnums::PlayerClassType::Base);
        EXPECT_EQ(hero.GoldAmount, "0");
        EXPECT_EQ(hero.CrystalsAmount, 0);
        EXPECT_EQ(hero.ExpAmount, 0);
        auto& attributes = Container().Resolve<Player::PlayerAttributeManager>();
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            EXPECT_GE(attributes.GetAttributeProgress(type), 1.0f) << GlobalEnums::ToString(type);
        EXPECT_EQ(Capacity(DropZoneType::Backpack), 1);
        EXPECT_EQ(Capacity(DropZoneType::Pouch), 4);
        for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
            EXPECT_EQ(Count(zone), 0u) << GlobalEnums::ToString(zone);
        const auto& equipment = Cards().GetEquipmentSaveData();
        EXPECT_FALSE(equipment.LeftHandWeapon);
        EXPECT_FALSE(equipment.RightHandWeapon);
        EXPECT_TRUE(equipment.ArmorSaveDatas.empty());
        EXPECT_EQ(Cards().DeckCardsId(), deck) << "the deck as the tutorial dungeon left it";
        for (auto type : {TutorialType::BossMeetTutorial, TutorialType::BossShortTutorial,
                          TutorialType::BossLongTutorial})
            EXPECT_TRUE(Complete(type)) << GlobalEnums::ToString(type);
        EXPECT_FALSE(Complete(TutorialType::FirstDeathTutorial)) << "the strike on level 0 starts nothing";
        EXPECT_EQ(Prefs().GetString(Utils::PrefsNames::BossRootKeySave, "x"), "");
        EXPECT_EQ(Prefs().GetString(Utils::PrefsNames::BossImpactKeySave, "x"), "");
        EXPECT_EQ(Prefs().GetInt(Utils::PrefsNames::CurrentDungeonLevel, -1), 1);
        EXPECT_EQ(Prefs().GetInt(Utils::PrefsNames::CurrentRoomId, -1), 0);
    }

    // The branch played from the meeting's end to level 1.
    void PlayBranchToLevelOne(TutorialDriver& driver, TutorialType branch, double seconds)
    {
        ASSERT_TRUE(driver.PlayUntil(
            [&]
            {
                return Complete(branch) && Prefs().GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0) == 1 &&
                       Prefs().GetInt(Utils::PrefsNames::CurrentRoomId, -1) == 0;
            },
            seconds))
            << Where(driver);
    }

    // The onboarding in level 1's first room: the typed name, the first level-up, the starting kit, the
    // quest banner, and the backpack tab chosen on the hidden bottom panel.
    void PlayOnboarding(TutorialDriver& driver)
    {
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
        std::vector<int> backpack, pouch;
        for (auto [zone, ids] :
             {std::pair{DropZoneType::Backpack, &backpack}, std::pair{DropZoneType::Pouch, &pouch}})
            if (auto* cards = SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(
                    Cards().GetInventorySaveData(), zone))
                for (const auto& card : *cards)
                    ids->push_back(card->CardId);
        EXPECT_EQ(backpack, (std::vector<int>{86}));
        EXPECT_EQ(pouch, (std::vector<int>{0, 1})) << "the potion, then the spell";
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

    void ExpectNoErrors(const Engine::LogCapture& log)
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

    // Null skips drawing; the pictures' run draws.
    Engine::RendererKind Renderer = Engine::RendererKind::Null;
    TempDir Folder;
    TempDir Assets;
    std::unique_ptr<Harness> Game;
};

// The long reply: the guided fight with the boss to the strike-down, then the onboarding; the game proper
// begins on level 1.
TEST_F(BossTutorialsPlayTest, TheLongReplyLeadsAGuidedFightToTheStrikeDownAndTheOnboarding)
{
    StoreVeteranBeforeTheBoss(Folder.Path());
    Engine::LogCapture log;
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_1"));
    const std::vector<int> deck = Cards().DeckCardsId();
    const std::string userId = Profile().GetProfileSaveData()->UserID;
    PlayBossMeeting(driver, "tutorial_long");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, 9); }, 60)) << Where(driver);
    EXPECT_TRUE(Manager().IsAnyTutorialInProgress()) << "the long branch runs";
    EXPECT_FALSE(Complete(TutorialType::BossShortTutorial));

    // The next move looked at, a card played, the turn ended, the boss's attacks to half health, a debuff
    // explained: the ultimate's dialogue follows, while the hero is of the Base class.
    ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, 11); }, 300))
        << Where(driver) << "; taps through a blocker " << driver.Count(TutorialDriver::Move::BlockerTap)
        << ", on a finger " << driver.Count(TutorialDriver::Move::FingerTap) << "; debuffs on the hero "
        << Container().Resolve<Player::PlayerDebuffManager>().ActiveDebuffs().size() << ", a debuff row "
        << (Container().Resolve<Tut::TutorialTargetsManager>().GetActiveTutorialTargetByTag(
                Tut::TutorialTargetType::DebuffItem)
                ? "shown"
                : "not shown")
        << "; active window " << (Ui().ActiveWindow() ? Ui().ActiveWindow()->Object().Name() : "none");
    EXPECT_EQ(Profile().GetProfileSaveData()->PlayerClass, GlobalEnums::PlayerClassType::Base)
        << "the Base class's mini-game while the ultimate starts";
    PlayBranchToLevelOne(driver, TutorialType::BossLongTutorial, 300);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(driver, 12) && Seen(driver, 52)) << "the boss's last words and the strike";
    ExpectFreshHeroOnLevelOne(userId, deck);
    ExpectStartedAndCompletedOnce({"BossMeetTutorial", "BossLongTutorial"});
    EXPECT_EQ(EventCount("tutorial_BossShortTutorial_started"), 0);

    PlayOnboarding(driver);
    ExpectStartedAndCompletedOnce({"OnboardingTutorial"});
    ExpectNoErrors(log);
}

// The short reply: the boss's last word, the strike-down and the same fresh hero on level 1.
TEST_F(BossTutorialsPlayTest, TheShortReplyEndsTheTutorialDungeonWithAFreshHeroOnLevelOne)
{
    StoreVeteranBeforeTheBoss(Folder.Path());
    Engine::LogCapture log;
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_0"));
    const std::vector<int> deck = Cards().DeckCardsId();
    const std::string userId = Profile().GetProfileSaveData()->UserID;
    PlayBossMeeting(driver, "tutorial_short");
    if (HasFatalFailure())
        return;
    PlayBranchToLevelOne(driver, TutorialType::BossShortTutorial, 120);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(driver, 13) && Seen(driver, 52)) << "the boss's last word and the strike";
    ExpectFreshHeroOnLevelOne(userId, deck);
    ExpectStartedAndCompletedOnce({"BossMeetTutorial", "BossShortTutorial"});
    EXPECT_EQ(EventCount("tutorial_BossLongTutorial_started"), 0);
    PlayOnboarding(driver);
    ExpectNoErrors(log);
}

// Pictures, drawn: the long branch's arrow and mask on the debuff row it explains, and the onboarding's first
// level-up.
TEST_F(BossTutorialsPlayTest, TheDebuffLessonAndTheFirstLevelUpArePictured)
{
    Renderer = Engine::RendererKind::Automatic;
    StoreVeteranBeforeTheBoss(Folder.Path());
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_1"));
    auto* arrow = Manager().GetTutorialObject<Tut::TutorialObjectArrowPointer>();
    auto* mask = Manager().GetTutorialObject<Tut::TutorialObjectMask>();
    ASSERT_TRUE(arrow && mask);
    auto* targets = &Container().Resolve<Tut::TutorialTargetsManager>();
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            return Seen(driver, 10) && arrow->IsAnimating() && mask->IsMasking() &&
                   targets->GetActiveTutorialTargetByTag(Tut::TutorialTargetType::DebuffItem);
        },
        300))
        << Where(driver);
    Game->AdvanceSeconds(0.8);
    Picture("tutorial_boss_long_debuff_lesson.png");

    auto* levelUp = static_cast<UI::LevelUpWindow*>(nullptr);
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            levelUp = Ui().GetWindow<UI::LevelUpWindow>();
            return levelUp && levelUp->IsShown();
        },
        400))
        << Where(driver);
    Game->AdvanceSeconds(1.5);
    Picture("tutorial_onboarding_level_up.png");
    ASSERT_TRUE(driver.PlayUntil([&] { return Complete(TutorialType::OnboardingTutorial); }, 120))
        << Where(driver);
}

} // namespace
