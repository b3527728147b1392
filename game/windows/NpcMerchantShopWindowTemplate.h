#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The merchant: buy and sell tabs with the bar under the chosen one; the buy page a scrolling row of offers
// with its slider, the sell page the counter that takes the player's cards.
class NpcMerchantShopWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_merchant_shop_title";
    static constexpr const char* SellHintKey = "label_merchant_shop_sell_hint";
    // The offers lie at this share of a card's size.
    static constexpr float CardScale = 0.78f;
    static constexpr float RowSpacing = 24;

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
