// The dungeon run in the assembled game by injected touches: the entrance's arrows, a tap into the next room
// whose card is turned up, a restart in the stored room with its passed rooms, and the exit of a level
// through the loading screen into the next level's entrance; a picture of a room with its arrows and buttons.
#include "RoomsWalk.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/MiniMapController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::DirectionType;
using GlobalEnums::PanelType;

namespace
{

// Dereferences the pointer held by the boot object without a check, so the tests call this after
// WaitForStart has returned.
Dungeon::RoomsManager& Rooms(Harness& game)
{
    return *Boot(game).Rooms();
}

Dungeon::RoomArrowController& Arrow(Harness& game, DirectionType direction)
{
    return *Boot(game).RoomScreen().Rooms.Arrows.at(direction);
}

// What the two signal handlers in Record gather, in the order the signals arrive; a test compares
// whole lists, so an extra or repeated signal fails it as surely as a missing one.
struct Recorded
{
    std::vector<int> Changed;
    // Pairs of previous and next level: leaving level 1 for level 2 adds {1, 2}.
    std::vector<std::pair<int, int>> Levels;
};

// Starts listening from the moment of the call; earlier signals are not replayed into the lists.
// The tests call it after WaitForStart and before the first Walk, so the lists hold what the walk
// caused and not the start-up.
Recorded& Record(Harness& game)
{
    auto recorded = std::make_shared<Recorded>();
    auto& bus = game.App().GetContainer().Resolve<Engine::SignalBus>();
    // The handler captures the shared pointer by value: the local one is gone when Record returns,
    // and a captured reference would dangle at the first signal.
    bus.Subscribe<GameEvents::RoomChangedSignal>([recorded](const GameEvents::RoomChangedSignal& signal)
                                                 { recorded->Changed.push_back(signal.RoomId); });
    bus.Subscribe<GameEvents::LevelChangedSignal>(
        [recorded](const GameEvents::LevelChangedSignal& signal)
        { recorded->Levels.emplace_back(signal.PreviousLevel, signal.NextLevel); });
    // Binding the record in the game's container ties it to the game, so the reference returned
    // below is for use while that Harness lives.
    game.App().GetContainer().BindInstance(recorded);
    return *recorded;
}

TEST(RoomsFlowTest, TheEntranceOffersItsArrowAndATapTurnsUpTheNextRoomsCard)
{
    // Declared before the game, so that the capture is in place during start-up and is destroyed
    // after the game has shut down.
    Engine::LogCapture log;
    // No picture is taken in this test, so the Null renderer is enough; the tests that call
    // Screenshot ask for Automatic.
    Harness game(Game(), Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null});
    WaitForStart(game);
    Recorded& recorded = Record(game);
    ASSERT_EQ(Rooms(game).CurrentRoom()->room_id, 0);
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), std::vector<DirectionType>{DirectionType::Forward});
    EXPECT_TRUE(Arrow(game, DirectionType::Forward).IsHighlighted()) << "room 1 is not passed yet";
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0");

    // Level 0, room 1: a monster of chain 90 at level 99.
    Walk(game, DirectionType::Forward);
    auto& table = game.App().GetContainer().Resolve<GameLogic::DropZoneTableController>();
    // The table may have no card yet while the room is being entered, so the pointer is tested
    // before its object is asked for.
    ASSERT_TRUE(
        game.WaitUntil([&] { return table.CurrentCard() && table.CurrentCard()->Object().ActiveSelf(); }, 5));
    game.AdvanceSeconds(2);
    // Read again after the two seconds, so the checks below look at the card that lies on the
    // table now.
    GameLogic::Cards::CardBase* card = table.CurrentCard();
    EXPECT_EQ(card->CardType, GlobalEnums::CardType::Monster);
    EXPECT_TRUE(card->CardForeground()->ActiveSelf()) << "turned up";
    EXPECT_EQ(ShownArrows(game), std::vector<DirectionType>{}) << "no way out before the fight";
    EXPECT_TRUE(
        game.App().GetContainer().Resolve<UI::UIManager>().IsPanelActive(PanelType::BattleCardsPanel));
    // Exactly one change: entering room 1 is signalled once, and the entrance is absent because
    // recording began after the start.
    EXPECT_EQ(recorded.Changed, std::vector<int>{1});
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId), 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list when there are no errors.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

