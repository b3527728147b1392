/*
 * Runs a window's show and hide through the steps it shares with panels, keeping its argument
 * record for the window to read.
 */
#include "game/ui/UIWindow.h"

#include "engine/scene/GameObject.h"
#include "game/ui/UiShowHide.h"

namespace Cindervault::UI
{

Engine::CanvasGroup& UIWindow::CanvasGroup()
{
    return ShowHide::CanvasGroupOf(*this, _canvasGroup);
}

bool UIWindow::IsShown() const
{
    return ShowHide::IsShown(*this);
}

Engine::Task<void> UIWindow::Show(UIWindowArgsPtr args)
{
    Args = std::move(args);
    // Input goes off before activation, so no press reaches a half-shown window.
    CanvasGroup().SetInteractable(false);
    Object().SetActive(true);
    co_await ShowHide::PlayInThenAllowInput(*this);
}

Engine::Task<void> UIWindow::Hide()
{
    return ShowHide::BlockInputPlayOutThenDeactivate(*this);
}

} // namespace Cindervault::UI
