#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The name popup: a title, the text field, the line under it that says what to do, and OK.
class PlayerNamePopupTemplate
{
public:
    static constexpr const char* TitleKey = "label_player_name_title";
    static constexpr const char* OkTextKey = "btn_ok";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
