#pragma once

#include "engine/scene/GameObject.h"
#include "game/foundation/pools/TypedObjectsPool.h"

namespace Cindervault::Utils
{

// A pool of scene objects (sound sources, map cells): objects in use are kept at the front of their parent.
class GameObjectsPool final : public TypedObjectsPool<Engine::GameObject>
{
};

} // namespace Cindervault::Utils
