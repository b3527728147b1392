#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Cindervault::GameLogic
{

// What a room's content asks of the rooms when it is done with the room (a beaten or fled monster, an opened
// chest, an altar, a campfire or a merchant left): mark the room passed and offer the ways out. The dungeon's
// rooms manager answers it.
class IRoomPassage
{
public:
    virtual ~IRoomPassage() = default;
    // Appends the room to the passed rooms unless it is passed already or a tutorial runs.
    virtual void TryPassCurrentRoom() = 0;
    // The room's direction arrows: needToPassRoom marks the room passed first; isPassedRoomsOnly offers only
    // the arrows to rooms already passed (the ways back after running away). Nothing while they show.
    virtual Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) = 0;
    virtual bool IsArrowsVisible() const = 0;
    // The room's pass dialogue after its monster died, when the room has one, with speakerKey naming the
    // speaker.
    virtual void TryShowRoomPassDialogue(const std::string& speakerKey) = 0;
};

} // namespace Cindervault::GameLogic
