// Battles played from the HUD in the assembled game by injected touches, over the saved profile of a hero
// who has finished the onboarding: a monster on the room's table, the hero's strip and the battle cards panel
// shown as a room shows them, a battle card dragged from its slot onto the monster, End Turn, the monster's
// answer, the pouch over the panel, the inventory strip's tabs, the damage the hero takes, the quest banner
// and the fight to the monster's death.
#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/QuestInProgressState.h"
#include "game/hud/QuestPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/hud/TopPlayerProgressBars.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/QuestBase.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/FloatingMessageController.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISlider.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The quest to kill three monsters of the first two chains.
constexpr int KillQuestId = 1;

// A hero played for a while: every tutorial done (the onboarding among them), the quest to kill three
// monsters of the first chains under way, and a deck of the cheapest strike, so every card can be paid for.
void KillQuestAndCheapStrikes(Harness& first)
{
    Engine::Container& container = first.App().GetContainer();
    container.Resolve<Player::QuestManager>().ForceStartQuest(KillQuestId);
    container.Resolve<Player::PlayerCards>().DeckCardsId() = {1, 1, 1, 1, 1};
}

class BattleHudTest : public ::testing::Test
{
protected:
    BattleHudTest()
        : Game(TestSupport::Game(Veteran{.SetUp = KillQuestAndCheapStrikes}), Harness::Settings{.Seed = 5})
    {
    }

    void SetUp() override
    {
        ASSERT_FALSE(HasFatalFailure()) << "the veteran's save";
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        UncoverTable(Game);
        Engine::Container& container = Game.App().GetContainer();
        Ui = &container.Resolve<UI::UIManager>();
        Bus = &container.Resolve<Engine::SignalBus>();
        ASSERT_TRUE(container.Resolve<Player::PlayerProfile>().IsLoadedFromSave());
        ASSERT_TRUE(container.Resolve<Player::IOnboardingProgress>().IsOnboardingTutorialComplete());
        ASSERT_EQ(container.Resolve<Player::PlayerCards>().DeckCardsId(), (std::vector<int>{1, 1, 1, 1, 1}));
    }

    // A monster of the first chain on the table, the way a room lays it, with the loot table it leaves.
    CardMonster* PutMonsterOnTheTable(int dropId = -1, int level = 1)
    {
        auto& table = Game.App().GetContainer().Resolve<DropZoneTableController>();
        EXPECT_TRUE(Await(Game, table.PrepareCardToSpawn(GlobalEnums::RoomCardType::RandomMonster, 1, level,
                                                         "card_back_threshold", dropId)));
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

    Storages::LocalizationConfigStorage& Texts()
    {
        return Game.App().GetContainer().Resolve<Storages::LocalizationConfigStorage>();
    }

    static Cards::CardBase* FirstSlotCard(UI::BattleCardsPanel& panel)
    {
        for (auto* card : panel.GetParts().DropZoneBattleCards->SlotCards())
            if (card && card->Object().ActiveSelf())
                return card;
        return nullptr;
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
    // It is paid for, strikes (or misses, and says so), charges the ultimate and leaves its slot for the
    // monster once.
    Cards::CardBase* played = FirstSlotCard(*panel);
    ASSERT_NE(played, nullptr);
    Engine::Container& container = Game.App().GetContainer();
    auto& vitals = container.Resolve<Player::PlayerAttributeManager>();
    auto& ultimate = container.Resolve<Player::PlayerUltimateManager>();
    auto number = [](const std::string& text)
    { return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(text); };
    const double energy = number(vitals.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Energy).first);
    const float charge = ultimate.CurUltimateProgress();
    std::vector<GameEvents::CardChangedZoneSignal> moves;
    auto moveToken = Bus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [&](const GameEvents::CardChangedZoneSignal& s) { moves.push_back(s); });
    Game.Drag(played->Object(), monster->Object(), 12);
    Game.AdvanceSeconds(2);
    EXPECT_EQ(parts.DiscardPileText->GetText(), "1") << "the card was played";
    EXPECT_DOUBLE_EQ(number(vitals.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Energy).first),
                     energy - 4);
    // One strike in twenty misses (this seed's first does), and the hero is told.
    const auto* toasts = container.Resolve<UI::OverlayManager>().GetFloatingMessageController();
    const bool missed = toasts->PreviousMessage() == Texts().GetText("floating_message_card_apply_failed");
    EXPECT_EQ(number(monster->GetCurrentHp()) < number(monster->GetMaxHp()), !missed)
        << "the strike landed, or it missed and said so";
    EXPECT_GT(ultimate.CurUltimateProgress(), charge) << "an attack charges the ultimate";
    const auto toMonster = std::count_if(moves.begin(), moves.end(),
                                         [&](const GameEvents::CardChangedZoneSignal& s) {
                                             return s.InitialZoneType == DropZoneType::BattleCards &&
                                                    s.DropZoneType == DropZoneType::Monster;
                                         });
    EXPECT_EQ(toMonster, 1);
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

