#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The campfire: its name on the ribbon, the room's small picture, its words, a bar per vital with the time
// its refill still needs, the advertisement refill and the leave button.
class CampfireWindowTemplate
{
public:
    static constexpr const char* TitleKey = "room_type_campfire";
    static constexpr const char* RefillTimeLabelKey = "label_campfire_refill_time";
    static constexpr const char* RefillStatsKey = "label_campfire_btn_refill";
    static constexpr const char* LeaveTextKey = "btn_leave";
    static constexpr int TimeOffset = 3;

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
