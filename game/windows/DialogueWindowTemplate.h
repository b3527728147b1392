#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The dialogue: the speaker standing over the bottom of the screen, the name plate on the phrase panel,
// and the phrase or the reply rows inside it. A tap anywhere moves a phrase on.
class DialogueWindowTemplate
{
public:
    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
