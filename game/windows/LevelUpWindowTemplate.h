#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The level-up screen: the new level in a glowing badge, its rewards below, tap anywhere to go on.
class LevelUpWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_level_up_title";
    static constexpr const char* TipKey = "label_tap_anywhere";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
