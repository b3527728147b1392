#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The perks: three cards side by side, each with its locked, open and filled face; the subtitle above,
// the hint or the choose and back buttons below.
class PlayerPerksWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_perks_window_title";
    static constexpr const char* HintKey = "label_perks_window_hint";
    static constexpr const char* LockIcon = "icon_ui_lock";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
