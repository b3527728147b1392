#pragma once

#include "engine/async/Scheduler.h"
#include "game/battle/IUltimateUi.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/UltimateWindowArgs.h"

#include <memory>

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

    // The mini-game of the class the handler picked.
    void ShowUltimateWindow(GlobalEnums::PlayerClassType playerClass) override
    {
        Engine::Forget(_windows.ShowWindow(GlobalEnums::WindowType::UltimateWindow,
                                           std::make_shared<UI::UltimateWindowArgs>(playerClass)));
    }

private:
    UI::UIManager& _windows;
};

} // namespace Cindervault::Composition
