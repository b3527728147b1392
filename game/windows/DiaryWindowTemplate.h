#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The diary: four tiles (map, quests with its dot, bestiary, events) and the close button.
class DiaryWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_diary_title";
    static constexpr const char* CloseKey = "btn_close";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
