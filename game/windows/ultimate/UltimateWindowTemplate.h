#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"
#include "game/windows/ultimate/UltimateSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The ultimate window: the damage on top, the time bar, the class's tip, the play area in which the four
// mini-games are made on demand, and the apply button that appears at time-up.
class UltimateWindowTemplate
{
public:
    static constexpr const char* ApplyTextKey = "btn_ultimate_apply";
    static constexpr const char* DamageTextKey = "label_ultimate_damage";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations,
                                       UltimateSettings settings);
};

} // namespace Cindervault::UI
