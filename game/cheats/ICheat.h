#pragma once

namespace Engine
{
class Container;
}

namespace Cindervault::Cheats
{

class CheatManager;

// One command of the cheat menu: it takes its services from the container and adds its one control.
class ICheat
{
public:
    virtual ~ICheat() = default;
    virtual void Inject(Engine::Container& /*container*/) {}
    virtual void AddCheat(CheatManager& cheatManager) = 0;
};

} // namespace Cindervault::Cheats
