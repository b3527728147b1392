/*
 * Forwards the monster code's window, panel and blocker requests to the UI manager, keeping no
 * state of its own.
 */
#include "game/battle/monsters/MonsterUi.h"

#include "engine/async/Scheduler.h"
#include "game/ui/UIManager.h"

namespace Cindervault::GameLogic
{

Engine::Task<void> MonsterUi::ShowWindow(GlobalEnums::WindowType windowType,
                                         std::shared_ptr<UI::IUIWindowArgs> args)
{
    // Awaited, so the caller's task does not finish before the manager's does.
    co_await _uiManager.ShowWindow(windowType, std::move(args));
}

void MonsterUi::ShowPanel(GlobalEnums::PanelType panelType)
{
    // Started without waiting, so the call can return before the panel has finished showing.
    Engine::Forget(_uiManager.ShowPanel(panelType));
}

void MonsterUi::HidePanel(GlobalEnums::PanelType panelType)
{
    Engine::Forget(_uiManager.HidePanel(panelType));
}

bool MonsterUi::IsAnyWindowActive() const
{
    return _uiManager.IsAnyWindowActive();
}

void MonsterUi::ChangeBlockerState(bool isShow)
{
    _uiManager.ChangeBlockerState(isShow);
}

} // namespace Cindervault::GameLogic
