#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Utils::GameUpdate
{

// One change of the saved data that an app update brings, numbered in the order of the updates.
class IGameUpdate
{
public:
    virtual ~IGameUpdate() = default;
    virtual int UpdateVersion() const = 0;
    virtual Engine::Task<void> Process() = 0;
};

} // namespace Cindervault::Utils::GameUpdate
