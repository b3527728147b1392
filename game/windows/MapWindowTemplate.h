#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The level map over the whole screen: the title on the ribbon, the grid of rooms in a view the player
// drags about, and the back button.
class MapWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_map_title";
    static constexpr const char* BackKey = "btn_back";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
