/*
 * Checks how MapManager turns a level's rooms and arrows into grid coordinates, and when it
 * rebuilds them. The parameterised cases call the static BuildMapData on hand-made rooms, with no
 * container or preferences involved. The fixture tests go the longer way: Load applies a table and
 * injects the manager, the level is stored in preferences, and Initialize or a LevelChangedSignal
 * produces the map. PlacedRooms flattens the result into plain values so that whole maps can be
 * compared.
 */
#include "game/dungeon/MapManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/data/DataTestSupport.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Cindervault;
using GlobalEnums::DirectionType;
using Storages::Datas::LevelRoomConfigData;

// A room id with its grid position. Id -1 stands for the exit, which is placed like a room.
struct Placed
{
    int RoomId;
    float X, Y;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Fills in just the id and the arrows, which is all the placement cases vary; other fields keep
// their defaults.
LevelRoomConfigData Room(int id, std::vector<std::pair<DirectionType, int>> arrows)
{
    LevelRoomConfigData room;
    room.room_id = id;
    for (auto [direction, target] : arrows)
    {
        Storages::Datas::RoomArrowData arrow;
        arrow.arrow_type = direction;
        arrow.arrow_room_id = target;
        room.arrows.push_back(arrow);
    }
    return room;
}

// Keeps the order of MapRooms, so the expected lists pin the order of placement as well as the
// coordinates.
std::vector<Placed> PlacedRooms(const Dungeon::MapData& map)
{
    std::vector<Placed> placed;
    for (const auto& room : map.MapRooms())
        placed.push_back({room.RoomId(), room.RoomCoordinates().X, room.RoomCoordinates().Y});
    return placed;
}

struct PlacementCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::vector<LevelRoomConfigData> Rooms;
    std::vector<Placed> Expected;
    int Width, Height;
};

class MapPlacement : public testing::TestWithParam<PlacementCase>
{
};

// Room 0 starts at (0,0). Forward adds 1 to Y and Right adds 1 to X, Back and Left subtract, and
// diagonals do both: BackLeft from (1,0) gives (0,-1).
TEST_P(MapPlacement, PlacesEveryReachedRoomOneStepFromTheRoomThatLeadsToIt)
{
    const auto& param = GetParam();
    const auto map = Dungeon::MapManager::BuildMapData(param.Rooms);
    EXPECT_EQ(PlacedRooms(map), param.Expected);
    EXPECT_EQ(map.MapWidth(), param.Width);
    EXPECT_EQ(map.MapHeight(), param.Height);
}

// Width and height count the cells between the lowest and highest coordinate, both included, so
// negative places widen the map: X from -1 to 0 gives width 2, and Y from -1 to 1 gives height 3.
// In TwoArrowsIntoOneRoom, room 0 puts room 1 at (0,1) first, so the Left arrow from room 2 at
// (1,0), which would give (0,0), changes nothing. With no rooms the map still holds the entrance,
// as a 1 by 1 grid.
INSTANTIATE_TEST_SUITE_P(
    Levels, MapPlacement,
    testing::Values(
        PlacementCase{"ChainWithExit",
                      {Room(0, {{DirectionType::Forward, 1}}), Room(1, {{DirectionType::Right, 2}}),
                       Room(2, {{DirectionType::Forward, -1}})},
                      {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}, {-1, 1, 2}},
                      2,
                      3},
        // Two passes only: listed backwards, room 2 is placed in the second pass after its own turn.
        PlacementCase{"ChainListedBackwardsLeavesTheLastRoomOff",
                      {Room(3, {}), Room(2, {{DirectionType::Forward, 3}}),
                       Room(1, {{DirectionType::Forward, 2}}), Room(0, {{DirectionType::Forward, 1}})},
                      {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}},
                      1,
                      3},
        // A room listed before the room that leads to it uses its arrows in the second pass.
        PlacementCase{"RoomBeforeItsSource",
                      {Room(1, {{DirectionType::Left, 2}}), Room(0, {{DirectionType::Forward, 1}})},
                      {{0, 0, 0}, {1, 0, 1}, {2, -1, 1}},
                      2,
                      2},
        // The first arrow processed fixes the place of a room reached twice.
        PlacementCase{"TwoArrowsIntoOneRoom",
                      {Room(0, {{DirectionType::Forward, 1}, {DirectionType::Right, 2}}),
                       Room(2, {{DirectionType::Left, 1}, {DirectionType::BackLeft, 3}})},
                      {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 0, -1}},
                      2,
                      3},
        PlacementCase{"NoPlaneDirectionStaysOnTheSameCell",
                      {Room(0, {{DirectionType::Up, 1}, {DirectionType::BackRight, 2}})},
                      {{0, 0, 0}, {1, 0, 0}, {2, 1, -1}},
                      2,
                      2},
        PlacementCase{"NoRooms", {}, {{0, 0, 0}}, 1, 1}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.Name); });

