#include "game/windows/PanelOrder.h"

#include "engine/scene/GameObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::UI
{

void PanelOrder::BringAbove(UIManager& manager, GlobalEnums::PanelType panelType, UIWindow& window)
{
    for (const auto& panel : manager.PanelsPool())
        if (panel && panel->PanelType == panelType && panel->Object().Parent() == window.Object().Parent())
        {
            const int windowIndex = window.Object().GetSiblingIndex();
            const int panelIndex = panel->Object().GetSiblingIndex();
            // Moving the panel down past the window shifts the window up by one.
            panel->Object().SetSiblingIndex(panelIndex < windowIndex ? windowIndex : windowIndex + 1);
        }
}

} // namespace Cindervault::UI
