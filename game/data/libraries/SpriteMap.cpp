/*
 * Resolves a key and loads only its first catalog key; an invalid sprite becomes nullopt, so
 * callers have one test to make.
 */
#include "game/data/libraries/SpriteMap.h"

namespace Cindervault::Libraries
{

std::optional<Engine::Sprite> SpriteMap::Get(std::string_view key) const
{
    const auto keys = _map.Resolve(*_catalog, key);
    if (keys.empty())
        return std::nullopt;
    Engine::Sprite sprite = _catalog->GetSprite(keys.front());
    if (!sprite.IsValid())
        return std::nullopt;
    return sprite;
}

} // namespace Cindervault::Libraries
