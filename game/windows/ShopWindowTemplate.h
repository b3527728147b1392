#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The shop: its own gold and crystal counters (where the bought coins and crystals fly), and one scrolling
// list of three sections: chests, gold packs and the six crystal packs.
class ShopWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_shop_title";
    static constexpr const char* ChestsSectionKey = "label_shop_section_chests";
    static constexpr const char* GoldSectionKey = "label_shop_section_gold";
    static constexpr const char* CrystalsSectionKey = "label_shop_section_crystals";
    static constexpr const char* WatchAdKey = "label_shop_watch_ad";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
