#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/GlobalEnums.h"

#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

class UIManager;
class UIWindow;

// A panel drawn right above a window, where the window's dimmed screen would otherwise cover it: the
// inventory strip beside the hero sheet and the merchant, so cards can be dragged between them.
class PanelOrder
{
public:
    // Brings it above now, and again after every later window or panel show and every window hide while the
    // subscriptions are held (from the window's show to its hide): the manager orders its objects by
    // priority and first appearance at each show, which puts a panel that was up before the window back
    // under the window's dimmed screen once a popup has come and gone.
    static std::vector<Engine::ScopedSubscription>
    KeepAbove(Engine::SignalBus& bus, UIManager& manager, GlobalEnums::PanelType panelType, UIWindow& window);

private:
    static void BringAbove(UIManager& manager, GlobalEnums::PanelType panelType, UIWindow& window);
};

} // namespace Cindervault::UI
