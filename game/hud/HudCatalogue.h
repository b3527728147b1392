#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/hud/HudSettings.h"
#include "game/ui/UiSceneSettings.h"

#include <span>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// Every HUD panel the game registers, with the template that builds it: one row per panel. A new panel
// adds its row here and nothing else in the composition root.
class HudCatalogue
{
public:
    using Builder = Utils::ObjectTemplate (*)(Engine::AssetCatalog* catalog, const HudSettings& settings);
    struct Row
    {
        GlobalEnums::PanelType Type;
        Builder Build;
    };

    static std::span<const Row> Rows();

    // Every row under the key the scene data gives its type, and the overlay's quest banner under its key;
    // a key the catalog already holds is kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
