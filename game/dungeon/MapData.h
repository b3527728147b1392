#pragma once

#include "game/dungeon/MapRoomData.h"

#include <utility>
#include <vector>

namespace Cindervault::Dungeon
{

// The placed rooms of one level (room 0 first) and the size of the grid that holds them.
class MapData
{
public:
    MapData() = default;
    MapData(int mapWidth, int mapHeight, std::vector<MapRoomData> mapRooms)
        : _mapWidth(mapWidth), _mapHeight(mapHeight), _mapRooms(std::move(mapRooms))
    {
    }

    int MapWidth() const { return _mapWidth; }
    int MapHeight() const { return _mapHeight; }
    const std::vector<MapRoomData>& MapRooms() const { return _mapRooms; }

private:
    int _mapWidth = 0;
    int _mapHeight = 0;
    std::vector<MapRoomData> _mapRooms;
};

} // namespace Cindervault::Dungeon
