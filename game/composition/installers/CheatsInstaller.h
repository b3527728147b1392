#pragma once

namespace Engine
{
class AssetCatalog;
class Container;
class Scene;
} // namespace Engine

namespace Cindervault::Cheats
{
class CheatManager;
}

namespace Cindervault::Installers
{

// The cheat menu's template and data assets are scene data that the menu reaches on its own; nothing of it
// goes into the container. Only a developer build puts the menu into the scene.
class CheatsInstaller
{
public:
    static void InstallBindings(Engine::Container& /*container*/) {}

    // The menu's object in the scene with its templates registered; its window and commands come with
    // CreateMenu once the game's services are bound.
    static Cheats::CheatManager& AddMenu(Engine::Scene& scene, Engine::AssetCatalog& catalog);
    static void CreateMenu(Cheats::CheatManager& manager, const Engine::AssetCatalog& catalog,
                           Engine::Container& container);
};

} // namespace Cindervault::Installers
