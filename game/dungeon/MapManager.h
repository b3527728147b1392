#pragma once

#include "engine/core/Geometry.h"
#include "engine/signals/SubscriptionSet.h"
#include "game/data/LevelRoomDatas.h"
#include "game/dungeon/IMapManager.h"
#include "game/dungeon/MapData.h"

#include <optional>
#include <vector>

namespace Engine
{
class Container;
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::Storages
{
class LevelRoomsConfigStorage;
}

namespace Cindervault::Dungeon
{

// Where each room of the current level lies on the map grid: room 0 at the origin, every other room one step
// from the first placed room whose arrow leads to it. Rebuilt at start-up and on every level change, before
// anything that draws the map reads it (it subscribes during the start-up, ahead of the map views).
class MapManager final : public IMapManager
{
public:
    void Inject(Engine::Container& container);

    void Initialize() override;
    void SetupMapData();

    const Dungeon::MapData& GetMapData() const { return _mapData; }
    // The dungeon level the model was built for; -1 before the first build.
    int Level() const { return _level; }
    // Rebuilds the model when it was built for another level than the stored one: a view that heard of a
    // level change before this manager did still draws the new level.
    const Dungeon::MapData& GetCurrentMapData();

    // The placement itself, over the level's rows in table order.
    static Dungeon::MapData BuildMapData(const std::vector<Storages::Datas::LevelRoomConfigData>& rooms);
    // One step in the arrow's direction; directions without a place on the plane stay on the same cell.
    static Engine::Vec2 Step(Engine::Vec2 from, GlobalEnums::DirectionType direction);

private:
    static std::optional<Engine::Vec2>
    TryGetRoomCoordinates(const std::vector<MapRoomData>& mapRooms,
                          const Storages::Datas::LevelRoomConfigData& room);
    static void TryAddMapRoom(std::vector<MapRoomData>& mapRooms, const Storages::Datas::RoomArrowData& arrow,
                              Engine::Vec2 from);
    static int GetMapWidth(const std::vector<MapRoomData>& mapRooms);
    static int GetMapHeight(const std::vector<MapRoomData>& mapRooms);

    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    const Storages::LevelRoomsConfigStorage* _levelRooms = nullptr;
    Dungeon::MapData _mapData;
    int _level = -1;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::Dungeon
