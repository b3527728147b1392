// A battle turn played from the HUD in the assembled game, by injected touches: a monster on the room's
// table, the hero's strip and the battle cards panel shown as a room shows them, a battle card dragged from
// its slot onto the monster, End Turn, the monster's answer, the pouch over the panel, and the inventory
// strip's tabs.
#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using Engine::LogCapture;
using Engine::LogLevel;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;

namespace
{

// Every error is the window manager's, for a window whose template is still to come.
void ExpectOnlyMissingWindowErrors(const LogCapture& log)
{
    for (const std::string& message : log.Messages(LogLevel::Error))
        EXPECT_TRUE(message.starts_with("[UIManager]") || message.starts_with("Template 'template_window_"))
            << message;
}

class BattleHudTest : public ::testing::Test
{
protected:
    BattleHudTest() : Game(TestSupport::Game(), Harness::Settings{.Seed = 5}) {}

    void SetUp() override
    {
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        UncoverTable(Game);
        Engine::Container& container = Game.App().GetContainer();
        Ui = &container.Resolve<UI::UIManager>();
        Bus = &container.Resolve<Engine::SignalBus>();
        // A deck of the cheapest strike, so every card can be paid for.
        container.Resolve<Player::PlayerCards>().DeckCardsId() = {1, 1, 1, 1, 1};
    }

    // A monster of the first chain on the table, the way a room lays it.
    CardMonster* PutMonsterOnTheTable()
    {
        auto& table = Game.App().GetContainer().Resolve<DropZoneTableController>();
        EXPECT_TRUE(Await(Game, table.PrepareCardToSpawn(GlobalEnums::RoomCardType::RandomMonster, 1, 1,
                                                         "card_back_threshold", -1)));
        auto* monster = dynamic_cast<CardMonster*>(table.CurrentCard());
        if (!monster)
            return nullptr;
        AwaitVoid(Game, table.SpawnCard());
        // The room grows its monster into view.
        Engine::Forget(monster->PlayAnimationIn(Cards::CardAnimationType::Scale));
        Game.AdvanceSeconds(2.5);
        return monster;
    }

    UI::BattleCardsPanel* ShowBattlePanels()
    {
        Engine::Forget(Ui->ShowPanel(PanelType::TopPlayerPanel));
        Engine::Forget(Ui->ShowPanel(PanelType::BattleCardsPanel));
        Game.AdvanceSeconds(3);
        return Ui->GetPanel<UI::BattleCardsPanel>();
    }

    static int SlotCards(UI::BattleCardsPanel& panel)
    {
        int count = 0;
        for (auto* card : panel.GetParts().DropZoneBattleCards->SlotCards())
            count += card != nullptr && card->Object().ActiveSelf();
        return count;
    }

