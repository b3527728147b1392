#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"

namespace Engine
{
class Container;
class GameObject;
class Scene;
} // namespace Engine

namespace Cindervault::Installers
{

// Fills the dependencies of scene components that implement ISceneInjectable.
class SceneInjector
{
public:
    // The object and all its descendants, inactive ones included.
    static void InjectTree(Engine::Container& container, Engine::GameObject& root);
    static void InjectScene(Engine::Container& container, Engine::Scene& scene);

    // Builds a template under a parent and injects the new tree.
    static Utils::PoolInstantiateCommand MakeInstantiateCommand(Engine::Container& container);
};

} // namespace Cindervault::Installers
