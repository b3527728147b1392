#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The object trees of the battle HUD's small panels: the next-move gains, the debuff list and the
// ultimate charge.
class HudTemplates
{
public:
    static constexpr const char* PanelSprite = "ui_panel";
    static constexpr const char* InnerSprite = "ui_panel_inner";
    static constexpr const char* BarBackSprite = "ui_bar_back";
    static constexpr const char* UltimateFillSprite = "ui_bar_fill_ultimate";
    static constexpr const char* ManaIcon = "icon_ui_mana";
    static constexpr const char* EnergyIcon = "icon_ui_energy";
    static constexpr const char* UltimateIcon = "icon_ui_ultimate";

    static Utils::ObjectTemplate NextMovePanel(Engine::AssetCatalog* catalog);
    static Utils::ObjectTemplate DebuffPanel(Engine::AssetCatalog* catalog);
    static Utils::ObjectTemplate UltimatePanel(Engine::AssetCatalog* catalog);
};

} // namespace Cindervault::UI
