#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Utils::GameUpdate
{

// The loading screen's notice about the game's new card system.
class ILoadingScreenController
{
public:
    virtual ~ILoadingScreenController() = default;
    // Completes when the notice has closed; saving is off while it shows and on again after.
    virtual Engine::Task<void> TryShowTcgUpdateWindow() = 0;
};

} // namespace Cindervault::Utils::GameUpdate
