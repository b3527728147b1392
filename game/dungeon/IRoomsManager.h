#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Dungeon
{

// The rooms of the current level as the start-up brings them up.
class IRoomsManager
{
public:
    virtual ~IRoomsManager() = default;
    virtual void Initialize() = 0;
    // The room stored at the last visit; room 0 when the level no longer holds it.
    virtual Engine::Task<void> LoadStoredRoom(int storedRoomId) = 0;
};

} // namespace Cindervault::Dungeon
