/*
 * Turns the battle's requests about the combo panel into window manager calls in three ways:
 * showing is started and left to run, hiding can be awaited, and a forced hide acts directly on
 * the panel.
 */
#pragma once

#include "engine/async/Scheduler.h"
#include "game/battle/IComboPanelHost.h"
#include "game/hud/ComboPanel.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Composition
{

// The combo's panel, shown and hidden through the window manager.
class ComboPanelHostAdapter : public GameLogic::Battle::IComboPanelHost
{
public:
    explicit ComboPanelHostAdapter(UI::UIManager& windows) : _windows(windows) {}

    void ShowComboPanel() override
    {
        Engine::Forget(_windows.ShowPanel(GlobalEnums::PanelType::ComboPanel, nullptr, true, false));
    }
    Engine::Task<void> HideComboPanel() override
    {
        co_await _windows.HidePanel(GlobalEnums::PanelType::ComboPanel);
    }
    void ForceHideComboPanel() override
    {
        // Without an existing panel there is nothing to hide, so none is created for it.
        if (auto* panel = _windows.GetPanel<UI::ComboPanel>())
            panel->ForceHide();
    }

private:
    UI::UIManager& _windows;
};

} // namespace Cindervault::Composition
