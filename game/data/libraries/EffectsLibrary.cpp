/*
 * Finds an effect's catalog key by its enum name in a silent search, to which FindEffectKey adds
 * the error message and HasEffect a check that the catalog holds the template.
 */
#include "game/data/libraries/EffectsLibrary.h"

#include "engine/core/Log.h"

namespace Cindervault::Libraries
{

EffectsLibrary::EffectsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data) : _catalog(catalog)
{
    // The order of MapNames is the search order, since FindKey returns at the first map that
    // resolves the name.
    for (size_t i = 0; i < MapNames.size(); ++i)
        _maps[i] = data.Map(Name, MapNames[i], AssetKind::Template);
}

std::optional<std::string> EffectsLibrary::FindKey(GlobalEnums::EffectType effectType) const
{
    const std::string name = GlobalEnums::ToString(effectType);
    for (const auto& map : _maps)
        if (auto keys = map.Resolve(_catalog, name); !keys.empty())
            return keys.front();
    return std::nullopt;
}

std::optional<std::string> EffectsLibrary::FindEffectKey(GlobalEnums::EffectType effectType) const
{
    auto key = FindKey(effectType);
    if (!key)
        Engine::Log::Error("No appropriate effect prefab with type {}", GlobalEnums::ToString(effectType));
    return key;
}

bool EffectsLibrary::HasEffect(GlobalEnums::EffectType effectType) const
{
    const auto key = FindKey(effectType);
    // Only the first matching map's key is checked; later maps are not tried.
    return key && _catalog.HasTemplate(*key);
}

} // namespace Cindervault::Libraries
