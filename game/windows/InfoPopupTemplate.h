#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The info popup: a title on the ribbon, the text and an OK button, popping up over a dimmed screen.
class InfoPopupTemplate
{
public:
    static constexpr const char* OkTextKey = "btn_ok";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
