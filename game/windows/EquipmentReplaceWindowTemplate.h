#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The equipment replacement: the title per case, the blocking item (one view) or both hand weapons (two
// views that can be selected), the move-to-backpack and throw-away buttons and a close cross.
class EquipmentReplaceWindowTemplate
{
public:
    static constexpr const char* InfoKey = "label_equipment_replace_info";
    static constexpr const char* InfoBothKey = "label_equipment_replace_info_two";
    static constexpr const char* MoveToBackpackKey = "btn_move_to_backpack";
    static constexpr const char* DiscardKey = "btn_discard";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