class MapManagerFixture : public testing::Test
{
protected:
    // Does the wiring as well as loading the table, so a test calls it once, before
    // Map.Initialize.
    void Load(std::string levelRooms)
    {
        Configs.Set("LevelRooms", std::move(levelRooms));
        auto prepared = Configs.LevelRooms.Preparer()();
        ASSERT_FALSE(prepared.Error);
        prepared.Apply();
        Bus.DeclareSignal<GameEvents::LevelChangedSignal>();
        Ioc.BindInstance(Bus);
        Ioc.BindInstance(Preferences);
        Ioc.BindInstance(Configs.LevelRooms);
        Map.Inject(Ioc);
    }

    // Map is declared last and so destroyed first, while the bus, preferences and configs it was
    // injected with still exist.
    DataTestSupport::FakeConfigs Configs;
    Engine::SignalBus Bus;
    TestSupport::TempDir Dir;
    Engine::Prefs Preferences{Dir.Path() / "prefs.sqlite"};
    Engine::Container Ioc;
    Dungeon::MapManager Map;
};

// Runs on the shipped table rather than a made-up one, so editing level 1 there can change these
// numbers.
TEST_F(MapManagerFixture, ShippedFirstLevelFitsAThreeBySixGridWithTheExitAtOneFour)
{
    Load(TestSupport::ShippedTable("LevelRooms"));
    Preferences.SetInt(Utils::PrefsNames::CurrentDungeonLevel, 1);
    Map.Initialize();
    const auto& map = Map.GetMapData();
    EXPECT_EQ(map.MapWidth(), 3);
    EXPECT_EQ(map.MapHeight(), 6);
    EXPECT_EQ(map.MapWidth() * map.MapHeight(), 18);
    // Without this flag the loop would pass unnoticed on a map that has no exit at all.
    bool exitFound = false;
    for (const auto& room : map.MapRooms())
        if (room.RoomId() == -1)
        {
            exitFound = true;
            EXPECT_EQ(room.RoomCoordinates(), (Engine::Vec2{1, 4}));
        }
    EXPECT_TRUE(exitFound);
}

TEST_F(MapManagerFixture, RebuildsForTheNewLevelWhenTheLevelChanges)
{
    // Both levels have a room 0, so the result also shows that rows of the other level are left
    // out. Level 2 goes right twice, to (1,0) and (2,0), hence width 3 and height 1.
    Load(R"([{"level_id": 1, "room_id": 0, "arrows": [{"arrow_type": 1, "arrow_room_id": -1}]},
             {"level_id": 2, "room_id": 0, "arrows": [{"arrow_type": 3, "arrow_room_id": 1}]},
             {"level_id": 2, "room_id": 1, "arrows": [{"arrow_type": 3, "arrow_room_id": -1}]}])");
    Preferences.SetInt(Utils::PrefsNames::CurrentDungeonLevel, 1);
    Map.Initialize();
    EXPECT_EQ(PlacedRooms(Map.GetMapData()), (std::vector<Placed>{{0, 0, 0}, {-1, 0, 1}}));

    // The new level is stored before the signal, so it is already in place when the manager
    // rebuilds.
    Preferences.SetInt(Utils::PrefsNames::CurrentDungeonLevel, 2);
    Bus.Fire(GameEvents::LevelChangedSignal(1, 2));
    EXPECT_EQ(PlacedRooms(Map.GetMapData()), (std::vector<Placed>{{0, 0, 0}, {1, 1, 0}, {-1, 2, 0}}));
    EXPECT_EQ(Map.GetMapData().MapWidth(), 3);
    EXPECT_EQ(Map.GetMapData().MapHeight(), 1);
}

TEST_F(MapManagerFixture, ALevelWithoutRoomsIsReportedByNumber)
{
    Load("[]");
    Preferences.SetInt(Utils::PrefsNames::CurrentDungeonLevel, 7);
    // Capturing starts before Initialize, since the error is logged during that call. The manager
    // does not stop there: it still ends up with a map holding just the entrance.
    Engine::LogCapture log;
    Map.Initialize();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Level 7 has no rooms"));
    EXPECT_EQ(PlacedRooms(Map.GetMapData()), (std::vector<Placed>{{0, 0, 0}}));
}

} // namespace
