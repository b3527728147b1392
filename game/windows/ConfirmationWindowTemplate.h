#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The confirmation popup: a question under the ribbon, cancel on the left and confirm on the right.
class ConfirmationWindowTemplate
{
public:
    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
