#pragma once

namespace Engine
{
class Container;
}

namespace Cindervault::Installers
{

// The cheat menu's template and data assets are scene data that the menu reaches on its own; nothing of it
// goes into the container.
class CheatsInstaller
{
public:
    static void InstallBindings(Engine::Container& /*container*/) {}
};

} // namespace Cindervault::Installers
