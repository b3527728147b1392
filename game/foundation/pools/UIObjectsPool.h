#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/pools/TypedObjectsPool.h"

#include <concepts>

namespace Cindervault::Utils
{

// A pool of list rows, handed out as their component T; rows appear under their parent in pool order.
template <std::derived_from<Engine::Component> T> class UIObjectsPool final : public TypedObjectsPool<T>
{
};

} // namespace Cindervault::Utils