// The hero trades blows with the monster until it dies: each loss of health flashes the portrait and the
// health bar reads the new value; the kill counts for the quest under way and its banner says so; the
// monster's death puts every card back on the draw pile.
TEST_F(BattleHudTest, AFightToTheMonstersDeath)
{
    LogCapture log;
    Engine::Container& container = Game.App().GetContainer();
    auto& vitals = container.Resolve<Player::PlayerAttributeManager>();
    Engine::GameObject* bannerObject = container.Resolve<UI::OverlayManager>().GetQuestPanel();
    ASSERT_NE(bannerObject, nullptr);
    auto* banner = bannerObject->GetComponent<UI::QuestPanel>();
    ASSERT_NE(banner, nullptr);
    // The restored quest is announced once the level has loaded; that banner goes by first.
    ASSERT_TRUE(Game.WaitUntil([&] { return !banner->IsQueueProcessing() && !banner->IsShowed(); }, 10));
    int deaths = 0;
    int monsterTurns = 0;
    auto deathToken = Bus->SubscribeScoped<GameEvents::MonsterDeathSignal>([&] { ++deaths; });
    auto turnToken = Bus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([&] { ++monsterTurns; });

    // A monster a few levels up lasts the turns it takes to strike back.
    CardMonster* monster = PutMonsterOnTheTable(1, 4);
    ASSERT_NE(monster, nullptr);
    UI::BattleCardsPanel* panel = ShowBattlePanels();
    ASSERT_NE(panel, nullptr);
    auto* top = Ui->GetPanel<UI::TopPlayerPanel>();
    ASSERT_NE(top, nullptr);
    UI::TopPlayerProgressBars& bars = *top->ProgressBars();
    const auto* hpText = bars.GetParts().HpSlider->Object().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(hpText, nullptr);
    auto health = [&] { return vitals.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Health); };
    auto shown = [](const std::pair<std::string, std::string>& vital)
    {
        return Utils::BalanceConverterExtensions::RoundNumberWithPrefix(vital.first, "0.##") + "/" +
               Utils::BalanceConverterExtensions::RoundNumberWithPrefix(vital.second, "0.##");
    };
    EXPECT_EQ(hpText->GetText(), shown(health()));
    const auto& parts = panel->GetParts();
    auto ready = [&] { return deaths > 0 || (SlotCards(*panel) == 3 && !parts.EndTurnButton->IsLocked()); };

    int losses = 0;
    bool refused = false;
    bool pictured = false;
    for (int turn = 1; turn <= 8 && deaths == 0; ++turn)
    {
        SCOPED_TRACE(turn);
        // Every strike the hero can pay for; one too dear goes back to its slot.
        for (int play = 0; play < 8; ++play)
        {
            ASSERT_TRUE(Game.WaitUntil(ready, 8));
            if (deaths > 0)
                break;
            const std::size_t discarded = panel->Turn()->DiscardPile().size();
            const std::string monsterHp = monster->GetCurrentHp();
            Game.Drag(FirstSlotCard(*panel)->Object(), monster->Object(), 12);
            Game.AdvanceSeconds(0.25);
            if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
                dir && !pictured && monster->GetCurrentHp() != monsterHp)
                pictured = Game.Screenshot(std::filesystem::path(dir) / "battle_mid_hit_e2e.png");
            Game.AdvanceSeconds(0.35);
            if (panel->Turn()->DiscardPile().size() == discarded)
            {
                refused = true;
                EXPECT_TRUE(Game.WaitUntil([&] { return SlotCards(*panel) == 3; }, 2))
                    << "a card too dear goes back to its slot";
                break;
            }
        }
        if (deaths > 0)
            break;
        const std::string before = health().first;
        bool flashed = false;
        Game.Tap(parts.EndTurnButton->Object());
        ASSERT_TRUE(Game.WaitUntil(
            [&]
            {
                flashed |= bars.IsHitFlashRunning();
                return monsterTurns == turn && !parts.EndTurnButton->IsLocked();
            },
            10));
        const bool lost = Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(health().first) <
                          Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(before);
        losses += lost;
        EXPECT_EQ(flashed, lost) << "the portrait flashes on a loss only";
        EXPECT_EQ(hpText->GetText(), shown(health()));
    }
    ASSERT_EQ(deaths, 1) << "one death, however the last strikes overlap";
    EXPECT_GT(losses, 0) << "the monster struck back";
    EXPECT_TRUE(refused) << "the hero ran out of energy on the way";

    // The kill counts for the quest, and the banner slides in to say so.
    auto* quest = container.Resolve<Player::QuestManager>().ActiveQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Id(), KillQuestId);
    EXPECT_EQ(quest->CurrentProgress(), 1);
    ASSERT_TRUE(Game.WaitUntil([&] { return banner->IsShowed(); }, 3));
    auto* progress = dynamic_cast<UI::QuestInProgressState*>(banner->CurrentState());
    ASSERT_NE(progress, nullptr);
    Game.AdvanceSeconds(1.5);
    EXPECT_EQ(progress->ProgressText()->GetText(), "1/3");
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        Game.Screenshot(std::filesystem::path(dir) / "hud_quest_banner_e2e.png");

    // Every card is back on the draw pile for the next fight.
    ASSERT_TRUE(Game.WaitUntil([&] { return panel->Turn()->Hand().empty(); }, 3));
    EXPECT_TRUE(panel->Turn()->DiscardPile().empty());
    EXPECT_EQ(panel->Turn()->DrawPile().size(), 5u);
    EXPECT_EQ(parts.DrawPileText->GetText(), "5");
    EXPECT_EQ(parts.DiscardPileText->GetText(), "0");
    ExpectOnlyMissingWindowErrors(log);
}

} // namespace
