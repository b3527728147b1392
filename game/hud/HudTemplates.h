#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/hud/HudSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The object trees of the battle HUD's panels (next-move gains, debuffs, ultimate charge, the hero's strip at
// the top, the resource counters, the combo) and of the overlay's quest banner.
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

    static Utils::ObjectTemplate NextMovePanel(Engine::AssetCatalog* catalog,
                                               const HudSettings& settings = {});
    static Utils::ObjectTemplate DebuffPanel(Engine::AssetCatalog* catalog, const HudSettings& settings = {});
    static Utils::ObjectTemplate UltimatePanel(Engine::AssetCatalog* catalog,
                                               const HudSettings& settings = {});
    static Utils::ObjectTemplate TopPlayerPanel(Engine::AssetCatalog* catalog,
                                                const HudSettings& settings = {});
    static Utils::ObjectTemplate TopResourcesPanel(Engine::AssetCatalog* catalog,
                                                   const HudSettings& settings);
    static Utils::ObjectTemplate ComboPanel(Engine::AssetCatalog* catalog, const HudSettings& settings = {});
    static Utils::ObjectTemplate BattleCardsPanel(Engine::AssetCatalog* catalog,
                                                  const HudSettings& settings = {});
    // The inventory strip: the backpack, pouch and memory tabs with their rows of cards.
    static Utils::ObjectTemplate BottomCardsPanel(Engine::AssetCatalog* catalog,
                                                  const HudSettings& settings = {});
    static Utils::ObjectTemplate QuestPanel(Engine::AssetCatalog* catalog, const HudSettings& settings = {});
};

} // namespace Cindervault::UI
