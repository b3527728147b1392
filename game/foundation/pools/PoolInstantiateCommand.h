#pragma once

#include <functional>

namespace Engine
{
class GameObject;
}

namespace Cindervault::Utils
{

// An object template: builds a new object tree under `parent` and returns its root.
using ObjectTemplate = std::function<Engine::GameObject&(Engine::GameObject& parent)>;

// Creates an object from a template under a parent, with its dependencies filled; null when it cannot.
using PoolInstantiateCommand =
    std::function<Engine::GameObject*(const ObjectTemplate& prefab, Engine::GameObject& parent)>;

} // namespace Cindervault::Utils
