#pragma once

#include "engine/core/Log.h"
#include "game/dungeon/IRoomsManager.h"

#include <functional>
#include <utility>

namespace Cindervault
{

// Holds the rooms' place in the start-up until the rooms join: loading a room shows its background only.
class PendingRoomsManager final : public Dungeon::IRoomsManager
{
public:
    using ShowBackground = std::function<Engine::Task<void>(int roomId)>;

    explicit PendingRoomsManager(ShowBackground showBackground) : _showBackground(std::move(showBackground))
    {
    }

    void Initialize() override
    {
        Engine::Log::Warning("No rooms yet: the stored room shows its background only");
    }
    Engine::Task<void> LoadRoom(int roomId) override { return _showBackground(roomId); }

private:
    ShowBackground _showBackground;
};

} // namespace Cindervault
