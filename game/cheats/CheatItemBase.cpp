/*
 * Removes a menu item by asking its scene to destroy the item's object.
 */
#include "game/cheats/CheatItemBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Cindervault::Cheats
{

void CheatItemBase::Dispose()
{
    Object().GetScene().Destroy(Object());
}

} // namespace Cindervault::Cheats
