/*
 * Waits until the UI manager reports the wanted window type as the active one, or until the step
 * is halted.
 */
#include "game/tutorial/steps/TutorialStepWaitForWindow.h"

#include "engine/async/Awaiters.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::Tutorial
{

bool TutorialStepWaitForWindow::IsTargetWindowActive() const
{
    // Without a manager the answer stays false, so the wait can then end just by a halt.
    if (!_uiManager || !_uiManager->IsUiWindowShowed())
        return false;
    const UI::UIWindow* active = _uiManager->ActiveWindow();
    return active && active->WindowType == _targetWindow;
}

Engine::Task<void> TutorialStepWaitForWindow::Process()
{
    const int mark = CompletionMark();
    std::function<bool()> ended = [this, mark] { return IsTargetWindowActive() || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

} // namespace Cindervault::Tutorial
