#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The gold offer: a title, how much gold is missing, and a buy button priced in crystals beside close.
class GoldPurchaseWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_gold_purchase_title";
    static constexpr const char* CloseTextKey = "btn_close";
    static constexpr const char* CrystalIcon = "icon_price_Crystals";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
