#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The enlarged battle card over a dimmed screen, with a back button under it.
class MemoryCardInfoWindowTemplate
{
public:
    static constexpr const char* BackTextKey = "btn_back";
    static constexpr float CardScale = 2.2f;

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
