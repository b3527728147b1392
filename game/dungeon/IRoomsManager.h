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
    virtual Engine::Task<void> LoadRoom(int roomId) = 0;
};

} // namespace Cindervault::Dungeon