    Harness Game;
    UI::UIManager* Ui = nullptr;
    Engine::SignalBus* Bus = nullptr;
};

TEST_F(BattleHudTest, ATurnIsPlayedFromTheBattleCardsPanel)
{
    LogCapture log;
    int monsterTurns = 0;
    auto turns = Bus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([&] { ++monsterTurns; });
    CardMonster* monster = PutMonsterOnTheTable();
    ASSERT_NE(monster, nullptr);
    UI::BattleCardsPanel* panel = ShowBattlePanels();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    const auto& parts = panel->GetParts();
    EXPECT_EQ(SlotCards(*panel), 3);
    EXPECT_EQ(parts.DrawPileText->GetText(), "2");
    EXPECT_EQ(parts.DiscardPileText->GetText(), "0");

    // A battle card dragged from its slot onto the monster: it is played and the slot refills.
    Cards::CardBase* played = nullptr;
    for (auto* card : parts.DropZoneBattleCards->SlotCards())
        if (card && !played)
            played = card;
    ASSERT_NE(played, nullptr);
    Game.Drag(played->Object(), monster->Object(), 12);
    Game.AdvanceSeconds(2);
    EXPECT_EQ(parts.DiscardPileText->GetText(), "1") << "the card was played";
    EXPECT_EQ(parts.DrawPileText->GetText(), "1");
    EXPECT_EQ(SlotCards(*panel), 3) << "the slot refills";

    // End Turn: the slots empty into the discard pile, the enemy's turn shows, the monster answers and the
    // next turn draws three new cards.
    Game.Tap(parts.EndTurnButton->Object());
    EXPECT_TRUE(Game.WaitUntil([&] { return parts.EnemyTurnLabel->ActiveSelf(); }, 2)) << "the enemy's turn";
    ASSERT_TRUE(Game.WaitUntil([&] { return monsterTurns == 1; }, 8)) << "the monster answers";
    ASSERT_TRUE(
        Game.WaitUntil([&] { return SlotCards(*panel) == 3 && !parts.EndTurnButton->IsLocked(); }, 8));
    EXPECT_FALSE(parts.EnemyTurnLabel->ActiveSelf());
    EXPECT_EQ(panel->Turn()->Hand().size(), 3u);
    EXPECT_EQ(parts.DrawPileText->GetText(), std::to_string(panel->Turn()->DrawPile().size()));
    EXPECT_EQ(parts.DiscardPileText->GetText(), std::to_string(panel->Turn()->DiscardPile().size()));
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
    {
        Game.AdvanceSeconds(1); // the new cards turned face up
        Game.Screenshot(std::filesystem::path(dir) / "hud_battle_turn_e2e.png");
    }

    // The pouch over the panel and back: the same hand, nothing drawn.
    const auto hand = panel->Turn()->Hand();
    Game.Tap(parts.PouchButton->Object());
    Game.AdvanceSeconds(1);
    auto* bottom = Ui->GetPanel<UI::BottomCardsPanel>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(bottom->IsShown());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(bottom->GetParts().TabController->CurrentTabZoneController()->DropZoneType(),
              DropZoneType::Pouch);
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        Game.Screenshot(std::filesystem::path(dir) / "hud_pouch_e2e.png");
    Game.Tap(bottom->GetParts().HidePanelButton->Object());
    Game.AdvanceSeconds(1.5);
    EXPECT_FALSE(bottom->IsShown());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Turn()->Hand(), hand);
    EXPECT_EQ(SlotCards(*panel), 3);
    ExpectOnlyMissingWindowErrors(log);
}

TEST_F(BattleHudTest, TheInventoryTabsSwitchByTaps)
{
    LogCapture log;
    Engine::Forget(Ui->ShowPanel(PanelType::BottomCardsPanel));
    Game.AdvanceSeconds(1);
    auto* bottom = Ui->GetPanel<UI::BottomCardsPanel>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(bottom->IsShown());
    auto& tabs = *bottom->GetParts().TabController;
    ASSERT_EQ(tabs.CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    auto header = [&](DropZoneType type) -> const Engine::GameObject&
    {
        for (const auto& tab : tabs.Tabs())
            if (tab.TabZoneController->DropZoneType() == type)
                return tab.Button->Object();
        throw std::runtime_error("no tab");
    };
    Game.Tap(header(DropZoneType::Pouch));
    Game.AdvanceSeconds(0.3);
    EXPECT_EQ(tabs.CurrentTabZoneController()->DropZoneType(), DropZoneType::Pouch);
    Game.Tap(header(DropZoneType::Backpack));
    Game.AdvanceSeconds(0.3);
    EXPECT_EQ(tabs.CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    // The tutorials find the strip's parts by their tags.
    auto& targets = Game.App().GetContainer().Resolve<Tutorial::TutorialTargetsManager>();
    for (auto tag :
         {Tutorial::TutorialTargetType::Backpack, Tutorial::TutorialTargetType::BottomCardsHandle,
          Tutorial::TutorialTargetType::BottomCardsHideButton, Tutorial::TutorialTargetType::Pouch,
          Tutorial::TutorialTargetType::EndTurnButton, Tutorial::TutorialTargetType::SwipeToBotPanelPos})
        EXPECT_NE(targets.GetTutorialTargetByTag(tag), nullptr) << static_cast<int>(tag);
    // And the effects find the hero's strip.
    auto& spots = Game.App().GetContainer().Resolve<Effects::AnimationTargetsManager>();
    for (auto spot : {Effects::AnimationTargetType::TopPanelPlayerIcon, Effects::AnimationTargetType::ExpBar,
                      Effects::AnimationTargetType::GoldBar, Effects::AnimationTargetType::CrystalsBar})
        EXPECT_NE(spots.GetTarget(spot), nullptr) << static_cast<int>(spot);
    ExpectOnlyMissingWindowErrors(log);
}

} // namespace
