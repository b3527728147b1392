#pragma once

#include "engine/core/Log.h"
#include "game/dungeon/ITutorialManager.h"

namespace Cindervault
{

// Holds the tutorial engine's place in the start-up until the engine joins.
class PendingTutorialManager final : public Dungeon::ITutorialManager
{
public:
    Engine::Task<void> Initialize() override
    {
        Engine::Log::Warning("No tutorial engine yet: the tutorials do not run");
        co_return;
    }
};

} // namespace Cindervault
