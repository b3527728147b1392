/*
 * Turns a view's class name into a live menu item in three steps: the menu data gives the template
 * reference, the catalog gives its builder, and the built object gives the item component. A
 * failed step throws, so callers always receive a usable item.
 */
#include "game/cheats/CheatFactoryResourceLoad.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "game/cheats/CheatItemBase.h"
#include "game/cheats/CheatManagerData.h"

#include <stdexcept>
#include <string>

namespace Cindervault::Cheats
{

CheatItemBase& CheatFactoryResourceLoad::GetItem(std::string_view itemClass, Engine::GameObject& parent)
{
    // Copied because the error texts join it with +, which a string_view does not support.
    const std::string name(itemClass);
    // Before Setup there is no menu data, which ends in the same exception as an unlisted class.
    const auto reference = _cheatManagerConfig ? _cheatManagerConfig->GetReference(itemClass) : std::nullopt;
    if (!reference)
        throw std::invalid_argument("the cheat data names no template for " + name);
    const auto* builder =
        _catalog ? _catalog->GetTemplate<Engine::GameObject&(Engine::GameObject&)>(*reference) : nullptr;
    if (!builder)
        throw std::invalid_argument("no template " + *reference + " for " + name);
    Engine::GameObject& object = (*builder)(parent);
    auto* item = object.GetComponent<CheatItemBase>();
    if (!item)
        throw std::invalid_argument("the template " + *reference + " carries no cheat item");
    return *item;
}

} // namespace Cindervault::Cheats
