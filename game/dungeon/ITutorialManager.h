#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Dungeon
{

// The tutorial engine as the start-up brings it up.
class ITutorialManager
{
public:
    virtual ~ITutorialManager() = default;
    virtual Engine::Task<void> Initialize() = 0;
};

} // namespace Cindervault::Dungeon
