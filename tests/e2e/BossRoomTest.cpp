// Level 1's boss room in the assembled game by injected touches: the warning while rooms are left, the boss
// turned up and met in its dialogue before any panel, a branch picked and stored, and the fight begun with a
// strike dragged from the hand; the fight won by dragged cards to its loot and the way on; the bargain
// traded through the trade window to the boss's "victory" and its loot, each heard once as a monster's death
// and neither congratulated; a picture of the boss met; which boss's defeat ends the story.
#include "BattleByTouches.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/MiniMapController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/BossTradeWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"
#include "game/windows/InfoPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;

namespace
{

// Seasoned enough to outlast the first boss, not so strong that one strike fells it.
constexpr int BossFighterLevel = 15;

UI::DialogueWindow* ShownDialogue(UI::UIManager& ui)
{
    auto* dialogue = ui.GetWindow<UI::DialogueWindow>();
    return dialogue && dialogue->IsShown() ? dialogue : nullptr;
}

// Taps the dialogue's phrases on until its replies show; none when it closes first.
std::vector<UI::DialogueReplyItem*> TapToReplies(Harness& game, UI::DialogueWindow& dialogue)
{
    std::vector<UI::DialogueReplyItem*> replies;
    for (int tap = 0; tap < 10 && replies.empty() && dialogue.IsShown(); ++tap)
    {
        game.AdvanceSeconds(2.5);
        replies = dialogue.GetParts().DialogueReplyable->ActiveItems();
        if (replies.empty())
            game.Tap(dialogue.GetParts().DialogueSimple->GetParts().BtnNext->Object());
    }
    return replies;
}

int SlotCards(UI::BattleCardsPanel& panel)
{
    int count = 0;
    for (auto* card : panel.GetParts().DropZoneBattleCards->SlotCards())
        count += card != nullptr && card->Object().ActiveSelf();
    return count;
}

TEST(BossRoomTest, TheBossWarnsIsMetPicksUpTheBranchChosenAndTakesTheFirstStrike)
{
    TempDir folder;
    // A hero of level 15 with a deck of strikes, halfway through level 1: every room but the cave left of
    // the entrance, the chest above it and the campfire behind, standing in the room before the boss's.
    StoreSeasonedHero(folder.Path(), 10, "0,2,5,7,9,6,8,10", 0, BossFighterLevel);
    Engine::LogCapture log;
    Harness game(
        Game(),
        Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    auto& ui = container.Resolve<UI::UIManager>();
    auto& table = container.Resolve<DropZoneTableController>();
    auto& attributes = container.Resolve<Player::PlayerAttributeManager>();
    ASSERT_EQ(container.Resolve<Player::PlayerProfile>().Level(), BossFighterLevel);
    for (PlayerAttributeType type :
         {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
        attributes.ChangeAttribute(type, 100.0f);

    // Rooms 1, 3 and 4 are left: the first tap towards the boss warns, the second goes in.
    Walk(game, DirectionType::Right);
    UI::InfoPopup* warning = nullptr;
    ASSERT_TRUE(
        game.WaitUntil([&] { return (warning = ui.GetWindow<UI::InfoPopup>()) && warning->IsShown(); }, 5));
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId), 10) << "still outside";
    game.AdvanceSeconds(1);
    game.Tap(warning->GetParts().BtnOk->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return !warning->IsShown(); }, 5));
    Walk(game, DirectionType::Right);

    // The boss turns up and speaks before any panel shows.
    UI::DialogueWindow* dialogue = nullptr;
    ASSERT_TRUE(game.WaitUntil([&] { return (dialogue = ShownDialogue(ui)) != nullptr; }, 10));
    auto* boss = dynamic_cast<CardBoss*>(table.CurrentCard());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId), 11);
    EXPECT_EQ(MapState(*Boot(game).MiniMap(), 11), "current");
    EXPECT_FALSE(ui.IsPanelActive(GlobalEnums::PanelType::BattleCardsPanel)) << "no panel while it talks";
    std::vector<UI::DialogueReplyItem*> replies = TapToReplies(game, *dialogue);
    ASSERT_EQ(replies.size(), 4u) << "defiant, humble, bargain, leave";
    const std::filesystem::path met = folder.Path() / "boss_met.png";
    ASSERT_TRUE(game.Screenshot(met));
    CopyPng(met, "boss_met.png");
    game.Tap(replies[0]->GetParts().ItemBtn->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return !dialogue->IsShown(); }, 5));
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::BossRootKeySave), "defiant");
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::BossImpactKeySave), "impact_defiant");

    // The fight starts once it has spoken: a strike from the hand dragged onto the boss wounds it.
    UI::BattleCardsPanel* panel = nullptr;
    ASSERT_TRUE(
        game.WaitUntil([&] { return (panel = ui.GetPanel<UI::BattleCardsPanel>()) && panel->IsShown(); }, 5));
    const auto& parts = panel->GetParts();
    ASSERT_TRUE(
        game.WaitUntil([&] { return SlotCards(*panel) == 3 && !parts.EndTurnButton->IsLocked(); }, 10));
    const std::string hpBefore = boss->GetCurrentHp();
    Cards::CardBase* strike = nullptr;
    for (auto* card : parts.DropZoneBattleCards->SlotCards())
        if (card && !strike)
            strike = card;
    ASSERT_NE(strike, nullptr);
    game.Drag(strike->Object(), boss->Object(), 12);
    game.AdvanceSeconds(1.5);
    EXPECT_NE(boss->GetCurrentHp(), hpBefore);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

