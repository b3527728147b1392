#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The hero sheet: the hero's picture, name, class, level and experience, the five totals, the perks and
// stats buttons, and the weapons and armour tabs with their slots and the item popup.
class PlayerWindowTemplate
{
public:
    static constexpr const char* WeaponsTabKey = "label_player_window_weapons_tab";
    static constexpr const char* ArmorTabKey = "label_player_window_armor_tab";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
