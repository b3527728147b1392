// The level map in the assembled game by injected touches: the room screen's mini-map shows the rooms walked
// and the ways back to them, a tap on it opens the map window on the current room, Back closes it, and a walk
// into the next room moves the mini-map on; pictures of both.
#include "RoomsWalk.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/dungeon/MapRoomItemTemplate.h"
#include "game/dungeon/MiniMapController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/foundation/PrefsNames.h"
#include "game/ui/UIManager.h"
#include "game/windows/MapWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::DirectionType;

namespace
{

TEST(MapInPlayTest, TheMiniMapFollowsTheWalkAndOpensTheMapOnTheCurrentRoom)
{
    TempDir folder;
    // Halfway through level 1: the entrance, the room left of it, the chest above that and room 6.
    StoreHeroInRoom(folder.Path(), 1, 6, "0,1,4,6");
    Engine::LogCapture log;
    Harness game(
        Game(),
        Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(game);
    Dungeon::MiniMapController* mini = Boot(game).MiniMap();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(MapState(*mini, 6), "current");
    EXPECT_EQ(MapState(*mini, 4), "passed");
    EXPECT_EQ(MapState(*mini, 1), "passed");
    EXPECT_EQ(MapState(*mini, 8), "unexplored") << "the merchant above leads back to 6";
    EXPECT_EQ(MapState(*mini, 9), "unexplored");
    EXPECT_EQ(MapState(*mini, 11), "invisible") << "the boss room is not next to any room walked";
    const std::filesystem::path room = folder.Path() / "room.png";
    ASSERT_TRUE(game.Screenshot(room));
    CopyPng(room, "room_mini_map.png");

    // A tap on the mini-map opens the whole map on room 6.
    game.Tap(mini->MapButton()->Object());
    auto& manager = game.App().GetContainer().Resolve<UI::UIManager>();
    UI::MapWindow* window = nullptr;
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            window = manager.GetWindow<UI::MapWindow>();
            return window && window->IsShown() && window->Object().ActiveInHierarchy() &&
                   window->CanvasGroup().Interactable();
        },
        5));
    Dungeon::MapController& map = *window->GetParts().MapController;
    EXPECT_EQ(MapState(map, 6), "current");
    EXPECT_EQ(MapState(map, 0), "passed");
    EXPECT_EQ(MapState(map, 11), "invisible");
    const Engine::Vec2 view = map.GetParts().Scroll->Viewport()->WorldPosition();
    const Engine::Vec2 current = map.GetCurrentRoomItem()->Transform().WorldPosition();
    EXPECT_NEAR(current.X, view.X, 1);
    EXPECT_NEAR(current.Y, view.Y, 1);
    const std::filesystem::path picture = folder.Path() / "map.png";
    ASSERT_TRUE(game.Screenshot(picture));
    CopyPng(picture, "map_window_in_play.png");

    // The map is dragged about with a finger.
    game.Drag(view, {view.X - 150, view.Y + 250});
    const Engine::Vec2 dragged = map.GetCurrentRoomItem()->Transform().WorldPosition();
    EXPECT_LT(dragged.X, current.X - 50);
    EXPECT_GT(dragged.Y, current.Y + 100);

    game.Tap(window->GetParts().BackButton->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return !window->IsShown() && manager.ActiveWindow() == nullptr; }, 5));

    // Into room 9 on the right: 6 is passed now, 9 current, and 7 below-right leads back to 9.
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    game.Tap(Boot(game).RoomScreen().Rooms.Arrows.at(DirectionType::Right)->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return MapState(*mini, 9) == "current"; }, 5));
    EXPECT_EQ(MapState(*mini, 6), "passed");
    EXPECT_EQ(MapState(*mini, 7), "unexplored");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

} // namespace
