/*
 * Carries window and panel requests made through IMonsterUi to a UIManager, which is only
 * forward-declared here so that includers do not pull in its header.
 */
#pragma once

#include "game/battle/monsters/IMonsterUi.h"

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic
{

// The monster cards' windows and panels, through the window manager.
class MonsterUi final : public IMonsterUi
{
public:
    explicit MonsterUi(UI::UIManager& uiManager) : _uiManager(uiManager) {}

    Engine::Task<void> ShowWindow(GlobalEnums::WindowType windowType,
                                  std::shared_ptr<UI::IUIWindowArgs> args) override;
    void ShowPanel(GlobalEnums::PanelType panelType) override;
    void HidePanel(GlobalEnums::PanelType panelType) override;
    bool IsAnyWindowActive() const override;
    void ChangeBlockerState(bool isShow) override;

private:
    // Borrowed, not owned: the manager must outlive this object, and the reference cannot be
    // rebound.
    UI::UIManager& _uiManager;
};

} // namespace Cindervault::GameLogic
