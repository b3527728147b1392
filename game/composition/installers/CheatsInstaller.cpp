/*
 * Sets the cheat menu up in two stages: AddMenu places the object and registers its templates, and
 * CreateMenu later initialises the manager that AddMenu returned. Both need the same catalog,
 * since the second stage works with what the first registered there.
 */
#include "game/composition/installers/CheatsInstaller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatManagerData.h"
#include "game/cheats/CheatTemplates.h"

namespace Cindervault::Installers
{

Cheats::CheatManager& CheatsInstaller::AddMenu(Engine::Scene& scene, Engine::AssetCatalog& catalog)
{
    Engine::GameObject& root = scene.CreateObject("CheatManager");
    root.AddComponent<Engine::Canvas>();
    Cheats::CheatTemplates::Register(catalog, Cheats::CheatManagerData::Load().ManagerData);
    return root.AddComponent<Cheats::CheatManager>();
}

void CheatsInstaller::CreateMenu(Cheats::CheatManager& manager, const Engine::AssetCatalog& catalog,
                                 Engine::Container& container)
{
    // Loaded again because AddMenu keeps none of the data it read; this stage needs the commands
    // as well.
    const auto assets = Cheats::CheatManagerData::Load();
    manager.Initialize(catalog, container, assets.ManagerData, assets.Commands);
}

} // namespace Cindervault::Installers
