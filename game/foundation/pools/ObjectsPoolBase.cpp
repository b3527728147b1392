/*
 * Keeps a pool's template and parent and makes objects by passing both to the shared command from
 * ObjectsPoolHelper. InitPool and the setting of that command must both come first; otherwise
 * creation yields null, which callers have to test for.
 */
#include "game/foundation/pools/ObjectsPoolBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"

namespace Cindervault::Utils
{

void ObjectsPoolBase::InitPool(ObjectTemplate prefab, Engine::GameObject* parent)
{
    _prefab = std::move(prefab);
    _parent = parent;
}

Engine::GameObject* ObjectsPoolBase::InstantiatePrefab()
{
    const auto& command = ObjectsPoolHelper::InstantiateCommand();
    if (!command)
    {
        Engine::Log::Error("Objects pool: no instantiate command is set");
        return nullptr;
    }
    if (!_prefab || !_parent)
    {
        // When both are missing, only the template is named.
        Engine::Log::Error("Objects pool: {} is missing", !_prefab ? "the template" : "the parent");
        return nullptr;
    }
    Engine::GameObject* created = command(_prefab, *_parent);
    if (!created)
        Engine::Log::Error("Objects pool: the template under \"{}\" made no object", _parent->Name());
    return created;
}

} // namespace Cindervault::Utils
