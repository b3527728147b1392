/*
 * Gives the rooms of the stored dungeon level a grid place by following their arrows outwards from
 * room 0, and keeps that model until the level changes. Inject has to run before Initialize, which
 * builds the model once and then rebuilds it on each level signal. SetupMapData reads the level
 * number and its rows and passes them to BuildMapData, a pure function of those rows.
 * GetCurrentMapData compares the built level with the stored one first, so its result does not
 * depend on which listener hears the signal first.
 */
#include "game/dungeon/MapManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::Dungeon
{

using GlobalEnums::DirectionType;
using Storages::Datas::LevelRoomConfigData;
using Storages::Datas::RoomArrowData;

void MapManager::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _prefs = &container.Resolve<Engine::Prefs>();
    _levelRooms = &container.Resolve<Storages::LevelRoomsConfigStorage>();
}

void MapManager::Initialize()
{
    SetupMapData();
    // Clearing first keeps a second Initialize from leaving two handlers on the signal.
    _subscriptions.Clear();
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::LevelChangedSignal>([this] { SetupMapData(); }));
}

void MapManager::SetupMapData()
{
    const int level = _prefs->GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0);
    const auto rooms = _levelRooms->GetLevelRooms(level);
    if (rooms.empty())
        Engine::Log::Error("Level {} has no rooms: its map holds room 0 only", level);
    _mapData = BuildMapData(rooms);
    // Recorded for a level without rooms too, so GetCurrentMapData does not rebuild and log again
    // on every call.
    _level = level;
}

const MapData& MapManager::GetCurrentMapData()
{
    // Before Inject the pointers are null and the default, empty model is returned. As _level
    // starts at -1, a first call with level 0 stored builds the model even ahead of Initialize.
    if (_prefs && _levelRooms && _prefs->GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0) != _level)
        SetupMapData();
    return _mapData;
}

// If room 0 has a Right arrow to 3 and room 3 a ForwardLeft arrow to 5, room 3 lands on (1, 0) and
// room 5 on (0, 1).
MapData MapManager::BuildMapData(const std::vector<LevelRoomConfigData>& rooms)
{
    std::vector<MapRoomData> mapRooms{MapRoomData(0, {0, 0})};
    // Two passes: a room listed before the room that leads to it places its own targets in the second.
    std::vector<const LevelRoomConfigData*> deferred;
    auto placeTargets = [&mapRooms](const LevelRoomConfigData& room)
    {
        // Holds a copy of the coordinates: TryAddMapRoom appends to mapRooms in the loop below,
        // which can move its elements.
        const auto coordinates = TryGetRoomCoordinates(mapRooms, room);
        if (!coordinates)
            return false;
        for (const auto& arrow : room.arrows)
            TryAddMapRoom(mapRooms, arrow, *coordinates);
        return true;
    };
    for (const auto& room : rooms)
        if (!placeTargets(room))
            deferred.push_back(&room);
    for (const auto* room : deferred)
        placeTargets(*room);
    // Both sizes are measured before the return, because the move there empties mapRooms.
    const int width = GetMapWidth(mapRooms);
    const int height = GetMapHeight(mapRooms);
    return MapData(width, height, std::move(mapRooms));
}

Engine::Vec2 MapManager::Step(Engine::Vec2 from, DirectionType direction)
{
    switch (direction)
    {
    case DirectionType::Forward:
        return {from.X, from.Y + 1};
    case DirectionType::Back:
        return {from.X, from.Y - 1};
    case DirectionType::Right:
        return {from.X + 1, from.Y};
    case DirectionType::Left:
        return {from.X - 1, from.Y};
    case DirectionType::ForwardRight:
        return {from.X + 1, from.Y + 1};
    case DirectionType::ForwardLeft:
        return {from.X - 1, from.Y + 1};
    case DirectionType::BackRight:
        return {from.X + 1, from.Y - 1};
    case DirectionType::BackLeft:
        return {from.X - 1, from.Y - 1};
    default:
        return from;
    }
}

std::optional<Engine::Vec2> MapManager::TryGetRoomCoordinates(const std::vector<MapRoomData>& mapRooms,
                                                              const LevelRoomConfigData& room)
{
    if (room.room_id == 0)
        return Engine::Vec2{0, 0};
    for (const auto& mapRoom : mapRooms)
        if (mapRoom.RoomId() == room.room_id)
            return mapRoom.RoomCoordinates();
    return std::nullopt;
}

void MapManager::TryAddMapRoom(std::vector<MapRoomData>& mapRooms, const RoomArrowData& arrow,
                               Engine::Vec2 from)
{
    // The first placement wins; the exit is placed like a room, once.
    const bool isPlaced =
        std::any_of(mapRooms.begin(), mapRooms.end(),
                    [&arrow](const MapRoomData& mapRoom) { return mapRoom.RoomId() == arrow.arrow_room_id; });
    // An arrow back to a room that already has a place adds nothing, so loops in the level cannot
    // grow the list.
    if (!isPlaced)
        mapRooms.emplace_back(arrow.arrow_room_id, Step(from, arrow.arrow_type));
}

namespace
{

template <typename Axis> int Extent(const std::vector<MapRoomData>& mapRooms, Axis axis)
{
    // Starting both at 0 keeps the origin inside the extent.
    float min = 0, max = 0;
    for (const auto& mapRoom : mapRooms)
    {
        min = std::min(min, axis(mapRoom.RoomCoordinates()));
        max = std::max(max, axis(mapRoom.RoomCoordinates()));
    }
    // The 1 turns a distance between cells into a number of cells: rooms at -1, 0 and 2 give 2 + 1
    // + 1 = 4.
    return static_cast<int>(std::ceil(max + std::abs(min))) + 1;
}

} // namespace

int MapManager::GetMapWidth(const std::vector<MapRoomData>& mapRooms)
{
    return Extent(mapRooms, [](Engine::Vec2 v) { return v.X; });
}

int MapManager::GetMapHeight(const std::vector<MapRoomData>& mapRooms)
{
    return Extent(mapRooms, [](Engine::Vec2 v) { return v.Y; });
}

} // namespace Cindervault::Dungeon
