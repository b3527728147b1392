#pragma once

#include "engine/async/Scheduler.h"
#include "game/battle/IUltimateUi.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Composition
{

// The ultimate's panel and mini-game window, shown through the window manager.
class UltimateUiAdapter : public GameLogic::Player::IUltimateUi
{
public:
    explicit UltimateUiAdapter(UI::UIManager& windows) : _windows(windows) {}

    void ShowUltimatePanel() override
    {
        Engine::Forget(_windows.ShowPanel(GlobalEnums::PanelType::UltimatePanel, nullptr, true, false));
    }

    // The window's argument record (the hero's class) joins with the window itself.
    void ShowUltimateWindow(GlobalEnums::PlayerClassType /*playerClass*/) override
    {
        Engine::Forget(_windows.ShowWindow(GlobalEnums::WindowType::UltimateWindow));
    }

private:
    UI::UIManager& _windows;
};

} // namespace Cindervault::Composition
