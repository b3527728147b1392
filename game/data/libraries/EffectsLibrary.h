#pragma once

#include "engine/async/Task.h"
#include "game/data/libraries/AssetLoadError.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/GlobalEnums.h"

#include <array>
#include <optional>
#include <string>

namespace Cindervault::Libraries
{

// The object template of each effect kind, from five maps searched in a fixed order, so that a general
// effect wins over a battle card's variant of the same kind.
class EffectsLibrary
{
public:
    static constexpr std::string_view Name = "EffectsLibrary";
    static constexpr std::array<std::string_view, 5> MapNames = {"_effects", "_memoryEpEffects",
                                                                 "_memoryMpEffects", "_memoryMpEpEffects",
                                                                 "_memoryRestorativeEffects"};

    EffectsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    // Absent (and logged) when none of the maps holds the kind.
    std::optional<std::string> FindEffectKey(GlobalEnums::EffectType effectType) const;
    // Whether a map names a template the catalog holds, without a message (for the content check).
    bool HasEffect(GlobalEnums::EffectType effectType) const;

    template <typename Signature>
    Engine::Task<const Engine::AssetCatalog::Builder<Signature>*>
    GetEffect(GlobalEnums::EffectType effectType)
    {
        const auto key = FindEffectKey(effectType);
        if (!key)
            co_return nullptr;
        const auto* builder = _catalog.GetTemplate<Signature>(*key);
        if (!builder)
            throw AssetLoadError(*key);
        co_return builder;
    }

    const std::array<AssetKeyMap, 5>& Maps() const { return _maps; }

private:
    std::optional<std::string> FindKey(GlobalEnums::EffectType effectType) const;

    Engine::AssetCatalog& _catalog;
    std::array<AssetKeyMap, 5> _maps;
};

} // namespace Cindervault::Libraries
