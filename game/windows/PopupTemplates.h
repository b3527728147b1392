#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The object trees of the general popups: a dimmed screen, the window frame with a title ribbon, the text
// and the buttons, popping up with a scale animation.
class PopupTemplates
{
public:
    static constexpr const char* FrameSprite = "ui_window_frame";
    static constexpr const char* RibbonSprite = "ui_ribbon";
    static constexpr const char* DimSprite = "ui_white";
    static constexpr const char* OkButtonSprite = "ui_button_primary_normal";
    static constexpr const char* ConfirmButtonSprite = "ui_button_confirm_normal";
    static constexpr const char* CancelButtonSprite = "ui_button_secondary_normal";
    static constexpr const char* OkTextKey = "btn_ok";

    static Utils::ObjectTemplate InfoPopup(Engine::AssetCatalog* catalog,
                                           const UiAnimationSettings& animations);
    static Utils::ObjectTemplate ConfirmationWindow(Engine::AssetCatalog* catalog,
                                                    const UiAnimationSettings& animations);

    // Under the keys the scene data gives the two window types; keys the catalog already holds are kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