// A hero of level 15 with a deck of strikes, every room of level 1 passed but the boss's, standing before
// it: the boss turns up and speaks; its replies are returned once they show. Without drawing: the meeting
// must come within the same game time as when every frame is drawn. The monster deaths heard from then on
// and the congratulations shown are counted.
struct BossMeeting
{
    TempDir Folder;
    std::unique_ptr<Harness> Game;
    CardBoss* Boss = nullptr;
    UI::DialogueWindow* Dialogue = nullptr;
    std::vector<UI::DialogueReplyItem*> Replies;
    int Deaths = 0;
    int Congratulations = 0;
    Engine::ScopedSubscription DeathsHeard;
    Engine::ScopedSubscription WindowsShown;

    void Meet(int junkCards)
    {
        StoreSeasonedHero(Folder.Path(), 10, "0,1,2,3,4,5,6,7,8,9,10", junkCards, BossFighterLevel);
        Game = std::make_unique<Harness>(
            TestSupport::Game(),
            Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null, .DataDir = Folder.Path()});
        WaitForStart(*Game);
        Engine::Container& container = Game->App().GetContainer();
        RefillVitals(*Game);
        auto& ui = container.Resolve<UI::UIManager>();
        DeathsHeard = container.Resolve<Engine::SignalBus>().SubscribeScoped<GameEvents::MonsterDeathSignal>(
            [this] { ++Deaths; });
        WindowsShown = container.Resolve<Engine::SignalBus>().SubscribeScoped<GameEvents::WindowShowSignal>(
            [this](const GameEvents::WindowShowSignal& shown)
            { Congratulations += shown.WindowType == GlobalEnums::WindowType::CongratulationsWindow; });
        Walk(*Game, DirectionType::Right);
        ASSERT_TRUE(Game->WaitUntil([&] { return (Dialogue = ShownDialogue(ui)) != nullptr; }, 10))
            << "room " << Game->App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId)
            << ", a window up " << ui.IsAnyWindowActive();
        Boss = dynamic_cast<CardBoss*>(container.Resolve<DropZoneTableController>().CurrentCard());
        ASSERT_NE(Boss, nullptr);
        Replies = TapToReplies(*Game, *Dialogue);
        ASSERT_EQ(Replies.size(), 4u) << "defiant, humble, bargain, leave";
    }
    std::string Passed() const
    {
        return Game->App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList);
    }
};

