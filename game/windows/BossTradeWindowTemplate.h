#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The boss trade over the upper screen: what the boss wants, its gratitude, the tray and OK. The inventory
// panel below stays reachable, so the screen is not dimmed against touches.
class BossTradeWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_boss_trade_title";
    static constexpr const char* HintKey = "label_boss_trade_hint";
    static constexpr const char* OkTextKey = "btn_ok";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
