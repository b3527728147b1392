#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The altar: its name on the ribbon, the room's small picture, the altar's words, the three purchases with
// their lock overlays and the leave button.
class AltarWindowTemplate
{
public:
    static constexpr const char* LeaveTextKey = "btn_leave";
    static constexpr const char* LockIcon = "icon_ui_lock";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
