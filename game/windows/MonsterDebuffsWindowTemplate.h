#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The monster's debuffs: a scrolling list of rows (icon, name, description) and the close button.
class MonsterDebuffsWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_monster_debuffs_title";
    static constexpr const char* CloseKey = "btn_close";
    static constexpr float RowHeight = 170;

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
