#pragma once

#include "game/data/libraries/AssetKeyMap.h"
#include "game/foundation/EnumReflection.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cindervault::Libraries
{

// A map of pictures held by a library and read at once, without a message: its users decide what a
// missing picture means. Enum keys are the members' names.
class SpriteMap
{
public:
    SpriteMap(Engine::AssetCatalog& catalog, AssetKeyMap map) : _catalog(&catalog), _map(std::move(map)) {}

    // The first variant's picture; absent when the map lacks the key or its picture does not load.
    std::optional<Engine::Sprite> Get(std::string_view key) const;
    template <GlobalEnums::ReflectedEnum E> std::optional<Engine::Sprite> Get(E value) const
    {
        return Get(GlobalEnums::ToString(value));
    }
    bool Has(std::string_view key) const { return !_map.Resolve(*_catalog, key).empty(); }
    template <GlobalEnums::ReflectedEnum E> bool Has(E value) const
    {
        return Has(GlobalEnums::ToString(value));
    }

    const AssetKeyMap& Keys() const { return _map; }

private:
    Engine::AssetCatalog* _catalog;
    AssetKeyMap _map;
};

} // namespace Cindervault::Libraries