TEST(BossRoomTest, TheBossIsBeatenByDraggedCardsAndItsRoomEndsWithItsLootAndTheWayOn)
{
    Engine::LogCapture log;
    BossMeeting meeting;
    ASSERT_NO_FATAL_FAILURE(meeting.Meet(0));
    Harness& game = *meeting.Game;
    game.Tap(meeting.Replies[0]->GetParts().ItemBtn->Object());
    auto& ui = game.App().GetContainer().Resolve<UI::UIManager>();
    ASSERT_TRUE(
        game.WaitUntil([&] { return ui.IsPanelActive(GlobalEnums::PanelType::BattleCardsPanel); }, 8));
    int strikes = 0;
    ASSERT_TRUE(FightByDrags(game, *meeting.Boss, 20, &strikes)) << meeting.Boss->GetCurrentHp();
    EXPECT_GE(strikes, 2) << "the boss took card after card";
    const int taken = FinishTheRoom(game);
    EXPECT_GT(taken, 0) << "the boss's loot was dealt and taken";
    EXPECT_EQ(meeting.Deaths, 1) << "the quests and the analytics hear of the boss's death once";
    EXPECT_EQ(meeting.Congratulations, 0) << "the story does not end with level 1's boss";
    EXPECT_EQ(meeting.Passed(), "0,1,2,3,4,5,6,7,8,9,10,11");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

TEST(BossRoomTest, TheBargainTradesJunkThroughTheTradeWindowAndTheBossYieldsItsLoot)
{
    Engine::LogCapture log;
    BossMeeting meeting;
    ASSERT_NO_FATAL_FAILURE(meeting.Meet(5));
    Harness& game = *meeting.Game;
    Engine::Container& container = game.App().GetContainer();
    auto& ui = container.Resolve<UI::UIManager>();
    game.Tap(meeting.Replies[2]->GetParts().ItemBtn->Object());
    UI::BossTradeWindow* trade = nullptr;
    ASSERT_TRUE(
        game.WaitUntil([&] { return (trade = ui.GetWindow<UI::BossTradeWindow>()) && trade->IsShown(); }, 8));
    ASSERT_TRUE(
        game.WaitUntil([&] { return ui.IsPanelActive(GlobalEnums::PanelType::BottomCardsPanel); }, 5));
    game.AdvanceSeconds(1);
    auto* backpack = container.Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
    ASSERT_NE(backpack, nullptr);
    for (int given = 0; given < 5; ++given)
    {
        Cards::CardBase* junk = nullptr;
        for (auto* card : backpack->GetZoneCards())
            if (card->GetCardType() == GlobalEnums::CardType::Junk)
                junk = card;
        ASSERT_NE(junk, nullptr) << given;
        game.Drag(junk->Object(), trade->GetParts().BossTradeZone->Object(), 12);
        game.AdvanceSeconds(1);
    }
    EXPECT_EQ(trade->CurrentGivenCards(), 5);
    game.Tap(trade->GetParts().OkButton->Object());

    // The boss answers the five with group 231, whose one reply is its "victory".
    UI::DialogueWindow* result = nullptr;
    ASSERT_TRUE(
        game.WaitUntil([&] { return (result = ShownDialogue(ui)) && !result->Dialogues().empty(); }, 8));
    EXPECT_EQ(result->Dialogues().front().group_id, 231);
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::BossImpactKeySave), "impact_bought");
    std::vector<UI::DialogueReplyItem*> victory = TapToReplies(game, *result);
    ASSERT_EQ(victory.size(), 1u);
    game.Tap(victory[0]->GetParts().ItemBtn->Object());
    const int taken = FinishTheRoom(game);
    EXPECT_GT(taken, 0) << "the boss's loot, dealt by the victory";
    EXPECT_EQ(meeting.Deaths, 1) << "the victory ends the fight as a death does";
    EXPECT_TRUE(meeting.Boss->Object().ActiveInHierarchy() == false || meeting.Boss->IsAlive())
        << "bought off, not beaten";
    EXPECT_EQ(meeting.Passed(), "0,1,2,3,4,5,6,7,8,9,10,11");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

// The congratulations follow the loot of the boss of row 1, so that boss must stand in one room only, the
// last one of the last level: the story ends once, and there.
TEST(BossRoomTest, TheBossWhoseDefeatIsCongratulatedGuardsOnlyTheLastLevelsLastRoom)
{
    Harness game(Game(), Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null});
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    const auto& levels = container.Resolve<Storages::LevelRoomsConfigStorage>();
    const auto& cards = container.Resolve<Storages::CardsConfigStorage>();
    using namespace Storages::Datas;
    std::vector<std::pair<int, int>> guarded; // (level, room) of every boss room that can hold row 1
    std::pair<int, int> lastRoom{-1, -1};
    for (int level = 0; level < 100; ++level)
    {
        const std::vector<LevelRoomConfigData> rooms = levels.GetLevelRooms(level);
        if (rooms.empty())
            continue;
        lastRoom = {level, rooms.back().room_id};
        for (const LevelRoomConfigData& room : rooms)
        {
            std::vector<std::pair<const std::vector<CardRandomizationData>*,
                                  const std::vector<CardRandomizationData>*>>
                picks;
            if (const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(room.room_type_info.get());
                simple && simple->card_type == GlobalEnums::RoomCardType::Boss)
                picks.emplace_back(&simple->card_id, &simple->card_level);
            if (const auto* group = dynamic_cast<const LevelRoomTypeCardGroup*>(room.room_type_info.get());
                group && group->card_type == GlobalEnums::RoomCardType::Boss)
                for (const auto& option : group->card_groups)
                    picks.emplace_back(&option.card_id, &option.card_level);
            bool holdsTheLast = false;
            for (const auto& [chains, bossLevels] : picks)
                for (const auto& chain : *chains)
                    for (const auto& bossLevel : *bossLevels)
                        holdsTheLast |= cards.GetCardIdByChainIdAndLevel(GlobalEnums::CardType::Boss,
                                                                         chain.value, bossLevel.value) == 1;
            if (holdsTheLast)
                guarded.emplace_back(level, room.room_id);
        }
    }
    ASSERT_NE(lastRoom.first, -1);
    EXPECT_EQ(guarded, (std::vector<std::pair<int, int>>{lastRoom}));
}

} // namespace
