#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <vector>

namespace Engine
{
class Container;
}

namespace Cindervault::Utils::GameUpdate
{

class IGameUpdate;

// Runs, once per start, every migration newer than the stored version, then stores the newest. A fresh
// installation has nothing to migrate and runs none.
class GameUpdateManager
{
public:
    explicit GameUpdateManager(Engine::Container& diContainer) : _diContainer(diContainer) {}

    Engine::Task<void> ProcessGameUpdates();

    // Every migration of the game, in ascending order of version, with its dependencies filled.
    std::vector<std::unique_ptr<IGameUpdate>> CreateGameUpdates();

private:
    Engine::Container& _diContainer;
};

} // namespace Cindervault::Utils::GameUpdate
