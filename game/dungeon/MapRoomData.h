#pragma once

#include "engine/core/Geometry.h"

namespace Cindervault::Dungeon
{

// One placed cell of the level map: a room (or -1, the way down to the next level) and its grid place.
class MapRoomData
{
public:
    MapRoomData(int roomId, Engine::Vec2 roomCoordinates) : _roomId(roomId), _roomCoordinates(roomCoordinates)
    {
    }

    int RoomId() const { return _roomId; }
    Engine::Vec2 RoomCoordinates() const { return _roomCoordinates; }

private:
    int _roomId;
    Engine::Vec2 _roomCoordinates;
};

} // namespace Cindervault::Dungeon