TEST(RoomsFlowTest, ARestartResumesInTheStoredRoomAndTheExitLeadsThroughTheLoadingScreenToTheNextLevel)
{
    // Declared before the game so that it outlives it: locals are destroyed in reverse order, and
    // the game has its data in this folder.
    TempDir folder;
    // As a hero who has beaten level 1's boss and stood in its room when the game closed.
    StoreHeroInRoom(folder.Path(), 1, 11, "0,2,5,7,9,6,8,10,11");
    // Starts after the hero has been stored, so the count covers the resumed game and not the
    // preparation.
    Engine::LogCapture log;
    Harness game(
        Game(),
        Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(game);
    Recorded& recorded = Record(game);
    ASSERT_EQ(Rooms(game).CurrentDungeonLevel(), 1);
    ASSERT_EQ(Rooms(game).CurrentRoom()->room_id, 11);
    // Arrows are compared after they are ready; a list read earlier could still be incomplete.
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), (std::vector<DirectionType>{DirectionType::Forward, DirectionType::Left}));
    EXPECT_FALSE(Arrow(game, DirectionType::Left).IsHighlighted()) << "room 10 is passed";
    EXPECT_TRUE(Arrow(game, DirectionType::Forward).IsHighlighted()) << "the way down";
    const std::filesystem::path picture = folder.Path() / "room.png";
    ASSERT_TRUE(game.Screenshot(picture));
    CopyPng(picture, "room_arrows.png");

    Walk(game, DirectionType::Forward);
    auto* screen = Boot(game).LoadingScreen();
    // The level signal is awaited by itself first; the new room's signal comes later, once the
    // loading screen is through.
    ASSERT_TRUE(game.WaitUntil([&] { return !recorded.Levels.empty(); }, 3));
    EXPECT_EQ(recorded.Levels, (std::vector<std::pair<int, int>>{{1, 2}}));
    // The quotes of level 2 play once; an impatient player taps them away.
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            // The condition is polled, so the skip button is tapped again on each poll for as long
            // as quotes play. A poll that doesn't find the button just goes on waiting.
            if (screen->IsQuotesPlaying())
                if (const Engine::GameObject* skip = game.Find("UiRoot/LoadingScreen/SkipButton"))
                    game.Tap(*skip);
            return !recorded.Changed.empty();
        },
        30));
    // The whole list is compared, so a passing -1 before the entrance would show as {-1, 0} and
    // fail.
    EXPECT_EQ(recorded.Changed, std::vector<int>{0}) << "the new level's entrance, never -1";
    EXPECT_EQ(Rooms(game).CurrentDungeonLevel(), 2);
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentDungeonLevel), 2);
    // The passed rooms start over with the level: the nine stored ids give way to the new entrance
    // alone.
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0");
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), (std::vector<DirectionType>{DirectionType::Forward, DirectionType::Right}));
    EXPECT_EQ(MapState(*Boot(game).MiniMap(), 0), "current") << "the mini-map of level 2";
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_FALSE(Boot(game).MiniMap()->LevelRooms.empty());
    EXPECT_EQ(Boot(game).MiniMap()->LevelRooms.front().level_id, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// Level 1, room 4: a wooden chest of level 3 (table 103). Entered from room 1, turned up with the inventory
// strip, opened by a tap, its loot dealt into the room's Drop zone and taken; then the way on.
TEST(RoomsFlowTest, AChestRoomIsEnteredOpenedAndItsLootTakenBeforeTheWayOn)
{
    TempDir folder;
    StoreHeroInRoom(folder.Path(), 1, 1, "0,1");
    Engine::LogCapture log;
    Harness game(
        Game(),
        Harness::Settings{.Seed = 2, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    auto& ui = container.Resolve<UI::UIManager>();
    auto& table = container.Resolve<GameLogic::DropZoneTableController>();
    auto& drops = container.Resolve<Dungeon::DropManager>();
    Walk(game, DirectionType::Forward);
    GameLogic::Cards::CardChest* chest = nullptr;
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            // The cast gives null both for an empty table and for a card of another kind, so
            // either keeps the wait going; once it succeeds, chest is valid for the steps below.
            chest = dynamic_cast<GameLogic::Cards::CardChest*>(table.CurrentCard());
            return chest && chest->CardForeground()->ActiveSelf();
        },
        8));
    EXPECT_EQ(MapState(*Boot(game).MiniMap(), 4), "current");
    EXPECT_EQ(MapState(*Boot(game).MiniMap(), 1), "passed");
    EXPECT_EQ(MapState(*Boot(game).MiniMap(), 6), "unexplored") << "room 6 leads back to the chest";
    ASSERT_TRUE(game.WaitUntil([&] { return ui.IsPanelActive(PanelType::BottomCardsPanel); }, 3));
    EXPECT_EQ(ShownArrows(game), std::vector<DirectionType>{});

    // A chest takes taps once it has turned over.
    ASSERT_TRUE(game.WaitUntil([&] { return chest->GetWidgets().CardButton->Interactable(); }, 5));
    game.AdvanceSeconds(0.5);
    game.Tap(chest->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return LootCardDealt(game); }, 8));
    // The wait above ends with the first loot card dealt; this gives the others time to arrive
    // before they are counted.
    game.AdvanceSeconds(1.5);
    // Taken before TakeLoot, which empties the zone, so that the number taken can be held against
    // the number dealt.
    const std::size_t count = drops.SpawnedCards().size();
    EXPECT_EQ(count, 4u) << "table 103's gold and three more rows kept: the third waits on the last place";
    const std::filesystem::path picture = folder.Path() / "chest_loot.png";
    ASSERT_TRUE(game.Screenshot(picture));
    CopyPng(picture, "room_chest_loot.png");
    // Compared with count and not with 4, so a wrong deal and loot left behind fail separately.
    EXPECT_EQ(TakeLoot(game), count);
    EXPECT_FALSE(drops.IsDropProcessing());
    EXPECT_TRUE(container.Resolve<SaveLoadLogic::SaveLoadManager>().IsSaveEnabled());
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 8));
    EXPECT_EQ(ShownArrows(game), (std::vector<DirectionType>{DirectionType::Forward, DirectionType::Back}));
    // Room 4 is appended to the stored "0,1" once its loot is gone.
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0,1,4");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

} // namespace
