#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Dungeon
{

// What a room's window asks of the current room: mark it passed, and show the arrows out of it.
class IRoomPassage
{
public:
    virtual ~IRoomPassage() = default;
    // Appends the room to the passed rooms unless it is passed already or a tutorial runs.
    virtual void TryPassCurrentRoom() = 0;
    virtual Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) = 0;
    virtual bool IsArrowsVisible() const = 0;
};

} // namespace Cindervault::Dungeon
