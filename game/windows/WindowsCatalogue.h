#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"
#include "game/windows/MenuWindowsTemplates.h"

#include <span>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// Every window the game registers, with the template that builds it: one row per window. A new window
// adds its row here and nothing else in the composition root.
class WindowsCatalogue
{
public:
    using Builder = Utils::ObjectTemplate (*)(Engine::AssetCatalog* catalog,
                                              const UiAnimationSettings& animations);
    struct Row
    {
        GlobalEnums::WindowType Type;
        Builder Build;
    };

    static std::span<const Row> Rows();

    // Every row under the key the scene data gives its type; a key the catalog already holds is kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
    // The rows, then the settings, language and credits windows with the outside links and the version.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                         const MenuWindowsTemplates::Options& menu);
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                         GlobalEnums::WindowType type, Utils::ObjectTemplate builder);
};

} // namespace Cindervault::UI
