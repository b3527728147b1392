/*
 * Keeps one panel drawn directly above a window by changing the sibling order under their common
 * parent. KeepAbove does so at once, then again on each window show, window hide and panel show
 * for as long as the caller holds the returned subscriptions.
 */
#include "game/windows/PanelOrder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::UI
{

void PanelOrder::BringAbove(UIManager& manager, GlobalEnums::PanelType panelType, UIWindow& window)
{
    // Sibling indices can be compared only under one parent, so a panel that lives elsewhere is
    // left alone.
    for (const auto& panel : manager.PanelsPool())
        if (panel && panel->PanelType == panelType && panel->Object().Parent() == window.Object().Parent())
        {
            // With the panel at 2 and the window at 5, the panel goes to 5 and the window drops to
            // 4. With the panel at 7, the window stays at 5 and the panel goes to 6.
            const int windowIndex = window.Object().GetSiblingIndex();
            const int panelIndex = panel->Object().GetSiblingIndex();
            // Moving the panel down past the window shifts the window up by one.
            panel->Object().SetSiblingIndex(panelIndex < windowIndex ? windowIndex : windowIndex + 1);
        }
}

std::vector<Engine::ScopedSubscription> PanelOrder::KeepAbove(Engine::SignalBus& bus, UIManager& manager,
                                                              GlobalEnums::PanelType panelType,
                                                              UIWindow& window)
{
    Engine::Ref<UIWindow> shown(&window);
    // The manager is held by reference and must outlive the subscriptions. The window is checked
    // at each signal, as it may be gone or hidden by then.
    auto again = [&manager, panelType, shown]
    {
        if (shown && shown->IsShown())
            BringAbove(manager, panelType, *shown.Get());
    };
    BringAbove(manager, panelType, window);
    std::vector<Engine::ScopedSubscription> subscriptions;
    subscriptions.push_back(
        bus.SubscribeScoped<GameEvents::WindowShowSignal>([again](const auto&) { again(); }));
    subscriptions.push_back(
        bus.SubscribeScoped<GameEvents::WindowHideSignal>([again](const auto&) { again(); }));
    subscriptions.push_back(
        bus.SubscribeScoped<GameEvents::PanelShowSignal>([again](const auto&) { again(); }));
    return subscriptions;
}

} // namespace Cindervault::UI
