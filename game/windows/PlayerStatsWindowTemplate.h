#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The stats window: a full-height frame with the points left under the ribbon and one row per stat.
class PlayerStatsWindowTemplate
{
public:
    static constexpr const char* CloseIcon = "icon_ui_close";
    static constexpr const char* InfoIcon = "icon_ui_info";
    static constexpr const char* LevelIcon = "icon_ui_level";
    static constexpr const char* CheckIcon = "icon_ui_check";
    static constexpr const char* ArrowSprite = "ui_arrow_normal";
    static constexpr const char* MaxLevelKey = "label_stat_max_level";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
