#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The death screen: the title that grows in, a tip, the revive and retry buttons.
class DeathWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_death_title";
    static constexpr const char* TipLabelKey = "label_death_tip";
    static constexpr const char* ReviveKey = "btn_revive";
    static constexpr const char* RetryKey = "btn_retry";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
