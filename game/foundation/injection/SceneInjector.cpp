/*
 * Hands the container to scene components that take dependencies, whether they come from a whole
 * scene or from a template a pool has just built. Both routes end in InjectTree.
 */
#include "game/foundation/injection/SceneInjector.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <vector>

namespace Cindervault::Installers
{

void SceneInjector::InjectTree(Engine::Container& container, Engine::GameObject& root)
{
    // Collected first: an Inject may add components or children, which must not shift the walk.
    const std::vector<ISceneInjectable*> targets = root.GetComponentsInChildren<ISceneInjectable>(true);
    for (ISceneInjectable* target : targets)
        container.Inject(*target);
}

void SceneInjector::InjectScene(Engine::Container& container, Engine::Scene& scene)
{
    // The roots are copied for the same reason as the components: injecting one tree may change
    // the scene's root list.
    std::vector<Engine::GameObject*> roots;
    for (const auto& root : scene.Roots())
        roots.push_back(root.get());
    for (Engine::GameObject* root : roots)
        InjectTree(container, *root);
}

Utils::PoolInstantiateCommand SceneInjector::MakeInstantiateCommand(Engine::Container& container)
{
    // The command holds the container by reference, so it must not be called after the container
    // ends.
    return
        [&container](const Utils::ObjectTemplate& prefab, Engine::GameObject& parent) -> Engine::GameObject*
    {
        Engine::GameObject& created = prefab(parent);
        InjectTree(container, created);
        return &created;
    };
}

} // namespace Cindervault::Installers
