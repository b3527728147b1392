#pragma once

namespace Engine
{
class Container;
}

namespace Cindervault::Composition
{

// Binds each interface that a lower folder declares for a service of a higher one: to that service's class
// through an adapter where the class exists, to a placeholder that says it is missing where it does not.
// Runs after the installers, whose services the adapters reach.
class InterfaceBindings
{
public:
    static void InstallBindings(Engine::Container& container);
};

} // namespace Cindervault::Composition
