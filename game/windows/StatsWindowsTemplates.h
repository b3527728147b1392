#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The object trees of the hero's progress windows: full-height framed screens over a dimmed table.
class StatsWindowsTemplates
{
public:
    static constexpr const char* FrameSprite = "ui_window_frame";
    static constexpr const char* RibbonSprite = "ui_ribbon";
    static constexpr const char* RowSprite = "ui_panel_inner";
    static constexpr const char* DimSprite = "ui_white";
    static constexpr const char* CloseIcon = "icon_ui_close";
    static constexpr const char* InfoIcon = "icon_ui_info";
    static constexpr const char* LevelIcon = "icon_ui_level";
    static constexpr const char* CheckIcon = "icon_ui_check";
    static constexpr const char* RoundButtonSprite = "ui_button_round_normal";
    static constexpr const char* PlusButtonSprite = "ui_button_plus_normal";
    static constexpr const char* ArrowSprite = "ui_arrow_normal";
    static constexpr const char* PriceBadgeSprite = "ui_price_badge";
    static constexpr const char* MaxLevelKey = "label_stat_max_level";

    static Utils::ObjectTemplate PlayerStatsWindow(Engine::AssetCatalog* catalog,
                                                   const UiAnimationSettings& animations);

    // Under the keys the scene data gives the window types; keys the catalog already holds are kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
