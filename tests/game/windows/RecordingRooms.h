#pragma once

#include "engine/async/Task.h"
#include "engine/core/GameClock.h"
#include "game/battle/IRoomPassage.h"

#include <string>
#include <utility>
#include <vector>

namespace WindowTesting
{

// The rooms as a room's window sees them: when the room is passed, and when (in game time) and how the
// arrows are asked for.
struct RecordingRooms final : Cindervault::GameLogic::IRoomPassage
{
    explicit RecordingRooms(Engine::GameClock& clock) : Clock(clock) {}
    void TryPassCurrentRoom() override { ++Passes; }
    Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) override
    {
        ArrowsAt.push_back(Clock.Time());
        Arrows.emplace_back(needToPassRoom, isPassedRoomsOnly);
        co_return;
    }
    bool IsArrowsVisible() const override { return !ArrowsAt.empty(); }
    void TryShowRoomPassDialogue(const std::string&) override {}

    Engine::GameClock& Clock;
    int Passes = 0;
    std::vector<double> ArrowsAt;
    // needToPassRoom, isPassedRoomsOnly of each request.
    std::vector<std::pair<bool, bool>> Arrows;
};

} // namespace WindowTesting
