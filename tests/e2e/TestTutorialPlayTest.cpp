// The developer's test tutorial played in the assembled game by injected touches: its dialogues tapped
// through in order, the blocker's tap striking the monster on the table with the hero's general attack, the
// arrows on the three vital bars (with a picture), each mask's tap opening its inventory tab (with a picture
// of the finger over the masked pouch tab), the monster killed by battle cards dragged onto it, the swipe
// ended by a drag. Its only error lines are its own two; nothing is recorded and it runs again at once.
#include "GameStart.h"
#include "TutorialDriver.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
using Utils::BalanceConverterExtensions;

namespace
{

class TestTutorialPlayTest : public ::testing::Test
{
protected:
    TestTutorialPlayTest()
        : Game(TestSupport::Game(Veteran{.SetUp = TheVeteranOfTheTutorialDungeon}),
               Harness::Settings{.Seed = 11, .Renderer = Engine::RendererKind::Automatic})
    {
    }
    // A saved player past every scripted tutorial, with the hero and deck the prologue lends a new player.
    static void TheVeteranOfTheTutorialDungeon(Harness& first)
    {
        Tut::PrologueStartTutorial veteran;
        veteran.Inject(first.App().GetContainer());
        veteran.PreparePlayerProfile();
        first.AdvanceSeconds(2);
    }
    void SetUp() override
    {
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        // In a room with a monster on the table and the top strip up.
        ASSERT_TRUE(Manager().IsTutorialComplete(Tut::TutorialType::OnboardingTutorial));
        ASSERT_FALSE(Manager().IsAnyTutorialInProgress());
        for (const char* part : {"UiRoot/Table/Title", "UiRoot/Table/Subtitle", "UiRoot/Table/Shade"})
            if (Engine::GameObject* object = Game.Find(part))
                object->SetActive(false);
        Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::TopPlayerPanel));
        // In battle: the battle cards panel with its pouch, and the strip with the memory, pouch and backpack
        // tabs.
        Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::BattleCardsPanel));
        using GlobalEnums::DropZoneType;
        Engine::Forget(Ui().ShowPanel(
            GlobalEnums::PanelType::BottomCardsPanel,
            std::make_shared<UI::BottomCardsPanelArgs>(
                std::vector<DropZoneType>{DropZoneType::Memory, DropZoneType::Pouch, DropZoneType::Backpack},
                true)));
        auto& table = Container().Resolve<DropZoneTableController>();
        bool prepared = false;
        Engine::Forget(
            [](DropZoneTableController& t, bool& done) -> Engine::Task<void>
            {
                if (co_await t.PrepareCardToSpawn(GlobalEnums::RoomCardType::RandomMonster, 91, 99,
                                                  "card_back_threshold", 10))
                    co_await t.SpawnCard();
                done = true;
            }(table, prepared));
        ASSERT_TRUE(Game.WaitUntil([&] { return prepared; }, 5));
        Monster = dynamic_cast<CardMonster*>(table.CurrentCard());
        ASSERT_NE(Monster, nullptr);
        // The room grows its monster into view.
        Engine::Forget(Monster->PlayAnimationIn(Cards::CardAnimationType::Scale));
        Game.AdvanceSeconds(2.5);
    }
    Engine::Container& Container() { return Game.App().GetContainer(); }
    UI::UIManager& Ui() { return Container().Resolve<UI::UIManager>(); }
    Tut::TutorialManager& Manager() { return Container().Resolve<Tut::TutorialManager>(); }
    UI::DialogueWindow* Dialogue() { return Ui().GetWindow<UI::DialogueWindow>(); }

    // Waits for the dialogue of the group, then taps it through as a player would until it closes.
    void PlayDialogue(int group)
    {
        SCOPED_TRACE(group);
        ASSERT_TRUE(Game.WaitUntil(
            [&]
            {
                auto* window = Dialogue();
                return window && window->IsShown() && !window->Dialogues().empty() &&
                       window->Dialogues().front().group_id == group;
            },
            5))
            << "dialogue " << group << " shows";
        Groups.push_back(group);
        auto showing = [&]
        { return Dialogue()->IsShown() && Dialogue()->Dialogues().front().group_id == group; };
        for (int tap = 0; tap < 20 && showing(); ++tap)
        {
            // A row of replies (the boss meeting's branch) is answered with its first reply.
            auto* replies = Dialogue()->GetParts().DialogueReplyable.Get();
            if (replies && replies->Object().ActiveInHierarchy() && !replies->ActiveItems().empty())
                Game.Tap(replies->ActiveItems().front()->GetParts().ItemBtn->Object());
            else
                Game.Tap(Dialogue()->GetParts().DialogueSimple->GetParts().BtnNext->Object());
            Game.AdvanceSeconds(0.5);
        }
        EXPECT_FALSE(showing());
        Game.AdvanceSeconds(0.3);
    }
    // The mask over the tab's header; a tap on it opens that tab.
    void TapMaskOver(Tut::TutorialTargetType tag, GlobalEnums::DropZoneType tab,
                     const char* picture = nullptr)
    {
        SCOPED_TRACE(static_cast<int>(tag));
        auto* mask = Manager().GetTutorialObject<Tut::TutorialObjectMask>();
        ASSERT_TRUE(Game.WaitUntil([&] { return mask && mask->Object().ActiveInHierarchy(); }, 5));
        Game.AdvanceSeconds(0.6);
        if (picture)
            SavePicture(picture);
        auto* target = Container().Resolve<Tut::TutorialTargetsManager>().GetTutorialTargetByTag(tag);
        ASSERT_NE(target, nullptr);
        Game.Tap(target->Object());
        Game.AdvanceSeconds(0.8);
        auto* bottom = Ui().GetPanel<UI::BottomCardsPanel>();
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(bottom->GetParts().TabController->CurrentTabZoneController()->DropZoneType(), tab);
    }
    void SavePicture(const char* name)
    {
        const auto picture = Game.DataDir() / name;
        ASSERT_TRUE(Game.Screenshot(picture));
        if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
            std::filesystem::copy_file(picture, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    int ActiveArrows()
    {
        int count = 0;
        if (const Engine::GameObject* layer = Game.Find("UiRoot/Tutorial"))
            for (const auto& child : layer->Children())
                if (child->ActiveSelf() && child->GetComponent<Tut::TutorialObjectArrowPointer>())
                    ++count;
        return count;
    }

    Harness Game;
    CardMonster* Monster = nullptr;
    std::vector<int> Groups;
};

TEST_F(TestTutorialPlayTest, PlayedByTouchesItShowsItsDialoguesInOrderAndRecordsNothing)
{
    Engine::LogCapture log;
    auto& saves = Container().Resolve<SaveLoadLogic::SaveLoadManager>();
    const bool saveSwitch = saves.IsSaveEnabled();
    Manager().StartTutorial(Tut::TutorialType::Test);
    PlayDialogue(8);

    // The finger taps at the table; the blocker's tap strikes the monster with the hero's general attack.
    auto* blocker = Manager().GetTutorialObject<Tut::TutorialObjectBlocker>();
    ASSERT_TRUE(Game.WaitUntil([&] { return blocker && blocker->Object().ActiveInHierarchy(); }, 3));
    const double before = BalanceConverterExtensions::GetNumberIncludingPrefix(Monster->GetCurrentHp());
    const double strike = BalanceConverterExtensions::GetNumberIncludingPrefix(
        Container().Resolve<Player::PlayerProfile>().GetPlayerGeneralAtk());
    Game.Tap(blocker->Object());
    Game.AdvanceSeconds(0.5);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix(Monster->GetCurrentHp()),
                     std::max(0.0, before - strike));
    Game.AdvanceSeconds(2);

    // Arrows on the three bars while dialogue 9 reads.
    ASSERT_TRUE(Game.WaitUntil([&] { return ActiveArrows() == 3; }, 5)) << "an arrow on each vital bar";
    SavePicture("test_tutorial_arrows.png");
    PlayDialogue(9);
    Game.AdvanceSeconds(0.5);
    EXPECT_EQ(ActiveArrows(), 0) << "the arrows go with the dialogue";
    PlayDialogue(10);

    // Each mask's tap opens its tab of the inventory strip.
    using GlobalEnums::DropZoneType;
    TapMaskOver(Tut::TutorialTargetType::Memory, DropZoneType::Memory);
    PlayDialogue(11);
    TapMaskOver(Tut::TutorialTargetType::Pouch, DropZoneType::Pouch, "test_tutorial_pouch_mask.png");
    PlayDialogue(12);
    TapMaskOver(Tut::TutorialTargetType::Backpack, DropZoneType::Backpack);

    // The strip lies over the hand: the player closes it, then kills the monster by battle cards dragged
    // onto it, as the driver fights when nothing points.
    Game.Tap(Ui().GetPanel<UI::BottomCardsPanel>()->GetParts().HidePanelButton->Object());
    Game.AdvanceSeconds(1);
    TutorialDriver driver(Game);
    ASSERT_TRUE(driver.PlayUntil([&] { return !Monster->IsAlive(); }, 120))
        << "the fight ends; " << driver.Describe();
    EXPECT_GT(driver.Count(TutorialDriver::Move::PlayCard), 0);
    // The strip up again for the swipe into it, as the fixture first had it.
    Engine::Forget(Ui().ShowPanel(
        GlobalEnums::PanelType::BottomCardsPanel,
        std::make_shared<UI::BottomCardsPanelArgs>(std::vector<DropZoneType>{DropZoneType::Backpack}, true)));
    // Dialogue 13, then the swipe from the table into the strip, ended by a drag: the table is bare after
    // the loot, so the player drags a card of the strip along it; dialogue 14 last.
    int swipes = 0;
    driver.SetFingerObserver(
        [&](TutorialDriver::Move move, const Tut::TutorialObjectFingerPointer&)
        {
            if (move != TutorialDriver::Move::FingerSwipe)
                return false;
            auto* strip = Ui().GetPanel<UI::BottomCardsPanel>();
            auto* zone = strip ? strip->GetParts().TabController->CurrentTabZoneController() : nullptr;
            const auto cards = zone ? zone->GetZoneCards() : std::vector<Cards::CardBase*>{};
            if (cards.empty())
                return false;
            ++swipes;
            Game.Drag(cards.front()->Object(), strip->GetParts().ScrollRect->Object(), 10);
            return true;
        });
    ASSERT_TRUE(driver.PlayUntil([&] { return !Manager().IsAnyTutorialInProgress(); }, 60))
        << "the run ends; " << driver.Describe();
    EXPECT_GT(swipes, 0);
    for (int group : driver.DialogueGroups())
        Groups.push_back(group);
    // Its last dialogue is left for the player to read after the run.
    if (Groups.back() != 14)
        PlayDialogue(14);
    EXPECT_EQ(Groups, (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));

    const auto errors = log.Messages(Engine::LogLevel::Error);
    EXPECT_EQ(errors, (std::vector<std::string>{"TEST TUTORIAL STARTED", "TEST TUTORIAL COMPLETED"}));

    EXPECT_FALSE(Manager().IsTutorialComplete(Tut::TutorialType::Test));
    EXPECT_EQ(saves.IsSaveEnabled(), saveSwitch);
    // It runs again at once.
    Groups.clear();
    Manager().StartTutorial(Tut::TutorialType::Test);
    PlayDialogue(8);
    Manager().StopTutorials();
    Game.Step(2);
}

} // namespace
