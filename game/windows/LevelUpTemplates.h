#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The level-up screen: the new level in a glowing badge, its rewards below, tap anywhere to go on.
class LevelUpTemplates
{
public:
    static constexpr const char* TitleText = "LEVEL UP";
    static constexpr const char* TipKey = "label_tap_anywhere";

    static Utils::ObjectTemplate LevelUpWindow(Engine::AssetCatalog* catalog);

    // Under the key the scene data gives the window type; a key the catalog already holds is kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
