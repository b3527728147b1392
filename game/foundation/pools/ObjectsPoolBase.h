#pragma once

#include "engine/scene/Ref.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"

namespace Engine
{
class GameObject;
}

namespace Cindervault::Utils
{

// What every pool has: the template its objects are made from and the object they are created under.
class ObjectsPoolBase
{
public:
    virtual ~ObjectsPoolBase() = default;

    const ObjectTemplate& Prefab() const { return _prefab; }
    Engine::GameObject* Parent() const { return _parent.Get(); }
    void InitPool(ObjectTemplate prefab, Engine::GameObject* parent);

    template <typename T> static bool IsNull(const Engine::Ref<T>& object) { return !object; }

protected:
    // A new object from the template under the parent, through the shared instantiate command; null (and
    // logged) when the pool is not set up or the command fails.
    virtual Engine::GameObject* InstantiatePrefab();

    ObjectTemplate _prefab;
    Engine::Ref<Engine::GameObject> _parent;
};

} // namespace Cindervault::Utils
