#pragma once

#include <string>

namespace Cindervault::GameLogic
{

// What a battle asks of the current room, brought by the dungeon's rooms.
class IMonsterRooms
{
public:
    virtual ~IMonsterRooms() = default;
    // The room's pass dialogue, when the room has one, with speakerKey naming the speaker.
    virtual void TryShowRoomPassDialogue(const std::string& speakerKey) = 0;
    // The room's direction arrows: needToPassRoom marks the room passed first; isPassedRoomsOnly shows
    // only the arrows to rooms already passed.
    virtual void ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) = 0;
};

} // namespace Cindervault::GameLogic
