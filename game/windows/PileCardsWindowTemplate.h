#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// A pile of cards: the title on the ribbon, the hint under it, three cards to a row in a list that
// scrolls, the line shown for an empty pile, and the close button.
class PileCardsWindowTemplate
{
public:
    static constexpr const char* EmptyKey = "label_pile_empty";
    static constexpr const char* CloseKey = "btn_close";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
