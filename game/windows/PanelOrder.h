#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::UI
{

class UIManager;
class UIWindow;

// A panel drawn right above a window, where the window's dimmed screen would otherwise cover it: the
// inventory strip beside the hero sheet and the merchant, so cards can be dragged between them.
class PanelOrder
{
public:
    static void BringAbove(UIManager& manager, GlobalEnums::PanelType panelType, UIWindow& window);
};

} // namespace Cindervault::UI
